#include "ads/MyAdsManager.h"

#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"

namespace hs {

MyAdsManager* MyAdsManager::_instance = nullptr;

MyAdsManager::~MyAdsManager() {
    if (_instance == this) _instance = nullptr;
}

void MyAdsManager::Awake() { _instance = this; }

void MyAdsManager::SetRewardAdsVideo(int adsTypeNum) {
    StoreKit* kit = StoreKit::current ? StoreKit::current : &m_fallbackKit;
    kit->showVideo(adsTypeNum, *this);
}

void MyAdsManager::PreLoadVideo() { Log::Write("预加载视频"); }

void MyAdsManager::onVideoComplete(int adTypeNum) {
    switch (adTypeNum) {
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
