#pragma once
// What Art's painters share between their files (scene/Art.cpp and
// scene/SkinPainter.cpp): the lazily painted sprite, which also counts the
// paintings, and the two colour shifts every picture is shaded with. Only
// the painters include it.

#include <memory>
#include <string>

#include "platform/core/Painter.h"
#include "platform/core/Sprite.h"

namespace hs::Art::Paint {

// A w x h picture that `paint` paints the first time its pixels are needed:
// building a scene only sizes its pictures, drawing one paints it.
std::shared_ptr<Sprite> MakeSprite(std::string name, int w, int h, float ppu, Vector2 pivot, Image::Painting paint);

inline Color Lighten(Color c, float t) { return Painter::Mix(c, Color::White().WithAlpha(c.a), t); }
inline Color Darken(Color c, float t) { return Painter::Mix(c, Color{0, 0, 0, c.a}, t); }

}  // namespace hs::Art::Paint
