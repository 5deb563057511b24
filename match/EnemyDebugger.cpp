#include "match/EnemyDebugger.h"

#include "match/GameManager.h"
#include "platform/core/DevOverlay.h"
#include "platform/core/Input.h"

namespace hs {

void EnemyDebugger::Start() { StartRoutine(FindPlayer()); }

Routine EnemyDebugger::FindPlayer() {
    co_await WaitForSeconds{1.0f};
    Track();
}

void EnemyDebugger::Track() {
    GameManager* gm = GameManager::instance;
    p = gm ? gm->myPlayer.get() : nullptr;
}

void EnemyDebugger::Update() {
    if (Input::GetKeyDown(Key::F3)) {
        xx = !xx;
        DevOverlay::enabled = xx;
    }
    if (!xx) return;
    // The human's snake is a new object every match: keep following the current one.
    Track();
    if (!p || p->isDead) return;
    // The debugger rides on the snake's head, so the line starts there.
    GetTransform().SetPosition(p->head->Position());
    Vector3 from = GetTransform().Position();
    Vector3 heading = p->direction().Normalized();
    DevOverlay::DrawLine(from, from + heading * 5.0f, Color::White());
}

}  // namespace hs
