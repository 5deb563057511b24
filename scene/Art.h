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
