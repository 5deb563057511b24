/*
 * Walks the active objects below a canvas depth first, carrying the alpha down from parent to
 * child.
 */
#include "platform/core/Canvas.h"

#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"

namespace hs {

Vector2 Canvas::RootSize(const Canvas*) { return Screen::CanvasSize(); }

namespace {
void Visit(SceneObject& obj, float alpha, const std::function<void(SceneObject&, float)>& visit,
           const std::function<void(SceneObject&)>* leave) {
    // An inactive object hides its whole branch and gets neither visit nor leave, so the two calls
    // stay paired.
    if (!obj.ActiveSelf()) return;
    // Alphas multiply on the way down: a group of 0.5 inside one of 0.8 gives 0.4.
    if (const CanvasGroup* g = obj.GetComponent<CanvasGroup>()) alpha *= g->alpha;
    visit(obj, alpha);
    Transform& t = obj.transform;
    for (int i = 0; i < t.ChildCount(); ++i) Visit(t.GetChild(i)->Object(), alpha, visit, leave);
    if (leave) (*leave)(obj);
}
}  // namespace

void Canvas::ForEachVisible(const std::function<void(SceneObject&, float alpha)>& visit) const {
    // Visit checks only each object's own switch, so the canvas's ancestors have to be checked
    // here.
    if (!Object().ActiveInHierarchy()) return;
    Transform& t = Object().transform;
    for (int i = 0; i < t.ChildCount(); ++i) Visit(t.GetChild(i)->Object(), 1.0f, visit, nullptr);
}

void Canvas::ForEachVisible(const std::function<void(SceneObject&, float alpha)>& visit,
                            const std::function<void(SceneObject&)>& leave) const {
    if (!Object().ActiveInHierarchy()) return;
    Transform& t = Object().transform;
    for (int i = 0; i < t.ChildCount(); ++i) Visit(t.GetChild(i)->Object(), 1.0f, visit, &leave);
}

}  // namespace hs
