#pragma once
// Routes pointers to UI elements: the topmost visible graphic under a press
// takes it, and the nearest pointer handler on it or its parents receives the
// press, every drag of that pointer and its release. Each finger is routed on
// its own, so the movement stick and the fire button can be held together.

#include <unordered_map>

#include "platform/core/PointerEvents.h"

namespace hs {

class Scene;
class SceneObject;

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vector2 position;  // canvas units, y up
};

class EventSystem {
public:
    explicit EventSystem(Scene& scene) : m_scene(&scene) {}

    void Dispatch(const PointerInput& input);
    // The object a press at `position` would reach, or none.
    SceneObject* HitTest(Vector2 position) const;
    void Clear() { m_captured.clear(); }

private:
    struct Capture {
        PointerHandler* handler;
        Vector2 pressPosition;
    };
    Scene* m_scene;
    std::unordered_map<int, Capture> m_captured;
};

}  // namespace hs
