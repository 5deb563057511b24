#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Painter.h"
#include "platform/core/Sprite.h"

namespace hs {
namespace {

// A small picture with soft edges and overlapping strokes, so blending with
// what is already there (and the Touch of every stroke) matters.
void PaintBadge(Image& canvas) {
    Painter p(canvas);
    p.FillCircle({6, 5}, 4.5f, Color::Hex(0x2E6FB0));
    p.StrokeCircle({6, 5}, 3.0f, 1.5f, Color{1, 1, 1, 0.6f});
    p.FillEllipse({8, 7}, {3, 2}, Color::Hex(0xE0484F).WithAlpha(0.5f));
}

// Every way of reading or writing an image, as its first use.
struct FirstUse {
    const char* name;
    std::function<void(Image&)> use;
};

const std::vector<FirstUse>& FirstUses() {
    static const std::vector<FirstUse> uses = {
        {"Pixels", [](Image& i) { (void)i.Pixels(); }},
        {"Get", [](Image& i) { (void)i.Get(3, 4); }},
        {"Version", [](Image& i) { (void)i.Version(); }},
        {"AverageColor", [](Image& i) { (void)i.AverageColor(); }},
        {"Set", [](Image& i) { i.Set(6, 5, 0xFF00FF00u); }},
        {"Touch", [](Image& i) { i.Touch(); }},
    };
    return uses;
}

TEST(Image, PaintedOnFirstUseExactlyAsPaintedRightAway) {
    for (const FirstUse& first : FirstUses()) {
        int paintings = 0;
        Image lazy(12, 10, [&](Image& canvas) {
            ++paintings;
            PaintBadge(canvas);
        });
        EXPECT_FALSE(lazy.Painted()) << first.name;
        EXPECT_EQ(lazy.Width(), 12) << first.name;
        EXPECT_EQ(lazy.Height(), 10) << first.name;
        EXPECT_EQ(paintings, 0) << first.name << ": the size alone must not paint";

        Image eager(12, 10);
        PaintBadge(eager);
        first.use(eager);
        first.use(lazy);
        EXPECT_TRUE(lazy.Painted()) << first.name;
        EXPECT_EQ(paintings, 1) << first.name;
        // A write lands on the painted picture, not under it.
        EXPECT_TRUE(lazy.Pixels() == eager.Pixels()) << first.name << ": pixels differ";
        EXPECT_EQ(lazy.Version(), eager.Version()) << first.name;
        first.use(lazy);
        EXPECT_EQ(paintings, 1) << first.name << ": painted twice";
    }
}

TEST(Sprite, AverageColorIsTheImagesAsPaintedAndWhiteWithoutOne) {
    auto image = std::make_shared<Image>(12, 10, PaintBadge);
    Image eager(12, 10);
    PaintBadge(eager);
    Sprite s;
    s.image = image;
    EXPECT_FALSE(image->Painted());
    EXPECT_FLOAT_EQ(s.WorldSize().x, 0.12f) << "the size is known before painting";
    EXPECT_FALSE(image->Painted());
    const Color got = s.AverageColor();
    const Color want = eager.AverageColor();
    EXPECT_TRUE(image->Painted());
    EXPECT_EQ(got.r, want.r);
    EXPECT_EQ(got.g, want.g);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(Sprite{}.AverageColor().r, Color::White().r);
    EXPECT_EQ(Sprite{}.AverageColor().g, Color::White().g);
}

}  // namespace
}  // namespace hs
