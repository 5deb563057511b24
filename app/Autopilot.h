#pragma once
// Steers the player's snake through the movement stick, as a thumb would,
// for headless runs and screenshots: it wanders in slow curves and turns
// back towards the middle when the border comes near.

#include "app/GameSession.h"

namespace hs {

class Autopilot {
public:
    // Called before every frame; queues the stick's pointer input.
    void BeforeFrame(GameSession& session, long long frame);

private:
    bool m_holding = false;
};

}  // namespace hs
