#pragma once
// Draws a sprite at its object's transform in world space. Lower sorting
// orders are drawn first; equal orders keep the order in which the renderers
// joined the scene.

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"

namespace hs {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    SpritePtr sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    // Tiled: the sprite repeats at its own world size over `size` (world
    // units, centred on the object), as the ground of the field does.
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{};
    // The rim drawn, opaque in this colour, over the sprite's outline while
    // its colour is see-through (alpha below 1), so a faded sprite still
    // shows where it is on a ground of its own colour. Clear: no rim. A
    // simple sprite's rim is painted the first time it is drawn this way.
    Color translucentRim = Color::Clear();

private:
    void Attach(Scene& scene) override { scene.Register(*this); }
    void Detach(Scene& scene) override { scene.Unregister(*this); }
};

}  // namespace hs
