// The catalogue's looks on the real scene: every skin fits the body layout
// the default is laid out for, keeps the video-earned marks, stands out from
// every other skin and from the field's ground.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "progression/SkinManager.h"
#include "scene/Art.h"
#include "scene/SkinDesigns.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

struct Named {
    std::string name;
    Skin skin;
};

class SkinArtTest : public ArenaFixture {
protected:
    // The default, then premium 1 to 15, then veteran 1 to 24.
    std::vector<Named> Catalogue() const {
        const SkinManager& shop = *SkinManager::instance;
        std::vector<Named> all{{"default", shop.defaultSkin}};
        for (size_t i = 0; i < shop.skins.size(); ++i) all.push_back({"P" + std::to_string(i + 1), shop.skins[i]});
        for (size_t i = 0; i < shop.skinsVeteran.size(); ++i)
            all.push_back({"V" + std::to_string(i + 1), shop.skinsVeteran[i]});
        return all;
    }
};

struct Part {
    const char* name;
    SpritePtr Skin::*sprite;
};
constexpr Part kParts[] = {{"head", &Skin::Kafa}, {"body", &Skin::Govde}, {"horn", &Skin::Boynuz}, {"tail", &Skin::Kuyruk}};

float Alpha(const Sprite& s, int x, int y) { return Image::Unpack(s.image->Get(x, y)).a; }

TEST_F(SkinArtTest, TheCatalogueHoldsThirtyNineDesignsAndTheDefaultAsPaintedFromItsColours) {
    const SkinManager& shop = *SkinManager::instance;
    ASSERT_EQ(shop.skins.size(), 15u);
    ASSERT_EQ(shop.skinsVeteran.size(), 24u);
    const Skin plain = Art::MakeSkin(Art::DefaultSkinColors());
    for (const Part& part : kParts) EXPECT_EQ(shop.defaultSkin.*part.sprite, plain.*part.sprite) << part.name;
    // Only 13, 14 and 15 are earned with videos, each for its own button.
    for (size_t i = 0; i < shop.skins.size(); ++i) EXPECT_EQ(shop.skins[i].isSocialReward, i >= 12) << "P" << i + 1;
    EXPECT_EQ(shop.skins[12].socialMedia, SocialMedias::twitter);
    EXPECT_EQ(shop.skins[13].socialMedia, SocialMedias::facebook);
    EXPECT_EQ(shop.skins[14].socialMedia, SocialMedias::youtube);
    for (const Skin& s : shop.skinsVeteran) EXPECT_FALSE(s.isSocialReward);
}

// The body is laid out for the default's sizes: segment spacing is a share of
// the segment's scale, and the horns hang at fixed points of the head.
TEST_F(SkinArtTest, EveryPartHasTheDefaultsSizePivotAndName) {
    const std::vector<Named> all = Catalogue();
    const Skin& plain = all.front().skin;
    for (const Named& n : all)
        for (const Part& part : kParts) {
            const SpritePtr& s = n.skin.*part.sprite;
            const SpritePtr& d = plain.*part.sprite;
            ASSERT_TRUE(s && s->image) << n.name << " " << part.name;
            EXPECT_EQ(s->name, d->name) << n.name << " " << part.name;
            EXPECT_EQ(s->image->Width(), d->image->Width()) << n.name << " " << part.name;
            EXPECT_EQ(s->image->Height(), d->image->Height()) << n.name << " " << part.name;
            EXPECT_EQ(s->pixelsPerUnit, d->pixelsPerUnit) << n.name << " " << part.name;
            EXPECT_EQ(s->pivot.x, d->pivot.x) << n.name << " " << part.name;
            EXPECT_EQ(s->pivot.y, d->pivot.y) << n.name << " " << part.name;
        }
}

// A segment is a whole disc as wide as the default's, so segments half a
// disc apart overlap with no gap; the tail's round part lies under the last
// segment where the default's does, and the horn grows from its pivot.
TEST_F(SkinArtTest, SegmentsAreWholeDiscsAndTheTailAndHornsSitOnTheirPivots) {
    for (const Named& n : Catalogue()) {
        const Sprite& body = *n.skin.Govde;
        const int w = body.image->Width();
        const float c = static_cast<float>(w) * 0.5f;
        int holes = 0;
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < w; ++x) {
                const float r = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
                if (r < c - 5.0f && Alpha(body, x, y) < 1.0f) ++holes;
            }
        EXPECT_EQ(holes, 0) << n.name << ": the segment is not a whole disc";
        EXPECT_EQ(Alpha(body, 0, 0), 0.0f) << n.name << ": the segment fills its corners";
        const Sprite& tail = *n.skin.Kuyruk;
        const int tx = tail.image->Width() / 2;
        const int ty = static_cast<int>(std::lround(static_cast<float>(tail.image->Height()) * (1.0f - tail.pivot.y)));
        for (int dy : {-40, 0, 40}) EXPECT_EQ(Alpha(tail, tx, ty + dy), 1.0f) << n.name << ": tail at " << dy;
        const Sprite& horn = *n.skin.Boynuz;
        const int hy = horn.image->Height() - 8;
        EXPECT_EQ(Alpha(horn, horn.image->Width() / 2, hy), 1.0f) << n.name << ": the horn does not grow from its pivot";
    }
}

// Mean difference of two pictures of one size, colour weighted by coverage.
float Difference(const Sprite& a, const Sprite& b) {
    const auto& pa = a.image->Pixels();
    const auto& pb = b.image->Pixels();
    double sum = 0.0;
    for (size_t i = 0; i < pa.size(); ++i) {
        const Color x = Image::Unpack(pa[i]), y = Image::Unpack(pb[i]);
        sum += (std::fabs(x.r * x.a - y.r * y.a) + std::fabs(x.g * x.a - y.g * y.a) + std::fabs(x.b * x.a - y.b * y.a)) / 3.0;
    }
    return static_cast<float>(sum / static_cast<double>(pa.size()));
}

TEST_F(SkinArtTest, EverySkinLooksUnlikeEveryOther) {
    const std::vector<Named> all = Catalogue();
    float closest = 1.0f;
    std::string pair;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            // what the field shows most: the segments, and the head
            const float d = Difference(*all[i].skin.Govde, *all[j].skin.Govde) +
                            Difference(*all[i].skin.Kafa, *all[j].skin.Kafa);
            if (d < closest) {
                closest = d;
                pair = all[i].name + " and " + all[j].name;
            }
        }
    EXPECT_GT(closest, 0.08f) << pair << " look alike";
}

// Two designs may share a pattern or colours, never both.
TEST(SkinDesigns, NoTwoShareBothPatternAndPalette) {
    std::vector<Art::SkinDesign> all(PremiumSkinDesigns().begin(), PremiumSkinDesigns().end());
    all.insert(all.end(), VeteranSkinDesigns().begin(), VeteranSkinDesigns().end());
    ASSERT_EQ(all.size(), 39u);
    auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Art::SkinDesign &a = all[i], &b = all[j];
            const bool palette = same(a.body, b.body) && same(a.shade, b.shade) && same(a.accent, b.accent);
            EXPECT_FALSE(palette && a.pattern == b.pattern) << "designs " << i << " and " << j;
        }
}

// The colour of the segment's edge (its outline and the scales just inside)
// against the field's floor: a dark skin carries a light rim, so no designed
// skin melts into the ground.
TEST_F(SkinArtTest, EveryDesignedSkinsEdgeStandsOutFromTheGround) {
    const Color ground = Color::Hex(0x1D3A2E);
    const std::vector<Named> all = Catalogue();
    for (size_t k = 1; k < all.size(); ++k) {
        const Sprite& body = *all[k].skin.Govde;
        const int w = body.image->Width();
        const float c = static_cast<float>(w) * 0.5f;
        double r = 0.0, g = 0.0, b = 0.0;
        int count = 0;
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < w; ++x) {
                const float at = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
                if (at < c - 7.0f || at > c - 2.0f) continue;
                const Color p = Image::Unpack(body.image->Get(x, y));
                r += p.r;
                g += p.g;
                b += p.b;
                ++count;
            }
        ASSERT_GT(count, 0);
        const Color edge{static_cast<float>(r / count), static_cast<float>(g / count), static_cast<float>(b / count), 1.0f};
        const float apart = std::sqrt((edge.r - ground.r) * (edge.r - ground.r) + (edge.g - ground.g) * (edge.g - ground.g) +
                                      (edge.b - ground.b) * (edge.b - ground.b));
        EXPECT_GT(apart, 0.2f) << all[k].name << ": its edge melts into the ground";
    }
}

}  // namespace
}  // namespace hs
