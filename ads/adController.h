#pragma once
// The ad timing controller the video offers' buttons are bound to: it asks
// the ad manager for the videos of free coins, a bigger start and double
// experience, records their analytics events, and opens the coin pop-up,
// asking for an interstitial on every opening but the very first. It also
// carries timing fields that no decision of the game reads.

#include <climits>
#include <functional>

#include "platform/core/Behaviour.h"

namespace hs {

class adController : public Behaviour {
public:
    static adController* current;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    int32_t startGameDelayTime = 50;
    int32_t ad2adDelayTime = 115;
    int32_t afterIncentivizedDelay = 115;
    int32_t afterIncentivizedDelayForIncentivized = 115;
    int32_t gameStartCounter = 0;
    bool timeCheck = false;
    bool timeCheckForIncentivized = true;
    bool showAds = true;
    std::function<void()> adSuccess;

    ~adController() override {
        if (current == this) current = nullptr;
    }
    void Awake() override { current = this; }

    void ShowIncentivizedAdForCoin();
    void ShowIncentivizedAdForDoubleMass();
    void ShowIncentivizedAdForDoubleXP();
    void OnOPenEarndCoinPopUp();

    void showAd() {}
    void onGameStart() {}
    void fetchIncentivizedAd() {}
    void ShowIncentivizedAd() {}
    void timeCheckStart(int delayTime);
    void timeCheckActivate() { timeCheck = true; }
    void timeCheckStartForIncentivized(int) { timeCheckForIncentivized = true; }
    void timeCheckActivateForIncentivized() { timeCheckForIncentivized = true; }
    void onIncentivizedAdSuccess();
};

}  // namespace hs
