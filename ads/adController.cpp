/*
 * Hands video offers to the ad manager and reports them to the analytics log, each reached through
 * a static pointer tested first, so a missing one skips only its own step. The coin offer's event
 * is recorded when its pop-up opens, not when its video is requested. A successful video restarts
 * the timed flag, then runs a one-shot callback.
 */
#include "ads/adController.h"

#include "ads/AnalyticLogManager.h"
#include "ads/MyAdsManager.h"
#include "platform/core/ProcessState.h"
#include "progression/Items.h"
#include "screens/GUiManager.h"

namespace hs {

adController* adController::current = nullptr;

void adController::ResetStatics() { current = nullptr; }
HS_RESETS_WITH_SESSION(adController)

void adController::ShowIncentivizedAdForCoin() {
    if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(RewardKind::FreeCoins);
}

void adController::ShowIncentivizedAdForDoubleMass() {
    if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(RewardKind::BiggerStart);
    if (AnalyticLogManager::instance) AnalyticLogManager::instance->VideoForDoubleMassStart();
}

void adController::ShowIncentivizedAdForDoubleXP() {
    if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(RewardKind::DoubleExperience);
    if (AnalyticLogManager::instance) AnalyticLogManager::instance->VideoForXPbooster();
}

void adController::OnOPenEarndCoinPopUp() {
    if (MyAdsManager* ads = MyAdsManager::_instance) {
        const StoreKeys::IntKey key{ads->firstOpenFreeCoin, 0};
        ads->fistOpenVal = Items::Get(key);
        if (ads->fistOpenVal != 0) {
            ads->PlayCommonInsert();
        } else {
            ads->fistOpenVal = 1;
            Items::Set(key, 1);
        }
    }
    if (GUiManager::instance) GUiManager::instance->AfterEarnCoinWithVideo();
    if (AnalyticLogManager::instance) AnalyticLogManager::instance->VideoForCoin();
}

void adController::timeCheckStart(int delayTime) {
    timeCheck = false;
    // Drops a pending call first; otherwise an earlier wait could set the flag before the new
    // delay has passed.
    CancelInvoke("timeCheckActivate");
    Invoke("timeCheckActivate", static_cast<float>(delayTime), [this] { timeCheckActivate(); });
}

// The second delay goes 115, 230, 460 and so on; testing against half the maximum first keeps the
// multiplication from overflowing.
void adController::onIncentivizedAdSuccess() {
    timeCheckStart(afterIncentivizedDelay);
    // Doubles, and stays at the largest value it can hold.
    afterIncentivizedDelayForIncentivized =
        afterIncentivizedDelayForIncentivized > INT32_MAX / 2 ? INT32_MAX : afterIncentivizedDelayForIncentivized * 2;
    if (adSuccess) {
        // Moved out and cleared before the call, so it runs once and may install a new callback
        // that survives.
        std::function<void()> success = std::move(adSuccess);
        adSuccess = nullptr;
        success();
    }
}

}  // namespace hs
