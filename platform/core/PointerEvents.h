#pragma once
// Pointer events for UI elements: a press, the drags that follow it and the
// release, all delivered to the element that took the press; a mouse wheel's
// turn, delivered to the element under the mouse that scrolls.

#include "platform/core/Vector.h"

namespace hs {

struct PointerEventData {
    int pointerId = 0;         // mouse 0, each finger its own
    Vector2 position;          // canvas units, y up
    Vector2 pressPosition;     // where this pointer went down
    Vector2 scrollDelta;       // wheel turns: notches, x to the right, y away from the player
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // The pointer was taken away while held (a scroll view under the element
    // took it over): drop the pressed state without acting on it. No release
    // follows.
    virtual void OnPointerCancel(const PointerEventData&) {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
};

// An element that moves its children by dragging (a scroll view) and so may
// take over a pointer pressed on one of their handlers, a tile's button.
// The event system offers it the press first, then, once the pointer has
// travelled past DragThreshold() from where it went down, the drag; the
// child's handler is cancelled and every later move and the release go to
// this element's own PointerHandler. Taken at neither point, the press stays
// the child's: a tap on a button in a list still clicks.
class DragTaker {
public:
    virtual ~DragTaker() = default;
    // A press on a child's handler under this element; true takes the
    // pointer at once (a list still moving is stopped by the touch, not
    // clicked through).
    virtual bool TakePress(const PointerEventData& e) = 0;
    // The pointer has travelled past the threshold; true takes it over from
    // here on, false leaves it to the child (a drag across the list's axis).
    virtual bool TakeDrag(const PointerEventData& e) = 0;
    // Canvas units a pointer may travel and still count as a tap of the child.
    virtual float DragThreshold() const = 0;

protected:
    DragTaker() = default;
    DragTaker(const DragTaker&) = default;
    DragTaker& operator=(const DragTaker&) = default;
};

// An element that a mouse wheel scrolls; the wheel's turn goes to the
// nearest one on or above the topmost element under the mouse.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;

protected:
    ScrollHandler() = default;
    ScrollHandler(const ScrollHandler&) = default;
    ScrollHandler& operator=(const ScrollHandler&) = default;
};

}  // namespace hs
