#include "platform/core/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/InputField.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"

namespace hs {

namespace {
bool BlockedByGroup(const SceneObject& obj) {
    for (const Transform* t = &obj.transform; t; t = t->Parent()) {
        const CanvasGroup* g = t->Object().GetComponent<CanvasGroup>();
        if (g && (!g->blocksRaycasts || !g->interactable || g->alpha <= 0.0f)) return true;
    }
    return false;
}

PointerHandler* HandlerOf(SceneObject& obj) {
    for (Transform* t = &obj.transform; t; t = t->Parent())
        for (const auto& c : t->Object().Components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) return h;
    return nullptr;
}
}  // namespace

SceneObject* EventSystem::HitTest(Vector2 position) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : m_scene->Canvases())
        if (c->mode == CanvasMode::Screen) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    SceneObject* hit = nullptr;
    for (Canvas* c : canvases) {
        c->ForEachVisible([&](SceneObject& obj, float) {
            const Graphic* g = obj.GetComponent<Graphic>();
            if (!g || !g->raycastTarget) return;
            const RectTransform* rt = obj.GetComponent<RectTransform>();
            if (!rt || !rt->WorldRect().Contains(position)) return;
            if (BlockedByGroup(obj)) return;
            hit = &obj;  // later in drawing order is on top
        });
    }
    return hit;
}

void EventSystem::Dispatch(const PointerInput& input) {
    PointerEventData e;
    e.pointerId = input.pointerId;
    e.position = input.position;
    switch (input.phase) {
        case PointerPhase::Down: {
            m_captured.erase(input.pointerId);
            SceneObject* hit = HitTest(input.position);
            PointerHandler* h = hit ? HandlerOf(*hit) : nullptr;
            // A press anywhere but on the focused text field takes the keyboard away from it.
            if (InputField* field = InputField::Focused(); field && h != field) field->Blur();
            if (!h) return;
            e.pressPosition = input.position;
            m_captured[input.pointerId] = Capture{h, input.position};
            h->OnPointerDown(e);
            break;
        }
        case PointerPhase::Move: {
            auto it = m_captured.find(input.pointerId);
            if (it == m_captured.end()) return;
            e.pressPosition = it->second.pressPosition;
            it->second.handler->OnDrag(e);
            break;
        }
        case PointerPhase::Up: {
            auto it = m_captured.find(input.pointerId);
            if (it == m_captured.end()) return;
            Capture cap = it->second;
            m_captured.erase(it);
            e.pressPosition = cap.pressPosition;
            cap.handler->OnPointerUp(e);
            break;
        }
    }
}

}  // namespace hs
