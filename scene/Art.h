#pragma once
// The game's own pictures, painted in code: the snakes' parts, the ground and
// border of the field, and the controls. Nothing is loaded from files.
//
// Building the scene only sizes its pictures: each sprite's image is painted
// the first time its pixels are needed (drawn, or averaged for an eating
// burst), so a run that never draws paints next to nothing. Each distinct
// picture is made once per process (scene/ArtCache.cpp): a call with the
// same arguments as an earlier one returns the same sprites, for this session
// and every later one, painted or not yet. Painted sprites are never changed
// afterwards, so sharing them is safe; the painting itself is in Art::Paint.

#include <cstddef>

#include "platform/core/Sprite.h"
#include "progression/Skin.h"

namespace hs::Art {

// World sprites are painted at this many pixels per world unit.
inline constexpr float kPixelsPerUnit = 128.0f;

struct SkinColors {
    Color body;     // main scale colour
    Color shade;    // darker rim and spots
    Color belly;    // light stripe along the back
    Color horn;
};

// A snake look from a palette: head with eyes facing +y, body disc, tail drop, horn.
Skin MakeSkin(const SkinColors& colors);
SkinColors DefaultSkinColors();

// What covers a body segment (and, lighter, the head). A segment shows mostly
// its back half under the one in front, so a pattern reads along the body as
// a repeat every half segment.
enum class BodyPattern { saddle, stripe, bands, spots, scales, diamonds, zigzag, polka, swirl, ocelli, gradient, stars };
enum class HornShape { classic, stub, spike, curled, forked, crystal, crown };
enum class EyeStyle { round, big, slit, angry, glowing };
enum class TailStyle { drop, spike, fin, rattle, arrow, forked, flame };

// A skin of the catalogue, described rather than painted: its palette, what
// covers the body, the horns' shape, the eyes, the tail and the light on the
// edges. scene/SkinArt.cpp lists one for every premium and veteran skin; the
// painters read nothing else, so a design is also the key of its pictures.
struct SkinDesign {
    Color body;          // main scale colour
    Color shade;         // the darker edge the scales fall off to
    Color accent;        // the pattern
    Color belly;         // light marks: the blaze, the saddle, highlights
    Color horn;
    BodyPattern pattern = BodyPattern::saddle;
    float patternScale = 1.0f;  // a pattern's size: above 1 bolder, below 1 finer
    HornShape horns = HornShape::classic;
    EyeStyle eyes = EyeStyle::round;
    Color iris = Color::Hex(0x1B1B24);  // the pupil, or the whole eye when it glows
    TailStyle tail = TailStyle::drop;
    Color rim = Color::Clear();  // the outline; clear: darker than the shade. Dark skins take a light one
    float glow = 0.0f;    // 0..1: a light inside the edge, as if lit from within
    float sheen = 0.0f;   // 0..1: a metal's or a gem's hard highlight
    bool jewel = false;   // a gem set on the brow: the grandest skins
};

// A designed look: parts of the default's sizes and pivots, so bodies lay out
// and horns sit as with the default skin.
Skin MakeSkin(const SkinDesign& design);

SpritePtr GroundTile();     // 4 x 4 world units of the field's scaled floor
SpritePtr BorderTile();     // a glowing strip for the field's edge
SpritePtr Disc(int pixels, Color fill, Color rim);  // UI: a round badge
SpritePtr RoundedBox(int w, int h, int radius, Color fill, Color rim, float rimWidth);
SpritePtr StickRing();      // the movement stick's base
SpritePtr StickKnob();
SpritePtr FireButton();     // the horn attack control
SpritePtr Egg(Color shell, Color speckle);
SpritePtr Fleck();          // one particle of the eating burst, white to be tinted
// The same look in other colours: hue turned by `hueTurn` (0..1 of a full turn).
Skin RecolorSkin(const Skin& base, float hueTurn, float saturation = 1.0f);
SpritePtr Emblem(Color body, Color horn);   // the game's logo: a coiled horned snake head
SpritePtr Star(int pixels, Color fill);     // five-pointed star
SpritePtr Bar(int w, int h, Color fill);    // a rounded bar for the experience fill
SpritePtr Icon(const char* what, int pixels);
SpritePtr Backdrop(int w, int h);           // the launch overlay's deep green with a soft light  // "skins", "boosters", "sound", "social", "video", "ghost", "grow"

// The same pictures made afresh on every call: what the entry points above
// make the first time they see their arguments. Each paints itself when its
// pixels are first read, as the cached ones do.
namespace Paint {
Skin MakeSkin(const SkinColors& colors);
Skin MakeSkin(const SkinDesign& design);
SkinColors DefaultSkinColors();
SpritePtr GroundTile();
SpritePtr BorderTile();
SpritePtr Disc(int pixels, Color fill, Color rim);
SpritePtr RoundedBox(int w, int h, int radius, Color fill, Color rim, float rimWidth);
SpritePtr StickRing();
SpritePtr StickKnob();
SpritePtr FireButton();
SpritePtr Egg(Color shell, Color speckle);
SpritePtr Fleck();
Skin RecolorSkin(const Skin& base, float hueTurn, float saturation = 1.0f);
SpritePtr Emblem(Color body, Color horn);
SpritePtr Star(int pixels, Color fill);
SpritePtr Bar(int w, int h, Color fill);
SpritePtr Icon(const char* what, int pixels);
SpritePtr Backdrop(int w, int h);
}  // namespace Paint

// How many pictures (sprites and skins) the cache holds.
size_t CachedPictureCount();
// How many images this process has painted so far, cached or not: tests use
// it to see what building, playing and drawing a frame cost in painting.
size_t PaintedPictureCount();

}  // namespace hs::Art
