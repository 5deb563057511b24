#pragma once
// Moves and scales objects smoothly over a time: the flying experience label,
// pop-ups growing in. A new tween of the same kind on the same object
// replaces the running one. Runs in game time, once a frame, after the
// behaviours' per-frame steps.

#include <vector>

#include "platform/core/Vector.h"

namespace hs {

class Transform;

class Tweener {
public:
    // To a position: a UI element's pivot point on the canvas (when it has a
    // RectTransform), else the object's world position.
    void Move(Transform& target, Vector3 to, float seconds);
    void Scale(Transform& target, float to, float seconds);
    void Step(float dt);
    void Forget(const Transform& target);
    size_t Running() const { return m_tweens.size(); }

private:
    enum class Kind { Move, Scale };
    struct Tween {
        Transform* target;
        Kind kind;
        Vector3 from;
        Vector3 to;
        float duration;
        float elapsed;
    };
    void Add(Tween t);
    std::vector<Tween> m_tweens;
};

}  // namespace hs
