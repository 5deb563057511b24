#include "app/Autopilot.h"

#include <cmath>

#include "match/GameManager.h"
#include "match/MoveJoystick.h"

namespace hs {

namespace {
constexpr int kStickFinger = 3;
}

void Autopilot::BeforeFrame(GameSession& session, long long frame) {
    GameManager* gm = session.Arena().gameManager;
    MoveJoystick* stick = session.Arena().moveStick;
    if (!gm || !stick || !stick->buttonBack) return;
    if (gm->gameState != GameState::InGame || !gm->myPlayer || gm->myPlayer->isDead) {
        if (m_holding) session.GetEngine().QueuePointer({PointerPhase::Up, kStickFinger, stick->buttonBack->Position()});
        m_holding = false;
        return;
    }
    Vector3 headPos = gm->myPlayer->head->Position();
    Vector2 toCentre = Vector2{50.0f, 50.0f} - headPos.xy();
    Vector2 want;
    float edge = std::fmin(std::fmin(headPos.x, 100.0f - headPos.x), std::fmin(headPos.y, 100.0f - headPos.y));
    if (edge < 14.0f) {
        want = toCentre.Normalized();
    } else {
        float t = static_cast<float>(frame) / 60.0f;
        float a = std::sin(t * 0.7f) * 2.2f + std::sin(t * 0.23f + 1.0f) * 1.6f + t * 0.35f;
        want = {std::cos(a), std::sin(a)};
    }
    Vector2 at = stick->buttonBack->Position() + want * 80.0f;
    session.GetEngine().QueuePointer({m_holding ? PointerPhase::Move : PointerPhase::Down, kStickFinger, at});
    m_holding = true;
}

}  // namespace hs
