/*
 * Checks that the art functions hand out one shared picture for the same arguments, equal to what
 * the Paint functions produce, and different pictures for different arguments. Two further tests
 * run a whole GameSession under the Autopilot, one to see that play and drawing leave those shared
 * pictures unchanged, the other to see that pictures are painted only when needed. The pictures
 * live on between tests in one process, so the session tests compare against a state they record
 * themselves. Both also silence the log and put the old sink back at the end.
 */
#include "scene/Art.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "platform/core/Graphic.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace hs {
namespace {

// One entry point of the art: the cached call and the same picture painted afresh.
struct Picture {
    const char* name;
    // Functions rather than finished sprites, so that the test can call the cached one twice and
    // decides itself when anything is made.
    std::function<SpritePtr()> cached;
    std::function<SpritePtr()> painted;
};

const Color kFill = Color::Hex(0x2E6FB0);
const Color kRim = Color::Hex(0xBFE6FF);

// A design that uses most of what a design can say.
Art::SkinDesign Design() {
    // The base for the copies in OtherArgumentsAreOtherPictures: a value set here must differ from
    // the one its copy gets, such as glow 0.5 against 0.4, or that case compares a design with
    // itself. patternScale keeps its default, which must not be 1.1.
    Art::SkinDesign d{kFill, kRim, Color::Hex(0xF6C343), Color::White(), kRim};
    d.pattern = Art::BodyPattern::scales;
    d.horns = Art::HornShape::crown;
    d.eyes = Art::EyeStyle::glowing;
    d.tail = Art::TailStyle::flame;
    d.rim = kRim;
    d.glow = 0.5f;
    d.sheen = 0.5f;
    d.jewel = true;
    return d;
}

std::vector<Picture> Pictures() {
    using namespace Art;
    // Both functions of an entry must pass the same arguments, or the comparison fails for no
    // fault of the cache. A skin holds several sprites, so the designed skin appears once for each
    // part compared. The recolour entry paints its base skin afresh too, which keeps the cache out
    // of the painted side.
    return {
        {"GroundTile", [] { return GroundTile(); }, [] { return Paint::GroundTile(); }},
        {"BorderTile", [] { return BorderTile(); }, [] { return Paint::BorderTile(); }},
        {"Disc", [] { return Disc(62, kFill, kRim); }, [] { return Paint::Disc(62, kFill, kRim); }},
        {"RoundedBox", [] { return RoundedBox(84, 64, 30, kFill, kRim, 3.0f); },
         [] { return Paint::RoundedBox(84, 64, 30, kFill, kRim, 3.0f); }},
        {"StickRing", [] { return StickRing(); }, [] { return Paint::StickRing(); }},
        {"StickKnob", [] { return StickKnob(); }, [] { return Paint::StickKnob(); }},
        {"FireButton", [] { return FireButton(); }, [] { return Paint::FireButton(); }},
        {"Egg", [] { return Egg(kFill, kRim); }, [] { return Paint::Egg(kFill, kRim); }},
        {"Fleck", [] { return Fleck(); }, [] { return Paint::Fleck(); }},
        {"Emblem", [] { return Emblem(kFill, kRim); }, [] { return Paint::Emblem(kFill, kRim); }},
        {"Star", [] { return Star(40, kFill); }, [] { return Paint::Star(40, kFill); }},
        {"Bar", [] { return Bar(64, 12, kFill); }, [] { return Paint::Bar(64, 12, kFill); }},
        {"Icon", [] { return Icon("ghost", 40); }, [] { return Paint::Icon("ghost", 40); }},
        {"Backdrop", [] { return Backdrop(18, 32); }, [] { return Paint::Backdrop(18, 32); }},
        {"MakeSkin", [] { return MakeSkin(DefaultSkinColors()).Kafa; },
         [] { return Paint::MakeSkin(DefaultSkinColors()).Kafa; }},
        {"MakeSkin(design) head", [] { return MakeSkin(Design()).Kafa; }, [] { return Paint::MakeSkin(Design()).Kafa; }},
        {"MakeSkin(design) body", [] { return MakeSkin(Design()).Govde; }, [] { return Paint::MakeSkin(Design()).Govde; }},
        {"MakeSkin(design) horn", [] { return MakeSkin(Design()).Boynuz; }, [] { return Paint::MakeSkin(Design()).Boynuz; }},
        {"MakeSkin(design) tail", [] { return MakeSkin(Design()).Kuyruk; }, [] { return Paint::MakeSkin(Design()).Kuyruk; }},
        {"RecolorSkin", [] { return RecolorSkin(MakeSkin(DefaultSkinColors()), 0.25f, 1.2f).Govde; },
         [] { return Paint::RecolorSkin(Paint::MakeSkin(DefaultSkinColors()), 0.25f, 1.2f).Govde; }},
    };
}

// Compares exactly, floats included, because the same painting code with the same input has to
// give the same bits.
void ExpectSamePicture(const Sprite& a, const Sprite& b, const char* what) {
    EXPECT_EQ(a.name, b.name) << what;
    EXPECT_EQ(a.pixelsPerUnit, b.pixelsPerUnit) << what;
    EXPECT_EQ(a.pivot.x, b.pivot.x) << what;
    EXPECT_EQ(a.pivot.y, b.pivot.y) << what;
    // Guards the dereferences below. A failed ASSERT leaves only this helper, so the caller goes
    // on to its next picture.
    ASSERT_TRUE(a.image && b.image) << what;
    EXPECT_EQ(a.image->Width(), b.image->Width()) << what;
    EXPECT_EQ(a.image->Height(), b.image->Height()) << what;
    // Compared inside EXPECT_TRUE so that a mismatch prints one line instead of both pixel lists.
    EXPECT_TRUE(a.image->Pixels() == b.image->Pixels()) << what << ": pixels differ";
    const Color ca = a.AverageColor(), cb = b.AverageColor();
    EXPECT_TRUE(ca.r == cb.r && ca.g == cb.g && ca.b == cb.b && ca.a == cb.a) << what << ": average colours differ";
}

TEST(ArtCache, EachPictureIsPaintedOnceAndExactlyAsThePainterPaintsIt) {
    for (const Picture& p : Pictures()) {
        const SpritePtr first = p.cached();
        const SpritePtr again = p.cached();
        ASSERT_TRUE(first) << p.name;
        // The same address twice shows that the second call was served from the cache. Equal
        // pixels alone would not show that.
        EXPECT_EQ(first.get(), again.get()) << p.name << ": painted twice";
        const SpritePtr fresh = p.painted();
        ASSERT_TRUE(fresh) << p.name;
        ExpectSamePicture(*first, *fresh, p.name);
    }
}

// These comparisons are between pointers, not pixels: every argument must be part of what the
// cache looks up. If the size were left out, the discs of 62 and 60 would come back as one sprite.
TEST(ArtCache, OtherArgumentsAreOtherPictures) {
    EXPECT_NE(Art::Disc(62, kFill, kRim), Art::Disc(62, kRim, kFill));
    EXPECT_NE(Art::Disc(62, kFill, kRim), Art::Disc(60, kFill, kRim));
    EXPECT_NE(Art::RoundedBox(84, 64, 30, kFill, kRim, 3.0f), Art::RoundedBox(84, 64, 30, kFill, kRim, 2.0f));
    EXPECT_NE(Art::Icon("ghost", 40), Art::Icon("grow", 40));
    EXPECT_NE(Art::Icon("coin", 40), Art::Icon("coin", 76));
    const Skin base = Art::MakeSkin(Art::DefaultSkinColors());
    EXPECT_NE(Art::RecolorSkin(base, 0.1f, 1.2f).Kafa, Art::RecolorSkin(base, 0.2f, 1.2f).Kafa);
    EXPECT_NE(Art::RecolorSkin(base, 0.1f, 1.2f).Kafa, Art::RecolorSkin(base, 0.1f, 0.9f).Kafa);
    // A recolour of a different base with the same turn is a picture of its own.
    Art::SkinColors other = Art::DefaultSkinColors();
    other.body = kFill;
    const Skin otherBase = Art::MakeSkin(other);
    // Without two different bases the recolour comparison below would say nothing about the base.
    ASSERT_NE(otherBase.Kafa, base.Kafa);
    EXPECT_NE(Art::RecolorSkin(otherBase, 0.1f, 1.2f).Kafa, Art::RecolorSkin(base, 0.1f, 1.2f).Kafa);
    // Designs that differ in any one thing are pictures of their own.
    const Art::SkinDesign design = Design();
    // Nine copies, each with one field changed by the lines below. A new field of the design needs
    // a larger count and a line of its own. The loop compares only the heads, so even another tail
    // has to give a new head sprite.
    std::vector<Art::SkinDesign> changed(9, design);
    changed[0].accent = kFill;
    changed[1].pattern = Art::BodyPattern::spots;
    changed[2].patternScale = 1.1f;
    changed[3].horns = Art::HornShape::stub;
    changed[4].eyes = Art::EyeStyle::slit;
    changed[5].tail = Art::TailStyle::fin;
    changed[6].glow = 0.4f;
    changed[7].sheen = 0.0f;
    changed[8].jewel = false;
    for (size_t i = 0; i < changed.size(); ++i)
        EXPECT_NE(Art::MakeSkin(changed[i]).Kafa, Art::MakeSkin(design).Kafa) << "change " << i;
}

// The cached pictures outlive the scene and are shared by every later one:
// neither play nor drawing may write into them.
TEST(ArtCache, PlayingAndDrawingLeaveThePicturesAsPainted) {
    Log::Sink old = Log::SetSink([](std::string_view) {});
    // Keyed by the image's address, with a copy of its pixels and its version from before play.
    // Objects that share an image meet in one entry, as emplace keeps the first.
    std::map<const Image*, std::pair<std::vector<uint32_t>, uint32_t>> painted;
    {
        GameSession session;
        // Passes on whatever the component holds, null included, so each visitor checks for
        // itself. A shared sprite is visited once for every object that shows it.
        auto everySprite = [&](const std::function<void(const SpritePtr&)>& visit) {
            for (const auto& o : session.GetScene().Objects()) {
                if (const auto* r = o->GetComponent<SpriteRenderer>()) visit(r->sprite);
                if (const auto* i = o->GetComponent<UIImage>()) visit(i->sprite);
            }
        };
        everySprite([&](const SpritePtr& s) {
            if (s && s->image) painted.emplace(s->image.get(), std::make_pair(s->image->Pixels(), s->image->Version()));
        });
        // Keeps the test from passing on an empty scene, where there would be nothing to compare.
        ASSERT_GT(painted.size(), 20u);
        SoftwareTarget target(108, 192);
        ASSERT_TRUE(target.Ok()) << target.Error();
        SdlRenderer renderer(target.Renderer());
        Autopilot pilot;
        session.PressStart();
        // Draws on frames 0, 60 and so on up to 540, ten times in all, so that drawing and play
        // alternate.
        for (int f = 0; f < 600; ++f) {
            pilot.BeforeFrame(session, f);
            session.Step(1);
            if (f % 60 == 0) renderer.Draw(session.GetScene());
        }
        size_t checked = 0;
        everySprite([&](const SpritePtr& s) {
            if (!s || !s->image) return;
            auto it = painted.find(s->image.get());
            // A picture that first appeared during play has no earlier state to compare with.
            if (it == painted.end()) return;
            ++checked;
            EXPECT_EQ(s->image->Version(), it->second.second) << s->name;
            EXPECT_TRUE(s->image->Pixels() == it->second.first) << s->name << ": pixels changed";
        });
        EXPECT_GT(checked, 20u);
    }
    Log::SetSink(std::move(old));
}

// Building a scene only sizes its pictures: a run that never draws paints
// nothing but the pictures of what is eaten (their colour tints the burst),
// and a drawn frame paints what it shows. Earlier tests in this process may
// have painted shared pictures already, so only what changes is looked at.
TEST(ArtCache, PicturesArePaintedWhenFirstDrawnOrEaten) {
    Log::Sink old = Log::SetSink([](std::string_view) {});
    {
        const size_t paintedBefore = Art::PaintedPictureCount();
        GameSession session;
        EXPECT_EQ(Art::PaintedPictureCount(), paintedBefore) << "building the scene painted pictures";

        // Each picture once, though many segments and controls share one.
        auto everyPicture = [&] {
            std::map<const Image*, std::string> all;
            auto add = [&](const SpritePtr& s) {
                if (s && s->image) all.emplace(s->image.get(), s->name);
            };
            for (const auto& o : session.GetScene().Objects()) {
                if (const auto* r = o->GetComponent<SpriteRenderer>()) add(r->sprite);
                if (const auto* i = o->GetComponent<UIImage>()) add(i->sprite);
            }
            return all;
        };
        // Sorts the scene's pictures before play: those painted already prove nothing later, and
        // the number of unpainted ones is the measure for the limit below.
        std::set<const Image*> paintedEarlier;
        size_t unpainted = 0;
        for (const auto& [image, name] : everyPicture()) {
            if (image->Painted())
                paintedEarlier.insert(image);
            else
                ++unpainted;
        }

        Autopilot pilot;
        session.PressStart();
        for (int f = 0; f < 600; ++f) {
            pilot.BeforeFrame(session, f);
            session.Step(1);
        }
        // Pictures are recognised by their sprite names, so renaming one of these sprites in the
        // art means changing this set too.
        const std::set<std::string> eatable = {"egg", "body", "head", "tail"};
        size_t paintedInPlay = 0;
        for (const auto& [image, name] : everyPicture()) {
            if (!image->Painted() || paintedEarlier.count(image)) continue;
            ++paintedInPlay;
            EXPECT_TRUE(eatable.count(name)) << name << ": painted with nothing drawn, and nobody eats it";
        }
        // At most half may be painted: of 61 unpainted pictures 30 pass, since 60 <= 61, and 31
        // fail. Doubling the left side avoids a rounded division.
        EXPECT_LE(paintedInPlay * 2, unpainted) << "play without drawing painted most of the pictures";

        SoftwareTarget target(108, 192);
        ASSERT_TRUE(target.Ok()) << target.Error();
        SdlRenderer renderer(target.Renderer());
        // The first drawing in this test. It has to follow the count above, because it paints
        // pictures itself.
        renderer.Draw(session.GetScene());
        size_t drawn = 0;
        for (const SpriteRenderer* r : session.GetScene().SpriteRenderers()) {
            // Leaves out renderers that show nothing: no picture, fully transparent, or switched
            // off themselves or through a parent.
            if (!r->sprite || !r->sprite->image || r->color.a <= 0.0f || !r->Object().ActiveInHierarchy()) continue;
            ++drawn;
            EXPECT_TRUE(r->sprite->image->Painted()) << r->sprite->name << ": drawn but not painted";
        }
        EXPECT_GT(drawn, 20u);
    }
    Log::SetSink(std::move(old));
}

}  // namespace
}  // namespace hs
