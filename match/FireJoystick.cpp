/*
 * Passes a press and its release on to the human's snake in button mode, or turns presses and
 * drags into a stick position in stick mode. The snake is looked up at every event, because
 * GameManager makes a new one for each match start and revival. The outputs are static and so
 * belong to no single control.
 */
#include "match/FireJoystick.h"

#include "match/GameManager.h"
#include "match/MoveJoystick.h"
#include "match/Player.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"

namespace hs {

Vector2 FireJoystick::direction{};
float FireJoystick::angle = 0.0f;
bool FireJoystick::isDown = false;

void FireJoystick::ResetStatics() {
    direction = {};
    angle = 0.0f;
    isDown = false;
}
HS_RESETS_WITH_SESSION(FireJoystick)

namespace {
// Null before the first match, so callers test it. After a death it can still be the dead snake,
// as GameManager keeps myPlayer until the next placement.
Player* HumanSnake() {
    GameManager* gm = GameManager::instance;
    return gm ? gm->myPlayer.get() : nullptr;
}
}  // namespace

void FireJoystick::Start() {
    isDown = false;
    if (isJusrPress && buttonKnob) buttonKnob->Object().SetActive(false);
}

void FireJoystick::OnPointerDown(const PointerEventData& e) {
    if (isJusrPress) {
        if (Player* p = HumanSnake()) p->StartFireJoystick();
    } else {
        MyUpdate(e);
    }
    isDown = true;
}

void FireJoystick::OnDrag(const PointerEventData& e) {
    if (!isJusrPress) MyUpdate(e);
}

void FireJoystick::OnPointerUp(const PointerEventData&) {
    if (isJusrPress) {
        if (Player* p = HumanSnake()) p->EndFireJoystick();
    } else if (buttonKnob && buttonBack) {
        buttonKnob->SetPosition(buttonBack->Position());
    }
    isDown = false;
}

void FireJoystick::MyUpdate(const PointerEventData& data) {
    StickUpdate(buttonBack, buttonKnob, movementRange, data.position, direction, angle);
}

void FireJoystick::Reset() {
    if (buttonKnob && buttonBack) buttonKnob->SetPosition(buttonBack->Position());
    isDown = false;
}

}  // namespace hs
