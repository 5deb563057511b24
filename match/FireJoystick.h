#pragma once
// The attack control. As a plain button (isJusrPress) a press starts the
// human's horn attack and a release asks it to end; as a stick it only
// publishes a direction, which nothing reads.

#include "platform/core/Behaviour.h"
#include "platform/core/PointerEvents.h"
#include "platform/core/RectTransform.h"

namespace hs {

class FireJoystick : public Behaviour, public PointerHandler {
public:
    int32_t movementRange = 100;
    RectTransform* buttonBack = nullptr;
    RectTransform* buttonKnob = nullptr;
    bool isJusrPress = true;

    static Vector2 direction;
    static float angle;
    static bool isDown;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    void Start() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    void MyUpdate(const PointerEventData& data);
    void Reset();
};

}  // namespace hs
