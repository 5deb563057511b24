// Every screen of the screen tour, drawn at every window shape of the tour
// in each of the eight languages, against the layout rules of LayoutCheck:
// a German caption that spills out of its button breaks them as surely as a
// misplaced panel. One run lists every broken rule of every screen and
// shape of its language, one line each.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScreenTour.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"
#include "tests/scene/LayoutCheck.h"

namespace hs {
namespace {

// A window of one shape drawn off-screen; kept for the whole tour so the
// labels are laid out once per shape.
struct ShapeTarget {
    WindowShape shape;
    std::unique_ptr<SoftwareTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
};

class ScreenLayoutTest : public ::testing::TestWithParam<int> {};

TEST_P(ScreenLayoutTest, EveryScreenKeepsTheLayoutRulesAtEveryShape) {
    std::vector<ShapeTarget> shapes;
    for (const WindowShape& s : TourShapes()) {
        ShapeTarget t{s, std::make_unique<SoftwareTarget>(s.width, s.height), nullptr};
        ASSERT_TRUE(t.target->Ok()) << t.target->Error();
        t.renderer = std::make_unique<SdlRenderer>(t.target->Renderer());
        shapes.push_back(std::move(t));
    }
    std::vector<SdlRenderer::DrawnElement> drawn;
    std::vector<std::string> failures;
    std::string counts;  // how many broken rules each screen has at each shape
    std::vector<std::string> visited;
    VisitScreenTour(HORNSNAKE_ASSET_DIR, [&](GameSession& session, const std::string& screen) {
        visited.push_back(screen);
        for (ShapeTarget& t : shapes) {
            const int oldWidth = Screen::width;
            const int oldHeight = Screen::height;
            Screen::width = t.shape.width;
            Screen::height = t.shape.height;
            t.renderer->RecordInto(&drawn);
            t.renderer->Draw(session.GetScene());
            t.renderer->RecordInto(nullptr);
            Screen::width = oldWidth;
            Screen::height = oldHeight;
            LayoutCheckOptions options;
            options.screen = screen;
            options.width = t.shape.width;
            options.height = t.shape.height;
            // The launch overlay hides everything under it for its first seconds.
            if (screen == "launch") options.onlyLayer = "loadingPanel";
            EXPECT_FALSE(drawn.empty()) << screen << " drew no UI element";
            std::vector<std::string> found = CheckLayout(drawn, options);
            if (!found.empty())
                counts += "  " + screen + " " + std::to_string(t.shape.width) + "x" + std::to_string(t.shape.height) +
                          ": " + std::to_string(found.size()) + "\n";
            for (std::string& f : found) failures.push_back(std::move(f));
        }
    }, std::to_string(GetParam()));
    EXPECT_GE(visited.size(), 6u);  // the six screens of today at least; later ones join the tour
    std::string lines;
    for (const std::string& f : failures) lines += f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " broken layout rules, by screen and shape:\n"
                                  << counts << lines;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& language) {
                             return std::string(LanguageFolderNames()[static_cast<size_t>(language.param)]);
                         });

}  // namespace
}  // namespace hs
