/*
 * Compares the match state with the one last seen to catch the moment an ending begins, then works
 * out the dim's opacity from the game time since.
 */
#include "screens/MatchEndFade.h"

#include <algorithm>

#include "match/GameManager.h"
#include "platform/core/Graphic.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace hs {

void MatchEndFade::Start() {
    SetDrawing(true);
    Apply();
}

void MatchEndFade::Update() { Apply(); }

void MatchEndFade::BeforeDraw() { Apply(); }

void MatchEndFade::Apply() {
    const GameManager* gm = GameManager::instance;
    const bool ending = gm && gm->gameState == GameState::GameOver;
    // Must come before m_ending is updated, or the start would go unseen.
    if (ending && !m_ending) m_since = Time::time;
    m_ending = ending;
    if (!dim) return;
    SceneObject& o = dim->Object();
    if (o.ActiveSelf() != ending) o.SetActive(ending);
    if (!ending) return;
    const float t = static_cast<float>(Time::time - m_since);
    // With 0.4 seconds to rise, 0.1 seconds gives a quarter of dimAlpha.
    const float rise = riseSeconds > 0.0f ? std::clamp(t / riseSeconds, 0.0f, 1.0f) : 1.0f;
    dim->color.a = dimAlpha * rise;
}

}  // namespace hs
