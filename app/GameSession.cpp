#include "app/GameSession.h"

#include "match/FireJoystick.h"
#include "match/GameManager.h"
#include "match/MoveJoystick.h"
#include "match/Player.h"
#include "platform/core/Random.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Screen.h"
#include "platform/headless/HeadlessBackend.h"
#include "progression/Items.h"

namespace hs {

GameSession::GameSession(const SessionOptions& options) {
    // A session stands for one launch of the program: the process-wide values start fresh.
    Items::IDs = 1;
    MoveJoystick::direction = {};
    MoveJoystick::angle = 0.0f;
    FireJoystick::direction = {};
    FireJoystick::angle = 0.0f;
    FireJoystick::isDown = false;
    Player::isCanPlayEatSou = false;
    GameManager::enemyCount = options.opponents;
    KeyValueStore::current = options.store ? options.store : &m_memoryStore;
    Random::InitState(options.seed);

    m_engine = std::make_unique<Engine>();
    m_arena = BuildArenaScene(m_engine->GetScene(), m_templates);
    m_engine->GetScene().Begin();
}

GameSession::~GameSession() {
    m_engine.reset();
    if (KeyValueStore::current == &m_memoryStore) KeyValueStore::current = nullptr;
    GameManager::enemyCount = 20;
}

void GameSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine->Frame(HeadlessBackend::kFrameTime);
}

void GameSession::Tap(const SceneObject& element) {
    const RectTransform* rt = element.GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 c = rt->WorldRect().Center();
    m_engine->QueuePointer({PointerPhase::Down, 9, c});
    m_engine->QueuePointer({PointerPhase::Up, 9, c});
}

}  // namespace hs
