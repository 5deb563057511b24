#include "ads/MyAdsManager.h"

#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"
#include "progression/XpManager.h"

namespace hs {

MyAdsManager* MyAdsManager::_instance = nullptr;

void MyAdsManager::ResetStatics() {
    _instance = nullptr;
}
HS_RESETS_WITH_SESSION(MyAdsManager)

MyAdsManager::~MyAdsManager() {
    if (_instance == this) _instance = nullptr;
}

void MyAdsManager::Awake() { _instance = this; }

void MyAdsManager::SetRewardAdsVideo(int adsTypeNum) {
    StoreKit* kit = StoreKit::current ? StoreKit::current : &m_fallbackKit;
    kit->showVideo(adsTypeNum, *this);
}

void MyAdsManager::PreLoadVideo() { Log::Write("预加载视频"); }

void MyAdsManager::CommonInsertAds() { Log::Write("interstitial requested"); }

void MyAdsManager::onVideoComplete(int adTypeNum) {
    switch (adTypeNum) {
        case 1:
            AddFreeCoins("免费蛇币");
            break;
        case 2:
            CertainLengthStart("更大的初始体积");
            break;
        case 3:
            DoubleReward("双倍经验奖励");
            break;
        case 7:
            Resurgence("复活奖励");
            break;
        default:
            break;  // the other rewards arrive with the ads
    }
}

void MyAdsManager::onVideoFailed(int) {
    if (StoreKit::current) StoreKit::current->androidToast("暂时无广告请稍后再试");
}

void MyAdsManager::AddFreeCoins(const std::string& rewardName) {
    Log::Write("免费蛇币" + rewardName);
    Items::coinCountPlayerHas(Items::coinCountPlayerHas() + 25);
    AddLookAudioTime();
}

void MyAdsManager::CertainLengthStart(const std::string& rewardName) {
    Log::Write("一定长度开始游戏" + rewardName);
    if (GameManager* gm = GameManager::instance) {
        gm->StartGame(true);
        gm->isCanResurgence = true;
    }
    AddLookAudioTime();
}

void MyAdsManager::DoubleReward(const std::string& rewardName) {
    Log::Write("双倍经验奖励" + rewardName);
    if (XpManager::instance) XpManager::instance->CalculateXPlevel(true);
    AddLookAudioTime();
}

void MyAdsManager::Resurgence(const std::string& rewardName) {
    Log::Write("复活奖励" + rewardName);
    if (GameManager* gm = GameManager::instance) {
        gm->Resurgence(true);
        gm->isCanResurgence = false;
        if (gm->resurgencePopUp) gm->resurgencePopUp->SetActive(false);
    }
    AddLookAudioTime();
}

void MyAdsManager::AddLookAudioTime() {
    Items::Set(StoreKeys::lookAudioTimesSave, Items::Get(StoreKeys::lookAudioTimesSave) + 1);
}

}  // namespace hs
