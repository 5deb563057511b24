#pragma once
// Routes pointers to UI elements: the topmost visible graphic under a press
// takes it, and the nearest pointer handler on it or its parents receives the
// press, every drag of that pointer and its release. Each finger is routed on
// its own, so the movement stick and the fire button can be held together.
//
// A handler may lose its pointer to a DragTaker above it (a scroll view over
// its tiles' buttons): the taker is offered the press, then the drag once the
// pointer has travelled past its threshold, and the handler is cancelled when
// it takes it. Elements with no taker above them (the sticks) keep their
// pointer from press to release. Clipping counts: a RectMask's rectangle
// bounds where its descendants can be hit. A wheel's turn goes to the nearest
// ScrollHandler on or above the topmost element under the mouse.

#include <unordered_map>
#include <vector>

#include "platform/core/PointerEvents.h"

namespace hs {

class Scene;
class SceneObject;

enum class PointerPhase { Down, Move, Up, Scroll };

struct PointerInput {
    PointerInput() = default;
    PointerInput(PointerPhase phase_, int pointerId_, Vector2 position_, Vector2 scrollDelta_ = {})
        : phase(phase_), pointerId(pointerId_), position(position_), scrollDelta(scrollDelta_) {}

    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vector2 position;     // canvas units, y up
    Vector2 scrollDelta;  // Scroll: wheel notches, x to the right, y away from the player
};

class EventSystem {
public:
    explicit EventSystem(Scene& scene) : m_scene(&scene) {}

    void Dispatch(const PointerInput& input);
    // The object a press at `position` would reach, or none.
    SceneObject* HitTest(Vector2 position) const;
    void Clear() { m_captured.clear(); }

private:
    struct Taker {
        DragTaker* taker;
        PointerHandler* handler;  // the same component's handler side
    };
    struct Capture {
        PointerHandler* handler;
        Vector2 pressPosition;
        std::vector<Taker> takers;  // nearest first, each offered the drag once
    };
    void Press(const PointerInput& input, PointerEventData& e);
    void Move(const PointerInput& input, PointerEventData& e);
    void Scroll(const PointerInput& input, PointerEventData& e) const;
    Scene* m_scene;
    std::unordered_map<int, Capture> m_captured;
};

}  // namespace hs
