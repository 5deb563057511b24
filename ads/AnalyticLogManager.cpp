/*
 * Turns moments of play into named analytics events and keeps two small records on the device: the
 * launch count and the best score. Every event passes through Send, which drops it when no
 * analytics service is present. The events hold no state, except that the first opening of the
 * skin panel is remembered in the stored items so that it is reported once.
 */
#include "ads/AnalyticLogManager.h"

#include "ads/MyAdsManager.h"
#include "platform/core/Analytics.h"
#include "progression/Items.h"
#include "platform/core/ProcessState.h"

#include <string>

namespace hs {

AnalyticLogManager* AnalyticLogManager::instance = nullptr;

void AnalyticLogManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(AnalyticLogManager)

namespace {
// The default value of 1 makes an event a plain count; scores, times and kills pass their own
// number.
void Send(std::string_view name, float value = 1.0f) {
    if (Analytics::current) Analytics::current->DesignEvent(name, value);
}
}  // namespace

void AnalyticLogManager::Start() { Send("SessionCount"); }

void AnalyticLogManager::ClassicModeStartCount() { Send("ClassicMode:StartTime"); }
void AnalyticLogManager::ClassicModeRewardedStartCount() { Send("ClassicMode:RewardedStartTime"); }
void AnalyticLogManager::GhostBoosterUse() { Send("Purchase:InGameItem:GhostBoosterUse"); }
void AnalyticLogManager::GrowBoosterUse() { Send("Purchase:InGameItem:GrowBoosterUse"); }
void AnalyticLogManager::GhostBoosterBuy() { Send("Purchase:InGameItem:GhostBoosterBuy"); }
void AnalyticLogManager::GrowBoosterBuy() { Send("Purchase:InGameItem:GrowBoosterBuy"); }
void AnalyticLogManager::ClassicScore(int score) { Send("ClassicMode:Score", static_cast<float>(score)); }
void AnalyticLogManager::ClassicSurviveTime(int t) { Send("ClassicMode:SurviveTime", static_cast<float>(t)); }
void AnalyticLogManager::ClassicKillCount(int n) { Send("ClassicMode:KillCount", static_cast<float>(n)); }
// The level is part of the name, so each level is counted as its own event: level 7 sends
// "ReachedLevels:7".
void AnalyticLogManager::UserLevels(int level) { Send("ReachedLevels:" + std::to_string(level)); }
void AnalyticLogManager::UnlockVeteranSkin(int id) {
    Send("Purchase:InGameItem:TotalUnlockedVeteranSkinCount");
    Send("Purchase:InGameItem:UnlockedVeteranSkinsIDs:" + std::to_string(id));
}

void AnalyticLogManager::VideoRequestTotal() { Send("Rewards:VideoRequestTotal"); }
// Each video offer reports its own event and then the shared total, so the total covers all three
// offers.
void AnalyticLogManager::VideoForCoin() {
    Send("Rewards:VideoForCoin");
    VideoRequestTotal();
}
void AnalyticLogManager::VideoForXPbooster() {
    Send("Rewards:VideoForXPbooster");
    VideoRequestTotal();
}
void AnalyticLogManager::VideoForDoubleMassStart() {
    Send("Rewards:VideoForDoubleMassStart");
    VideoRequestTotal();
}

void AnalyticLogManager::ShowCoinPanel() { Send("PanelShowCount:ShowCoinPanelFromIcon"); }

// Works without the ads manager too: the panel events are sent either way.
void AnalyticLogManager::ShowSkinsPanel() {
    if (MyAdsManager* ads = MyAdsManager::_instance) {
        ads->PlayCommonInsert();
        if (!ads->isAds_GG0) ads->PreLoadVideo();
    }
    SkinsPanelShownEvents();
}

void AnalyticLogManager::SkinsPanelShownEvents() {
    Send("PanelShowCount:ShowSkinPanelFromIcon");
    if (Items::Get(StoreKeys::firstSkinPanelOpen) == 0) {
        Items::Set(StoreKeys::firstSkinPanelOpen, 1);
        Send("PanelShowCount:FirstShowSkinPanelCount");
    }
}

GameServicesController* GameServicesController::instance = nullptr;

void GameServicesController::ResetStatics() { instance = nullptr; }
HS_RESETS_WITH_SESSION(GameServicesController)

void GameServicesController::Start() {
    // The saturating add keeps a count at the top of the int range from wrapping to a negative
    // number.
    openCount = Items::SaturatingAdd(Items::Get(StoreKeys::gameOpenCount), 1);
    Items::Set(StoreKeys::gameOpenCount, openCount);  // saved at once, as every other value
}

void GameServicesController::PostScoreToLeaderboard(int score) {
    // An equal score writes nothing; only a higher one replaces the stored best.
    if (score > Items::bestScore()) Items::bestScore(score);
}

void AnalyticLogManager::UnlockPremiumSkin(int id) {
    Send("Purchase:InGameItem:TotalUnlockedPremiumSkinCount");
    Send("Purchase:InGameItem:UnlockedPremiumSkinsIDs:" + std::to_string(id));
}

}  // namespace hs
