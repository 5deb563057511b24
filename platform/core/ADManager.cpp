/*
 * Runs delayed actions on the kit's own clock and plays out scripted adverts. setTimeOut stores an
 * action with its due time, and Tick advances the clock and runs what is due. The scripted kit
 * answers within the call itself.
 */
#include "platform/core/ADManager.h"

#include "platform/core/ProcessState.h"

namespace hs {

ADManager* ADManager::_instance = nullptr;

void ADManager::ResetStatics() { _instance = nullptr; }
HS_RESETS_WITH_SESSION(ADManager)

ADManager::~ADManager() {
    if (_instance == this) _instance = nullptr;
}

void ADManager::setTimeOut(std::function<void()> action, float seconds) {
    m_pending.push_back({m_clock + static_cast<double>(seconds > 0.0f ? seconds : 0.0f), std::move(action)});
}

void ADManager::Tick(float seconds) {
    // With actions asked for at 2 s and then at 1 s, a single Tick of 3 s runs the 2 s one first.
    if (seconds > 0.0f) m_clock += static_cast<double>(seconds);
    // Due actions run in the order they were asked for; one may ask for more.
    for (size_t i = 0; i < m_pending.size();) {
        if (m_pending[i].due <= m_clock) {
            // The action leaves the list before it runs, since it may call setTimeOut and so move
            // the list's storage.
            std::function<void()> action = std::move(m_pending[i].action);
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
            if (action) action();
        } else {
            ++i;
        }
    }
}

void ScriptedKit::showVideo(int kind, ADCallback& callback) {
    ++videosRequested;
    callback.onVideoShow(kind);
    switch (nextVideo) {
        case Outcome::Complete:
            ++videosCompleted;
            callback.onVideoComplete(kind);
            break;
        case Outcome::Fail:
            ++videosFailed;
            callback.onVideoFailed(kind);
            break;
        case Outcome::Close:
            ++videosClosed;
            callback.onVideoClose(kind);
            break;
    }
}

void ScriptedKit::showInsert() {
    ++interstitialsRequested;
    // This reads ggtype, so a changed strategy counts only after getGGType has copied it over.
    if (ggtype != 0) ++interstitialsShown;
}

}  // namespace hs
