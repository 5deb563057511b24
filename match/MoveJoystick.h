#pragma once
// The movement stick: publishes the direction from the base's centre to the
// pointer. Releasing it leaves the knob and the direction as they were, so
// the snake keeps its course.

#include "platform/core/Behaviour.h"
#include "platform/core/PointerEvents.h"
#include "platform/core/RectTransform.h"

namespace hs {

class MoveJoystick : public Behaviour, public PointerHandler {
public:
    int32_t movementRange = 100;
    RectTransform* buttonBack = nullptr;
    RectTransform* buttonKnob = nullptr;

    static Vector2 direction;
    static float angle;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    void OnPointerDown(const PointerEventData& e) override { MyUpdate(e); }
    void OnDrag(const PointerEventData& e) override { MyUpdate(e); }
    void OnPointerUp(const PointerEventData&) override {}

    void MyUpdate(const PointerEventData& data);
    void Reset();
};

// Shared by both sticks: moves the knob towards the pointer, stopping at the
// rim, and gives the unit direction; false when the pointer is on the centre.
bool StickUpdate(RectTransform* back, RectTransform* knob, int32_t range, Vector2 pointer, Vector2& direction,
                 float& angle);

}  // namespace hs
