#pragma once
// The game's own pictures, painted when the scene is built: the snakes' parts,
// the ground and border of the field, and the controls. Nothing is loaded
// from files.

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

}  // namespace hs::Art
