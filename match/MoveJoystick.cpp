/*
 * Turns the pointer's offset from the base into a unit direction and an angle in degrees, kept in
 * statics that the human's snake reads in its own step.
 */
#include "match/MoveJoystick.h"

#include "platform/core/ProcessState.h"

#include <cmath>

namespace hs {

Vector2 MoveJoystick::direction{};
float MoveJoystick::angle = 0.0f;

void MoveJoystick::ResetStatics() {
    direction = {};
    angle = 0.0f;
}
HS_RESETS_WITH_SESSION(MoveJoystick)

bool StickUpdate(RectTransform* back, RectTransform* knob, int32_t range, Vector2 pointer, Vector2& direction,
                 float& angle) {
    if (!back) return false;
    Vector2 b = back->Position();
    Vector2 d = pointer - b;
    if (d.SqrMagnitude() <= 0.0f) return false;
    float r = static_cast<float>(range);
    // With a range of 100, a pointer 250 away puts the knob 100 from the centre.
    if (knob) knob->SetPosition(d.Magnitude() > r ? b + d.Normalized() * r : pointer);
    direction = d.Normalized();
    angle = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
    return true;
}

void MoveJoystick::MyUpdate(const PointerEventData& data) {
    StickUpdate(buttonBack, buttonKnob, movementRange, data.position, direction, angle);
}

// Zeroes the direction only; angle keeps its last value.
void MoveJoystick::Reset() {
    if (buttonKnob && buttonBack) buttonKnob->SetPosition(buttonBack->Position());
    direction = {};
}

}  // namespace hs
