#pragma once
// Pointer events for UI elements: a press, the drags that follow it and the
// release, all delivered to the element that took the press.

#include "platform/core/Vector.h"

namespace hs {

struct PointerEventData {
    int pointerId = 0;         // mouse 0, each finger its own
    Vector2 position;          // canvas units, y up
    Vector2 pressPosition;     // where this pointer went down
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
};

}  // namespace hs
