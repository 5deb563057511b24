/*
 * Turns pointer input into calls on UI handlers. A press goes through HitTest to the topmost
 * graphic, then up the parents to a handler, and the result is stored in m_captured under the
 * pointer's id. Later moves and the release read that capture instead of testing the position
 * again, so a drag stays with its handler even outside its rectangle; with no capture they are
 * dropped. Scrolls use no capture and are hit-tested each time. Captures hold plain pointers and
 * own nothing, so a handler has to outlive its capture.
 */
#include "platform/core/EventSystem.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/InputField.h"
#include "platform/core/RectMask.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"

namespace hs {

namespace {
// One closed group anywhere from the object up to the root blocks it, and a group lower down
// cannot open it again. A fully faded group (alpha 0) counts as closed.
bool BlockedByGroup(const SceneObject& obj) {
    for (const Transform* t = &obj.transform; t; t = t->Parent()) {
        const CanvasGroup* g = t->Object().GetComponent<CanvasGroup>();
        if (g && (!g->blocksRaycasts || !g->interactable || g->alpha <= 0.0f)) return true;
    }
    return false;
}

// Outside one of the masks above it the element is clipped away, and so not there to hit.
bool ClippedAt(const SceneObject& obj, Vector2 position) {
    // Starts at the parent, so an object's own RectMask is not asked; HitTest has already checked
    // the object's own rectangle.
    for (const Transform* t = obj.transform.Parent(); t; t = t->Parent()) {
        if (!t->Object().GetComponent<RectMask>()) continue;
        const RectTransform* rt = t->Object().GetComponent<RectTransform>();
        if (rt && !rt->WorldRect().Contains(position)) return true;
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
    // Stable, so canvases with equal sortingOrder keep the scene's order. Orders 0, 5, 0 are
    // visited as first, third, second, and a hit on the 5 replaces the others.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    SceneObject* hit = nullptr;
    for (Canvas* c : canvases) {
        c->ForEachVisible([&](SceneObject& obj, float) {
            const Graphic* g = obj.GetComponent<Graphic>();
            if (!g || !g->raycastTarget) return;
            const RectTransform* rt = obj.GetComponent<RectTransform>();
            if (!rt || !rt->WorldRect().Contains(position)) return;
            // A graphic refused here leaves the earlier hit in place, so the press falls through
            // to what is drawn beneath.
            if (BlockedByGroup(obj) || ClippedAt(obj, position)) return;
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
        case PointerPhase::Down:
            Press(input, e);
            break;
        case PointerPhase::Move:
            Move(input, e);
            break;
        case PointerPhase::Up: {
            auto it = m_captured.find(input.pointerId);
            if (it == m_captured.end()) return;
            PointerHandler* h = it->second.handler;
            e.pressPosition = it->second.pressPosition;
            // Erased before the call, with the handler copied out, so nothing here still needs the
            // map entry if OnPointerUp leads to a new press or to Clear.
            m_captured.erase(it);
            h->OnPointerUp(e);
            break;
        }
        case PointerPhase::Scroll:
            Scroll(input, e);
            break;
    }
}

void EventSystem::Press(const PointerInput& input, PointerEventData& e) {
    // A Down for an id still captured drops the old capture, so a press that finds no handler
    // leaves the id free.
    m_captured.erase(input.pointerId);
    SceneObject* hit = HitTest(input.position);
    PointerHandler* h = hit ? HandlerOf(*hit) : nullptr;
    e.pressPosition = input.position;
    // The takers above the handler, nearest first. A handler that is a taker
    // itself (a press on a scroll view's own background) drags at once and
    // is offered to no one.
    std::vector<Taker> takers;
    if (h && !dynamic_cast<DragTaker*>(h))
        for (Transform* t = &hit->transform; t; t = t->Parent())
            for (const auto& c : t->Object().Components()) {
                auto* taker = dynamic_cast<DragTaker*>(c.get());
                auto* handler = dynamic_cast<PointerHandler*>(c.get());
                if (taker && handler && handler != h) takers.push_back({taker, handler});
            }
    for (const Taker& t : takers)
        if (t.taker->TakePress(e)) {
            h = t.handler;
            takers.clear();
            break;
        }
    // A press anywhere but on the focused text field takes the keyboard away from it.
    if (InputField* field = InputField::Focused(); field && h != field) field->Blur();
    if (!h) return;
    m_captured[input.pointerId] = Capture{h, input.position, std::move(takers)};
    h->OnPointerDown(e);
}

void EventSystem::Move(const PointerInput& input, PointerEventData& e) {
    auto it = m_captured.find(input.pointerId);
    if (it == m_captured.end()) return;
    Capture& cap = it->second;
    e.pressPosition = cap.pressPosition;
    const float travel = Vector2::Distance(input.position, cap.pressPosition);
    for (size_t i = 0; i < cap.takers.size();) {
        const Taker t = cap.takers[i];
        if (travel <= t.taker->DragThreshold()) {
            ++i;
            continue;
        }
        // Removed before it is asked, so a refusal is final, and i already points at the next
        // taker. With thresholds 10 and 30 and a travel of 20, the first is asked and removed
        // while the second waits.
        cap.takers.erase(cap.takers.begin() + static_cast<std::ptrdiff_t>(i));
        if (!t.taker->TakeDrag(e)) continue;
        PointerHandler* left = cap.handler;
        // The capture changes hands before the old handler is told; the new one gets its first
        // OnDrag with the next Move.
        cap.handler = t.handler;
        cap.takers.clear();
        left->OnPointerCancel(e);
        return;
    }
    cap.handler->OnDrag(e);
}

void EventSystem::Scroll(const PointerInput& input, PointerEventData& e) const {
    e.scrollDelta = input.scrollDelta;
    e.pressPosition = input.position;
    SceneObject* hit = HitTest(input.position);
    if (!hit) return;
    for (Transform* t = &hit->transform; t; t = t->Parent())
        for (const auto& c : t->Object().Components())
            if (auto* s = dynamic_cast<ScrollHandler*>(c.get())) {
                s->OnScroll(e);
                return;
            }
}

}  // namespace hs
