#pragma once
// The dim that darkens the field while a match ends. Between the last death
// (or the revival declined) and the statistics, the match manager waits a
// second with the HUD gone; this dim rises over that second to the one the
// statistics pop-up is laid over, so the pop-up opens on a screen already
// as dark as its own dim and the wait reads as the match closing, not as a
// hang. It only shows what the match manager's state says: it changes no
// game state. The scene sets its references (scene/MatchEndFade.cpp).

#include "platform/core/Behaviour.h"

namespace hs {

class UIImage;

class MatchEndFade : public Behaviour {
public:
    UIImage* dim = nullptr;    // full screen, hidden outside the end of a match
    float dimAlpha = 0.62f;    // where it rises to: the statistics pop-up's dim
    float riseSeconds = 0.4f;  // game time from clear to dimAlpha

    void Start() override;
    void Update() override;
    // Again at the moment of drawing: the statistics open (and the state
    // leaves GameOver) after the frame's scripts, and the two dims must
    // never show together.
    void BeforeDraw() override;

private:
    void Apply();
    bool m_ending = false;  // the match manager was in GameOver at the last look
    double m_since = 0.0;   // game time it was first seen there
};

}  // namespace hs
