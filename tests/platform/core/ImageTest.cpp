/*
 * Checks that an Image given a paint function stays unpainted until its contents are first read or
 * written, and then matches an image painted at once. The same drawing goes onto a lazy and an
 * eager image, and a counter in the paint function tells how often it ran. The Sprite tests build
 * on this: size and rim can be had without painting, while the average colour and the rim's pixels
 * force it. The order of checks matters, since reading pixels is itself a first use.
 */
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
        // The eager image gets the same use, so the pixel that Set writes and the version changes
        // made by Set or Touch are on both sides of the comparison.
        first.use(eager);
        first.use(lazy);
        // Painted() and the count are checked before Pixels() is called below, because that call
        // would paint the image itself and hide a use that did not.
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
    // 12 pixels make 0.12 world units, which is 100 pixels to the unit.
    EXPECT_FLOAT_EQ(s.WorldSize().x, 0.12f) << "the size is known before painting";
    EXPECT_FALSE(image->Painted());
    const Color got = s.AverageColor();
    const Color want = eager.AverageColor();
    EXPECT_TRUE(image->Painted());
    // Exact equality is fair here: both images ran the same drawing code, so their averages come
    // from identical pixels.
    EXPECT_EQ(got.r, want.r);
    EXPECT_EQ(got.g, want.g);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(Sprite{}.AverageColor().r, Color::White().r);
    EXPECT_EQ(Sprite{}.AverageColor().g, Color::White().g);
}

// A 40 x 40 picture with an opaque 24 x 24 square in the middle (8..31) and a
// soft half-opaque column at its right edge (32), painted when first read.
std::shared_ptr<Image> LazySquare(int& paintings) {
    // The counter is captured by reference, so the caller's int must still be alive when the image
    // is painted.
    return std::make_shared<Image>(40, 40, [&paintings](Image& canvas) {
        ++paintings;
        for (int y = 8; y < 32; ++y) {
            for (int x = 8; x < 32; ++x) canvas.Set(x, y, Image::Pack(Color::Hex(0x2E6FB0)));
            canvas.Set(32, y, Image::Pack(Color::Hex(0x2E6FB0).WithAlpha(0.4f)));
        }
    });
}

TEST(Sprite, RimLiesAlongTheInsideOfTheOpaqueShapeAndIsPaintedWhenFirstRead) {
    int paintings = 0;
    Sprite s;
    s.image = LazySquare(paintings);
    // 40 / 16 is 2.5, which comes out as 3 and not as the even 2.
    ASSERT_EQ(s.RimPixels(), 3);  // a sixteenth of 40, rounded
    const std::shared_ptr<Image>& rim = s.Rim();
    ASSERT_TRUE(rim);
    EXPECT_EQ(rim.get(), s.Rim().get()) << "one rim per sprite";
    EXPECT_EQ(rim->Width(), 40);
    EXPECT_EQ(rim->Height(), 40);
    EXPECT_FALSE(rim->Painted());
    EXPECT_EQ(paintings, 0) << "making the rim must not paint the picture";

    struct Probe {
        const char* where;
        int x, y;
        int alpha;  // of the rim, 0..255
    };
    // With a rim of 3 the left side covers x 8 to 10 and the right side 29 to 31. The soft column
    // at 32 does not count as part of the opaque shape, so depth is measured from 31; its own rim
    // alpha is 0.4 * 255 = 102.
    const Probe probes[] = {
        {"outside the shape", 4, 20, 0},
        {"on the left edge", 8, 20, 255},
        {"one pixel in", 9, 20, 255},
        {"two pixels in, the rim's last", 10, 20, 255},
        {"past the rim", 11, 20, 0},
        {"past the rim, right side", 28, 20, 0},
        {"on the right edge, by the soft column", 31, 20, 255},
        {"in the middle", 20, 20, 0},
        {"on the soft column, as opaque as it", 32, 20, 102},
        {"at a corner", 8, 8, 255},
        {"near a corner, inside the rim of both sides", 10, 10, 255},
    };
    // The first Get paints the rim, which in turn has to paint the picture it is derived from.
    for (const Probe& p : probes) {
        const Color c = Image::Unpack(rim->Get(p.x, p.y));
        EXPECT_NEAR(c.a * 255.0f, static_cast<float>(p.alpha), 1.5f) << p.where;
        // Colour is checked just where something shows; a fully transparent pixel may hold any
        // colour.
        if (p.alpha > 0) {
            EXPECT_EQ(c.r + c.g + c.b, 3.0f) << p.where << ": the rim is white, to be tinted";
        }
    }
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(rim->Painted());
    EXPECT_FALSE(Sprite{}.Rim()) << "no picture, no rim";
}

}  // namespace
}  // namespace hs
