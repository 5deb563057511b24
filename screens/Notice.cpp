/*
 * Runs a notice from one start time: Show stamps it and turns updating on, Update derives the fade
 * from it, and Hide turns updating off again.
 */
#include "screens/Notice.h"

#include <algorithm>

#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace hs {

void Notice::Awake() { Hide(); }

void Notice::Show(std::string text) {
    if (label) label->text = std::move(text);
    m_shownAt = Time::unscaledTime;
    if (group) group->alpha = 1.0f;
    if (panel) panel->SetActive(true);
    SetUpdating(true);
}

bool Notice::Showing() const { return panel && panel->ActiveSelf(); }

void Notice::Update() {
    const float shown = static_cast<float>(Time::unscaledTime - m_shownAt);
    if (shown >= showSeconds) {
        Hide();
        return;
    }
    // With the default times, alpha holds at 1 until 2.2 seconds; at 2.35, 0.15 left of 0.3 gives
    // 0.5.
    const float left = showSeconds - shown;
    if (group) group->alpha = fadeSeconds > 0.0f ? std::clamp(left / fadeSeconds, 0.0f, 1.0f) : 1.0f;
}

void Notice::Hide() {
    if (panel) panel->SetActive(false);
    SetUpdating(false);
}

}  // namespace hs
