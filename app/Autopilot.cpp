#include "app/Autopilot.h"

#include <cmath>

#include "match/GameManager.h"
#include "match/MoveJoystick.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {
constexpr int kStickFinger = 3;
// Frames between two taps, a little faster than a quick thumb.
constexpr int kFramesBetweenTaps = 6;

bool Shown(const SceneObject* o) { return o && o->ActiveInHierarchy(); }
bool Shown(const Button* b) { return b && b->Object().ActiveInHierarchy() && b->interactable; }
}  // namespace

void Autopilot::BeforeFrame(GameSession& session, long long frame) {
    if (m_matches > 0 && !Finished()) {
        if (m_waitFrames > 0) {
            --m_waitFrames;
        } else if (AnswerScreens(session)) {
            m_waitFrames = kFramesBetweenTaps;
        }
    }
    Steer(session, frame);
}

bool Autopilot::AnswerScreens(GameSession& session) {
    ArenaScene& arena = session.Arena();
    GameManager* gm = arena.gameManager;
    GUiManager* gui = arena.guiManager;
    if (!gm || !gui) return false;
    if (gm->gameState == GameState::InGame) m_inMatch = true;
    if (!m_inMatch) {
        // Between matches on the main menu: the next one starts here. The
        // first one the caller starts.
        if (m_played == 0 || gm->gameState != GameState::MainMenu || !Shown(arena.startButton)) return false;
        session.Tap(arena.startButton->Object());
        return true;
    }
    // The revival offer: taken in the 2nd, 4th, ... match.
    if (Shown(gm->resurgencePopUp)) {
        const bool revive = (m_played + 1) % 2 == 0;
        Button* answer = revive ? arena.reviveButton : arena.declineButton;
        if (!Shown(answer)) return false;  // the decline button shows after a moment
        session.Tap(answer->Object());
        return true;
    }
    if (gm->gameState != GameState::MainMenu) return false;
    // The end screens, the one on top first.
    if (Shown(gui->doubleXpPopup)) {
        if (!Shown(arena.doubleNoButton)) return false;
        session.Tap(arena.doubleNoButton->Object());
        return true;
    }
    if (Shown(gui->popUpxpLevelReached)) {
        if (!Shown(arena.levelCloseButton)) return false;  // it shows a second after the pop-up
        session.Tap(arena.levelCloseButton->Object());
        return true;
    }
    if (Shown(gui->statisticsPopUp)) {
        if (!Shown(arena.statisticsCloseButton)) return false;
        session.Tap(arena.statisticsCloseButton->Object());
        return true;
    }
    // Everything answered: the match is over.
    m_inMatch = false;
    ++m_played;
    return false;
}

void Autopilot::Steer(GameSession& session, long long frame) {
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
