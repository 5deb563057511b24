#pragma once
// A scroll view: the element it sits on is the viewport, and `content`, a
// child of it sized by its owner (the skin shop's row of tiles), slides
// inside it. The pointer drags the content; let go, it keeps the speed it
// had and slows down; pulled past an end it gives way less and less and
// springs back once released. A mouse wheel moves it a step per notch,
// eased, never past the ends. Content narrower than the viewport rests at
// its start (left, or top). Give the viewport a RectMask so the tiles end at
// its edges.
//
// Presses on the content's buttons stay the buttons' until the pointer has
// travelled kDragThreshold; then the view takes the pointer over and the
// button lets go without clicking (the event system's DragTaker rule).
// Presses on the rest of the content drag the view at once. A press while
// the view still moves stops it and is not a tap. Switched off (`enabled`
// false) it takes no pointer and no wheel, and its buttons keep theirs.
//
// Everything runs on the game clock: the engine's pointer dispatch moves the
// content during a drag, the per-frame step does the fling, the spring back
// and the wheel's easing. A view over the paused game (a page of the store
// kit) sets `unscaledTime` and runsWhilePaused, and runs on real time.
// Distances are canvas units on the canvas (the pointer's units), but for
// wheelStep, which is in the viewport's own units like the tiles' sizes.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PointerEvents.h"
#include "platform/core/Vector.h"

namespace hs {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect, Behaviour>,
                   public PointerHandler,
                   public DragTaker,
                   public ScrollHandler {
public:
    // How far a pointer pressed on a button may travel and still be a tap.
    static constexpr float kDragThreshold = 24.0f;

    RectTransform* content = nullptr;  // a copy of the view slides the copy of its content
    bool horizontal = true;
    bool vertical = false;
    float decelerationRate = 0.135f;  // share of a fling's speed left after a second
    float elasticity = 0.1f;          // seconds a pulled-past end takes to spring back; 0 stops at once
    float wheelStep = 120.0f;         // viewport units per wheel notch
    Vector2 velocity;                 // canvas units a second; the view's own, for reading
    bool unscaledTime = false;        // real time instead of the game clock

    // Horizontal: 0 with the content at its start, 1 at its end (beyond
    // while pulled past one); 0 for content no wider than the viewport.
    float NormalizedPosition() const;
    // Places the content at once, stopping any fling; clamped to [0, 1].
    void SetNormalizedPosition(float x);
    bool Dragging() const { return m_pointer != kNoPointer; }

    void Update() override;
    // A copy starts at rest, with its own content.
    void OnCopied(const InstanceMap& map) override;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerCancel(const PointerEventData& e) override;
    bool TakePress(const PointerEventData& e) override;
    bool TakeDrag(const PointerEventData& e) override;
    float DragThreshold() const override { return kDragThreshold; }
    void OnScroll(const PointerEventData& e) override;

private:
    static constexpr int kNoPointer = -1;
    // Slower than this (canvas units a second) the view counts as at rest, and a press on a button is a tap.
    static constexpr float kRestSpeed = 100.0f;
    // A release's speed is the content's travel over this last stretch of the drag.
    static constexpr double kVelocityWindow = 0.1;
    static constexpr float kWheelSeconds = 0.15f;

    struct Sample {
        double time;
        Vector2 position;  // the content's, on the canvas
    };

    RectTransform* View() const;
    // How far the content, moved by `shift` from where it is, would have to
    // move back along `axis` (0 across, 1 up) to rest inside its ends.
    float Overshoot(int axis, float shift = 0.0f) const;
    float ViewSize(int axis) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void BeginDrag(int pointerId, Vector2 at);
    // The content under a pointer at `at`, giving way past the ends.
    void DragTo(Vector2 at);
    void RecordSample();
    Vector2 ReleaseVelocity() const;
    void MoveContent(Vector2 delta);
    void Stop();

    int m_pointer = kNoPointer;
    Vector2 m_dragFrom;     // pointer position the drag is measured from
    Vector2 m_contentFrom;  // where the content would be at m_dragFrom without giving way
    std::vector<Sample> m_samples;
    bool m_wheeling = false;
    Vector2 m_wheelFrom;
    Vector2 m_wheelTo;
    float m_wheelElapsed = 0.0f;
};

}  // namespace hs
