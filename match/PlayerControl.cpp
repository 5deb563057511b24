/*
 * Steps the human's snake: timers first, then keys, then movement along the direction MoveJoystick
 * publishes.
 */
#include "match/PlayerControl.h"

#include <cmath>

#include "match/MoveJoystick.h"
#include "platform/core/Input.h"
#include "screens/GUiManager.h"

namespace hs {

void PlayerControl::MyStart() {
    score = 0;
    maxScore = 0;
    isDead = false;
    bodySize = 1.0f;
    if (GUiManager* gui = GUiManager::instance) {
        gui->ShowScore(0);
        gui->ShowBestInMatch(0);
    }
}

void PlayerControl::MyUpdate() {
    CommonUpdate();
    inputVectorForMove = {MoveJoystick::direction.x, MoveJoystick::direction.y, 0.0f};
    if (Input::GetKeyDown(Key::H)) StartFireJoystick();
    if (Input::GetKeyDown(Key::Q)) Loose(0, false);
    // Loose may just have emptied the body, so a dead snake stops before moving.
    if (isDead) return;

    MovementAdvance(inputVectorForMove);
    MovementSettle();
    if (inputVectorForMove.SqrMagnitude() > 0.001f) {
        Vector3 n = inputVectorForMove.Normalized();
        // Heading 0 points up: a stick held right gives -90, which TurnHeading treats as 270.
        TargetForward = std::atan2(n.y, n.x) * Mathf::Rad2Deg - 90.0f;
    }
    TurnHeading(TurnRate);
}

}  // namespace hs
