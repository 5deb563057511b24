// The launch overlay's health notice, laid out as the renderer lays it out at
// every window shape of the screen tour and at the default window: each
// sentence pair on a line of its own, no line starting with "。" or "，", none
// left with a stray "当。" or "活。".

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScreenTour.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"
#include "screens/GUiManager.h"

namespace hs {
namespace {

std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST(LaunchNoticeTest, EachSentencePairHasALineAtEveryShape) {
    SessionOptions o;
    o.seed = 7;
    GameSession session(o);
    session.Step(60);
    const UIText* notice = GUiManager::instance->healthHitTxt;
    ASSERT_NE(notice, nullptr);
    std::vector<WindowShape> shapes{{540, 960}};
    for (const WindowShape& s : TourShapes()) shapes.push_back(s);
    const std::vector<std::string> expected{"健康游戏忠告", "抵制不良游戏，拒绝盗版游戏。", "注意自我保护，谨防受骗上当。",
                                            "适度游戏益脑，沉迷游戏伤身。", "合理安排时间，享受健康生活。"};
    for (const WindowShape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        SoftwareTarget target(shape.width, shape.height);
        ASSERT_TRUE(target.Ok()) << target.Error();
        SdlRenderer renderer(target.Renderer());
        if (!renderer.Text().HasFonts()) GTEST_SKIP() << "no fonts on this machine";
        const int oldWidth = Screen::width;
        const int oldHeight = Screen::height;
        Screen::width = shape.width;
        Screen::height = shape.height;
        std::vector<SdlRenderer::DrawnElement> drawn;
        renderer.RecordInto(&drawn);
        renderer.Draw(session.GetScene());
        renderer.RecordInto(nullptr);
        Screen::width = oldWidth;
        Screen::height = oldHeight;
        const SdlRenderer::DrawnElement* found = nullptr;
        for (const SdlRenderer::DrawnElement& e : drawn)
            if (e.object == &notice->Object() && e.kind == SdlRenderer::DrawnElement::Kind::Text) found = &e;
        ASSERT_NE(found, nullptr) << "the notice was not drawn";
        // The style the renderer drew it with: its size, its box's width, centred.
        const TextStyle style{found->fontPixels, notice->bold, static_cast<int>(std::floor(found->rect.w + 0.5f)),
                              notice->richText, true};
        std::vector<std::string> lines;
        for (const std::u32string& line : renderer.Text().Measure(notice->text, style).visualLines)
            lines.push_back(Utf8(line));
        EXPECT_EQ(lines, expected);
    }
}

}  // namespace
}  // namespace hs
