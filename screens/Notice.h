#pragma once
// A short notice over every screen: one line in a dark pill near the bottom
// of the screen that stays a few seconds, fades out and goes. It counts real
// time and runs while the game is paused, so a notice of the store kit over
// its own advert fades like any other.
// It tells the player that something asked for did not happen (the browser
// that would not open); whoever has news calls Show, and a newer notice
// takes the place of the one still showing. The scene sets its references
// (scene/Notice.cpp); between notices it costs nothing a frame.

#include <string>

#include "platform/core/Behaviour.h"

namespace hs {

class CanvasGroup;
class SceneObject;
class UIText;

class Notice : public Behaviour {
public:
    SceneObject* panel = nullptr;  // the pill, hidden between notices
    UIText* label = nullptr;
    CanvasGroup* group = nullptr;  // fades the pill and its text together
    float showSeconds = 2.5f;      // from Show to gone
    float fadeSeconds = 0.3f;      // the last part of it, fading out

    Notice() { runsWhilePaused = true; }
    void Awake() override;
    void Update() override;

    // Shows `text` from now for showSeconds, in place of any notice showing.
    void Show(std::string text);
    bool Showing() const;

private:
    void Hide();
    double m_shownAt = 0.0;  // Time::unscaledTime
};

}  // namespace hs
