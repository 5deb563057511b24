/*
 * Keeps a list of running tweens and, on each Step, sets every target to an eased point between
 * its start and end values. Move and Scale read the current value as the start, so a replacement
 * carries on from where the object stands. Targets are raw pointers, so Forget must be called
 * before a Transform with a running tween is destroyed.
 */
#include "platform/core/Tweener.h"

#include <algorithm>

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace hs {

namespace {
Vector3 PositionOf(const Transform& t) {
    if (const RectTransform* rt = t.Object().GetComponent<RectTransform>()) return rt->Position();
    return t.Position();
}
void PlaceAt(Transform& t, Vector3 p) {
    if (RectTransform* rt = t.Object().GetComponent<RectTransform>())
        rt->SetPosition(p.xy());
    else
        t.SetPosition(p);
}
// Eases out: quick start, gentle arrival.
float Ease(float f) { return 1.0f - (1.0f - f) * (1.0f - f); }
}  // namespace

void Tweener::Add(Tween t) {
    // The kind is part of the match, so a move and a scale can run together on one object.
    auto same = [&](const Tween& o) { return o.target == t.target && o.kind == t.kind; };
    m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(), same), m_tweens.end());
    m_tweens.push_back(t);
}

void Tweener::Move(Transform& target, Vector3 to, float seconds) {
    Add({&target, Kind::Move, PositionOf(target), to, seconds, 0.0f});
}

void Tweener::Scale(Transform& target, float to, float seconds) {
    float from = target.LocalScale();
    Add({&target, Kind::Scale, {from, 0, 0}, {to, 0, 0}, seconds, 0.0f});
}

void Tweener::Forget(const Transform& target) {
    m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(), [&](const Tween& t) { return t.target == &target; }),
                   m_tweens.end());
}

void Tweener::Step(float dt) {
    for (Tween& t : m_tweens) {
        t.elapsed += dt;
        // A duration of zero or less jumps to the end value and avoids the division.
        float f = t.duration > 0.0f ? std::min(1.0f, t.elapsed / t.duration) : 1.0f;
        // Halfway through the time, f = 0.5 gives e = 1 - 0.5 * 0.5 = 0.75 of the way.
        float e = Ease(f);
        if (t.kind == Kind::Move)
            PlaceAt(*t.target, t.from + (t.to - t.from) * e);
        else
            t.target->SetLocalScale(t.from.x + (t.to.x - t.from.x) * e);
    }
    // Erased after the loop, when a finished tween has already been applied with f = 1.
    m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(), [](const Tween& t) { return t.elapsed >= t.duration; }),
                   m_tweens.end());
}

}  // namespace hs
