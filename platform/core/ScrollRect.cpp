#include "platform/core/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Mathf.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace hs {

namespace {

float& AlongRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Low(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Past an end the content follows half the pointer's travel at first, and
// less the farther it is pulled, never a whole viewport.
constexpr float kGive = 0.5f;
float Rubber(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return std::copysign((1.0f - 1.0f / (std::fabs(over) * kGive / viewSize + 1.0f)) * viewSize, over);
}
// The pull that gives way to `shown`: Rubber's inverse.
float Unrubber(float shown, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float y = std::min(std::fabs(shown) / viewSize, 0.99f);
    return std::copysign(viewSize / kGive * y / (1.0f - y), shown);
}

// A critically damped spring towards `target` that arrives in about
// `smoothTime` and never crosses it; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = 0.0f;
    }
    return out;
}

// Nearer an end than this (canvas units) is on it: floats on a long row do
// not land exactly, and the spring need not chase the last bit.
constexpr float kSettled = 0.01f;

// Quick start, gentle arrival, as the tweens do.
float EaseOut(float f) { return 1.0f - (1.0f - f) * (1.0f - f); }

}  // namespace

RectTransform* ScrollRect::View() const { return Object().GetComponent<RectTransform>(); }

float ScrollRect::ViewSize(int axis) const {
    const RectTransform* view = View();
    return view ? Size(view->WorldRect(), axis) : 0.0f;
}

float ScrollRect::Overshoot(int axis, float shift) const {
    const RectTransform* view = View();
    if (!content || !view) return 0.0f;
    const Rect v = view->WorldRect();
    const Rect c = content->WorldRect();
    const float vMin = Low(v, axis), vMax = vMin + Size(v, axis);
    const float cMin = Low(c, axis) + shift, cMax = cMin + Size(c, axis);
    // The start is the left edge across and the top edge up (y grows upwards).
    if (Size(c, axis) <= Size(v, axis)) return axis == 0 ? vMin - cMin : vMax - cMax;
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0.0f;
}

void ScrollRect::MoveContent(Vector2 delta) {
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    content->SetPosition(content->Position() + delta);
}

float ScrollRect::NormalizedPosition() const {
    const RectTransform* view = View();
    if (!content || !view) return 0.0f;
    const Rect v = view->WorldRect();
    const Rect c = content->WorldRect();
    const float room = c.width - v.width;
    return room > 0.0f ? (v.x - c.x) / room : 0.0f;
}

void ScrollRect::SetNormalizedPosition(float x) {
    const RectTransform* view = View();
    if (!content || !view) return;
    const Rect v = view->WorldRect();
    const Rect c = content->WorldRect();
    const float room = std::max(0.0f, c.width - v.width);
    const float shift = v.x - Mathf::Clamp01(x) * room - c.x;
    MoveContent({shift, 0.0f});
    m_contentFrom.x += shift;  // a drag in progress carries on from the new place
    velocity.x = 0.0f;
    m_wheeling = false;
}

void ScrollRect::Stop() {
    velocity = {};
    m_wheeling = false;
}

void ScrollRect::BeginDrag(int pointerId, Vector2 at) {
    Stop();
    m_pointer = pointerId;
    m_dragFrom = at;
    // Grabbed while pulled past an end: carry on from the pull that shows
    // there now, so the content does not jump under the pointer.
    m_contentFrom = content->Position();
    for (int axis = 0; axis < 2; ++axis) {
        const float over = Overshoot(axis);
        if (Scrolls(axis) && over != 0.0f)
            AlongRef(m_contentFrom, axis) += Unrubber(-over, ViewSize(axis)) + over;
    }
    m_samples.clear();
    RecordSample();
}

void ScrollRect::DragTo(Vector2 at) {
    const Vector2 now = content->Position();
    Vector2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float free = Along(m_contentFrom, axis) + Along(at - m_dragFrom, axis) - Along(now, axis);
        const float over = Overshoot(axis, free);
        AlongRef(delta, axis) = free + over - Rubber(over, ViewSize(axis));
    }
    MoveContent(delta);
    RecordSample();
    velocity = ReleaseVelocity();
}

void ScrollRect::RecordSample() {
    const Sample s{unscaledTime ? Time::unscaledTime : Time::time, content->Position()};
    if (!m_samples.empty() && m_samples.back().time == s.time)
        m_samples.back() = s;
    else
        m_samples.push_back(s);
    // Keep the last sample at or before the window's start, and all after it.
    const double from = s.time - kVelocityWindow;
    size_t keep = 0;
    while (keep + 1 < m_samples.size() && m_samples[keep + 1].time <= from) ++keep;
    if (keep > 0) m_samples.erase(m_samples.begin(), m_samples.begin() + static_cast<std::ptrdiff_t>(keep));
}

Vector2 ScrollRect::ReleaseVelocity() const {
    if (m_samples.size() < 2) return {};
    const Sample& last = m_samples.back();
    const Sample& first = m_samples.front();
    // Positions hold between samples: the pointer sends nothing while still.
    const double since = std::max(first.time, last.time - kVelocityWindow);
    const double span = last.time - since;
    if (span <= 1e-6) return {};
    Vector2 v = (last.position - first.position) / static_cast<float>(span);
    if (!horizontal) v.x = 0.0f;
    if (!vertical) v.y = 0.0f;
    return v;
}

// Switched off (enabled false), the view is a still picture: it takes no
// pointer and lets its buttons have theirs.
void ScrollRect::OnPointerDown(const PointerEventData& e) {
    if (!content || !enabled || Dragging()) return;
    BeginDrag(e.pointerId, e.position);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!content || e.pointerId != m_pointer) return;
    DragTo(e.position);
}

void ScrollRect::OnPointerUp(const PointerEventData& e) {
    if (!content || e.pointerId != m_pointer) return;
    DragTo(e.position);
    velocity = ReleaseVelocity();
    m_pointer = kNoPointer;
    m_samples.clear();
}

void ScrollRect::OnPointerCancel(const PointerEventData& e) {
    if (e.pointerId != m_pointer) return;
    m_pointer = kNoPointer;
    m_samples.clear();
    Stop();
}

bool ScrollRect::TakePress(const PointerEventData&) {
    if (!content || !enabled || Dragging()) return false;
    const bool moving = velocity.Magnitude() > kRestSpeed || m_wheeling;
    Stop();
    return moving;
}

bool ScrollRect::TakeDrag(const PointerEventData& e) {
    if (!content || !enabled || Dragging()) return false;
    // A drag mostly across a one-way list is not for it.
    const Vector2 d = e.position - e.pressPosition;
    if (horizontal && !vertical && std::fabs(d.x) < std::fabs(d.y)) return false;
    if (vertical && !horizontal && std::fabs(d.y) < std::fabs(d.x)) return false;
    if (!horizontal && !vertical) return false;
    BeginDrag(e.pointerId, e.position);
    return true;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    const RectTransform* view = View();
    if (!content || !view || !enabled || Dragging()) return;
    // A one-way list takes whichever wheel turns more: the usual wheel
    // scrolls a row of tiles too. Turning away from the player goes towards
    // the start, as it does in a page.
    const Vector2 d = e.scrollDelta;
    Vector2 forward{d.x, -d.y};  // notches towards the end, along each axis
    if (horizontal && !vertical) forward = {std::fabs(d.x) > std::fabs(d.y) ? d.x : -d.y, 0.0f};
    if (vertical && !horizontal) forward = {0.0f, std::fabs(d.y) >= std::fabs(d.x) ? -d.y : d.x};
    if (!horizontal && !vertical) return;
    const float step = wheelStep * view->CanvasScale();
    // Towards the end is leftwards across and upwards up.
    const Vector2 now = content->Position();
    Vector2 to = (m_wheeling ? m_wheelTo : now) + Vector2{-forward.x, forward.y} * step;
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis)) AlongRef(to, axis) += Overshoot(axis, Along(to - now, axis));
    velocity = {};
    m_wheeling = true;
    m_wheelFrom = now;
    m_wheelTo = to;
    m_wheelElapsed = 0.0f;
}

void ScrollRect::OnCopied(const InstanceMap& map) {
    content = map.Of(content);
    m_pointer = kNoPointer;
    m_samples.clear();
    Stop();
}

void ScrollRect::Update() {
    const float dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (!content || !View() || Dragging() || dt <= 0.0f) return;
    if (m_wheeling) {
        m_wheelElapsed += dt;
        const float f = std::min(1.0f, m_wheelElapsed / kWheelSeconds);
        MoveContent(m_wheelFrom + (m_wheelTo - m_wheelFrom) * EaseOut(f) - content->Position());
        if (f >= 1.0f) m_wheeling = false;
        return;
    }
    Vector2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = AlongRef(velocity, axis);
        if (!Scrolls(axis)) {
            speed = 0.0f;
            continue;
        }
        const float over = Overshoot(axis);
        if (std::fabs(over) > kSettled) {
            // Past an end, or the ends moved (the list got shorter): spring
            // back, carrying the fling's speed into the bounce.
            if (elasticity <= 0.0f) {
                AlongRef(delta, axis) = over;
                speed = 0.0f;
                continue;
            }
            const float target = over;
            float moved = SmoothDamp(0.0f, target, speed, elasticity, dt);
            if (std::fabs(target - moved) < kSettled && std::fabs(speed) < 1.0f) {
                moved = target;
                speed = 0.0f;
            }
            AlongRef(delta, axis) = moved;
        } else if (speed != 0.0f) {
            speed *= std::pow(decelerationRate, dt);
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
            AlongRef(delta, axis) = speed * dt;
        }
    }
    MoveContent(delta);
}

}  // namespace hs
