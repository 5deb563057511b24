// The booster pop-up of the screens component: buying a booster for coins,
// getting one for a video up to three times a day per booster, and its
// buttons and counts. Using a booster in a match is in GUiManager.cpp.
//
// The day's video grants are counted from the store for today, whatever
// the program was started since: a restart gives no fresh videos the same
// day. The one stored day belongs to both counts; on a new day both start
// again from 0 together.

#include "ads/AnalyticLogManager.h"
#include "ads/MyAdsManager.h"
#include "platform/core/Button.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

void Write(UIText* t, const std::string& value) {
    if (t) t->text = value;
}
int Language() { return MyAdsManager::_instance ? MyAdsManager::_instance->languageType : 0; }
bool NoVideos() { return MyAdsManager::_instance && MyAdsManager::_instance->isAds_GG0; }

void SetInteractable(SceneObject* o, bool on) {
    if (Button* b = o ? o->GetComponent<Button>() : nullptr) b->interactable = on;
}

// The store's day as written, and one log line when it cannot be read.
std::optional<LocalDateTime> StoredDay(const std::string& key) {
    const std::string text = Items::Get(StoreKeys::TextKey{key, StoreKeys::signDataSave.defaultValue});
    std::optional<LocalDateTime> day = LocalClock::FromText(text);
    if (!day) Log::Warn("boosters: the stored day \"" + text.substr(0, 40) + "\" is not a date; it counts as another day");
    return day;
}

}  // namespace

bool GUiManager::IsSameDay(const LocalDateTime& t1, const LocalDateTime& t2) { return LocalClock::SameDay(t1, t2); }

void GUiManager::RollBoosterDayOver() {
    const std::optional<LocalDateTime> stored = StoredDay(signDataSave);
    if (stored) signData = *stored;
    if (stored && IsSameDay(*stored, today)) return;
    Items::Batch batch;  // the day and both counts together
    Items::Set(StoreKeys::TextKey{signDataSave, ""}, LocalClock::ToText(today));
    Items::Set(StoreKeys::IntKey{getTimes_GhostSave, 0}, 0);
    Items::Set(StoreKeys::IntKey{getTimes_GrowSave, 0}, 0);
    signData = today;
}

void GUiManager::SetBoostersBtn() {
    if (MyAdsManager* ads = MyAdsManager::_instance) ads->PlayCommonInsert();
    if (!NoVideos()) {
        if (loadResVideo) {
            if (MyAdsManager::_instance) MyAdsManager::_instance->PreLoadVideo();
        } else {
            loadResVideo = true;
        }
    }
    SetUpBooster(true);
    SetUpBooster(false);
}

void GUiManager::SetUpBooster(bool ghost) {
    const int stock = ghost ? Items::ghostBoosterYouHave() : Items::doubleGrowBoosterYouHave();
    SceneObject* buy = ghost ? ghostBuyBtn : growBuyBtn;
    SceneObject* video = ghost ? lookAudio_GhostBut : lookAudio_GrowBut;
    UIText* times = ghost ? lookAudioTimes_Ghost : lookAudioTimes_Grow;
    SceneObject* timesObject = times ? &times->Object() : nullptr;
    if (stock >= kBoosterStockLimit) {
        ShowIfSet(buy, false);
        ShowIfSet(video, false);
        ShowIfSet(timesObject, false);
        return;
    }
    ShowIfSet(buy, true);
    ShowIfSet(video, true);
    ShowIfSet(timesObject, true);
    int& getTime = ghost ? getTime_Ghost : getTime_Grow;
    const std::string& key = ghost ? getTimes_GhostSave : getTimes_GrowSave;
    DealOpenBoostersBuyPop(getTime, key, ghost ? lookAudio_BoosterDec : lookAudio_GrowDec, times);
    getTime = Items::Get(StoreKeys::IntKey{key, 0});  // today's grants, however often the game was started
    if (getTime > kBoosterVideosADay - 1) SetInteractable(video, false);
}

void GUiManager::DealOpenBoostersBuyPop(int, const std::string& getTimeSave, UIText* lookAudioDec,
                                        UIText* lookAudioLookTimes) {
    RollBoosterDayOver();
    const int a = Items::Get(StoreKeys::IntKey{getTimeSave, 0});
    const MyAdsManager* ads = MyAdsManager::_instance;
    const bool chinese = Language() == 0 || !ads;
    if (a < kBoosterVideosADay) {
        Write(lookAudioDec, chinese ? std::string("观看视频") : ads->English(28));
        // "剩余（" opens its own bracket; the other languages' word is followed by one.
        const std::string prefix = chinese ? std::string("剩余（") : ads->Chosen(29) + " (";
        Write(lookAudioLookTimes, prefix + std::to_string(a) + "/3)");
    } else {
        Write(lookAudioDec, chinese ? std::string("明天再来\n\t\t看吧！") : ads->Chosen(35));
        if (lookAudioLookTimes) lookAudioLookTimes->Object().SetActive(false);
    }
}

void GUiManager::BuyGhostBooster() { BuyBooster(true); }
void GUiManager::BuyDoubleGrowBooster() { BuyBooster(false); }

void GUiManager::BuyBooster(bool ghost) {
    if (Items::coinCountPlayerHas() < kBoosterPrice) {
        ShowIfSet(coinBuyPanel, true);
        return;
    }
    Items::Batch batch;  // the coins and the stock, all or nothing
    Items::coinCountPlayerHas(Items::coinCountPlayerHas() - kBoosterPrice);
    GetBoosterDeal(ghost);
}

void GUiManager::OnLookAudioGetGhost() {
    if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(RewardKind::GhostBooster);
}

void GUiManager::OnLookAudioGetGrow() {
    if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(RewardKind::DoubleGrowBooster);
}

void GUiManager::GetGhostDeal() { GetBoosterDeal(true); }
void GUiManager::GetGrowDeal() { GetBoosterDeal(false); }

void GUiManager::GetBoosterDeal(bool ghost) {
    if (ghost)
        Items::ghostBoosterYouHave(Items::SaturatingAdd(Items::ghostBoosterYouHave(), 1));
    else
        Items::doubleGrowBoosterYouHave(Items::SaturatingAdd(Items::doubleGrowBoosterYouHave(), 1));
    const int stock = ghost ? Items::ghostBoosterYouHave() : Items::doubleGrowBoosterYouHave();
    Write(ghost ? ghostBoosterCountTxtInMain : growBoosterCountTxtInMain, std::to_string(stock));
    Write(ghost ? ghostBoosterCountTxtInPopUp : growBoosterCountTxtInpoUp, std::to_string(stock));
    if (AnalyticLogManager* a = AnalyticLogManager::instance) ghost ? a->GhostBoosterBuy() : a->GrowBoosterBuy();
    SetBoostersBtn();
}

void GUiManager::GrantBoosterForVideo(bool ghost) {
    // Today's count and the booster together: a grant is all or nothing.
    Items::Batch batch;
    RollBoosterDayOver();
    int& getTime = ghost ? getTime_Ghost : getTime_Grow;
    const std::string& key = ghost ? getTimes_GhostSave : getTimes_GrowSave;
    getTime = Items::SaturatingAdd(Items::Get(StoreKeys::IntKey{key, 0}), 1);
    Items::Set(StoreKeys::IntKey{key, 0}, getTime);
    GetBoosterDeal(ghost);
    DealOpenBoostersBuyPop(getTime, key, ghost ? lookAudio_BoosterDec : lookAudio_GrowDec,
                           ghost ? lookAudioTimes_Ghost : lookAudioTimes_Grow);
    if (getTime >= kBoosterVideosADay) SetInteractable(ghost ? lookAudio_GhostBut : lookAudio_GrowBut, false);
}

void GUiManager::OpenBoostersPopUp() {
    ShowIfSet(boostersPopUp, true);
    Write(ghostBoosterCountTxtInPopUp, std::to_string(Items::ghostBoosterYouHave()));
    Write(growBoosterCountTxtInpoUp, std::to_string(Items::doubleGrowBoosterYouHave()));
}

void GUiManager::CloseBoostersPopUp() { ShowIfSet(boostersPopUp, false); }

}  // namespace hs
