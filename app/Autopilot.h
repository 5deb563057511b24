#pragma once
// Steers the player's snake through the movement stick, as a thumb would,
// for headless runs and screenshots: it wanders in slow curves and turns
// back towards the middle when the border comes near.
//
// Given a number of whole matches (--play --matches N), it also answers the
// screens between them the way a player taps them: the revival offer (taken
// in every second match, declined in the others once the decline button
// shows), the experience offer (the plain experience), the level-up and
// statistics pop-ups (closed), and the start button for the next match. It
// only ever taps the buttons on the screen (GameSession::Tap), never calls the
// game. Without a number of matches it only steers: a match that ends stays
// on its revival offer. RunGame calls it before every frame.

#include "app/GameSession.h"

namespace hs {

class Autopilot {
public:
    // 0: steer only. N >= 1: play N whole matches, the first one started by
    // the caller (GameSession::PressStart), and stop on the main menu.
    explicit Autopilot(int matches = 0) : m_matches(matches) {}

    // Called before every frame; queues the stick's pointer input and the taps.
    void BeforeFrame(GameSession& session, long long frame);

    // Matches whose end screens have all been answered and closed.
    int MatchesPlayed() const { return m_played; }
    // True once the last of the N matches is over and its pop-ups are closed.
    bool Finished() const { return m_matches > 0 && m_played >= m_matches; }

private:
    void Steer(GameSession& session, long long frame);
    // Taps what the screen between matches asks for; false when nothing needs a tap.
    bool AnswerScreens(GameSession& session);

    int m_matches;
    int m_played = 0;
    bool m_inMatch = false;  // a match has begun and its end is not yet answered
    int m_waitFrames = 0;    // a tap lands in the next frame: no second tap before the screen answered
    bool m_holding = false;
};

}  // namespace hs
