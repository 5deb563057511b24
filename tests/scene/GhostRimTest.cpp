// The player's snake under the ghost booster is drawn at 0.35 alpha on a
// ground of nearly its own green; the rim the scene gives the snake's
// templates keeps its outline in sight, costs nothing in frames that are not
// drawn, and leaves an opaque snake as it always was.

#include <cmath>
#include <set>

#include "platform/core/Screen.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"
#include "scene/Palette.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class GhostRimTest : public ArenaFixture {
protected:
    GhostRimTest() : ArenaFixture(5, 0) {}  // no opponents: the only snake on screen is the player's
    void TearDown() override {
        Screen::width = m_oldWidth;
        Screen::height = m_oldHeight;
        ArenaFixture::TearDown();
    }
    // Draws the scene at 540 x 960 and counts the pixels of the rim's colour.
    int RimPixelsDrawn(SdlRenderer::FrameStats* stats = nullptr) {
        SoftwareTarget target(kWidth, kHeight);
        EXPECT_TRUE(target.Ok()) << target.Error();
        Screen::width = kWidth;
        Screen::height = kHeight;
        SdlRenderer renderer(target.Renderer());
        renderer.Draw(session->GetScene());
        target.Flush();
        if (stats) *stats = renderer.LastFrame();
        const Color rim = Palette::GhostRim;
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color c = Image::Unpack(target.Pixel(x, y));
                n += std::fabs(c.r - rim.r) < 0.04f && std::fabs(c.g - rim.g) < 0.04f && std::fabs(c.b - rim.b) < 0.04f;
            }
        return n;
    }

    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

private:
    int m_oldWidth = Screen::width;
    int m_oldHeight = Screen::height;
};

TEST_F(GhostRimTest, AGhostSnakeKeepsALightOutlineDrawnOnlyWhileItIsFaint) {
    StartMatch();
    Step(60);
    Player& snake = *gm->myPlayer;
    ASSERT_GE(snake.SegmentCount(), 5);
    // The art is shared by the sessions of a process: rims an earlier test drew stay painted.
    std::set<const Image*> unpainted;
    for (const auto& part : snake.bodyParts)
        if (!part->Sprite->sprite->Rim()->Painted()) unpainted.insert(part->Sprite->sprite->Rim().get());
    SdlRenderer::FrameStats stats;
    EXPECT_EQ(RimPixelsDrawn(&stats), 0) << "an opaque snake has no rim";
    EXPECT_EQ(stats.rims, 0);

    snake.UseGhostBooster();
    Step(60);
    for (const auto& part : snake.bodyParts) {
        ASSERT_TRUE(part->Sprite);
        ASSERT_LT(part->Sprite->color.a, 1.0f);
        EXPECT_EQ(part->Sprite->translucentRim.a, Palette::GhostRim.a) << "every part of the snake, head included";
        const Image& rim = *part->Sprite->sprite->Rim();
        if (unpainted.count(&rim)) {
            EXPECT_FALSE(rim.Painted()) << "neither an opaque snake nor undrawn frames paint a rim";
        }
    }
    const int rimmed = RimPixelsDrawn(&stats);
    EXPECT_GE(stats.rims, snake.SegmentCount());
    EXPECT_GT(rimmed, 40 * snake.SegmentCount()) << "the outline shows on the ground";
    for (const auto& part : snake.bodyParts) EXPECT_TRUE(part->Sprite->sprite->Rim()->Painted());

    // The booster runs out: the snake is opaque again, and so without its rim.
    snake.isUsingGhostBooster = false;
    snake.GhostTexture();
    EXPECT_EQ(RimPixelsDrawn(&stats), 0);
    EXPECT_EQ(stats.rims, 0);
}

}  // namespace
}  // namespace hs
