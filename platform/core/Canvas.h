#pragma once
// A root of UI elements. Screen canvases are laid out in canvas units over the
// window; a world canvas places its elements at their transforms in world
// space (the name labels that follow the snakes).

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/Vector.h"

namespace hs {

enum class CanvasMode { Screen, World };

class Canvas : public ComponentOf<Canvas> {
public:
    CanvasMode mode = CanvasMode::Screen;
    int sortingOrder = 0;  // screen canvases draw in rising order, over the world
    // World canvases: the smallest size in pixels a text is drawn at, however
    // far the camera pulls back or small the window is, so labels stay
    // readable. 0: texts shrink with the world.
    float minTextPixels = 0.0f;

    // Size of the root rectangle in canvas units (the whole canvas for screen canvases).
    static Vector2 RootSize(const Canvas* canvas);

    // Visits the active objects under this canvas in drawing order (parents
    // before children, siblings in order), with the alpha of their canvas groups.
    void ForEachVisible(const std::function<void(SceneObject&, float alpha)>& visit) const;
    // The same, and `leave` after each object's children: where a renderer
    // ends what an element began for its branch (a mask's clipping).
    void ForEachVisible(const std::function<void(SceneObject&, float alpha)>& visit,
                        const std::function<void(SceneObject&)>& leave) const;

private:
    void Attach(Scene& scene) override { scene.Register(*this); }
    void Detach(Scene& scene) override { scene.Unregister(*this); }
};

// Fades and shields a whole branch of the UI.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace hs
