#include "ads/MyAdsManager.h"

#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"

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

void MyAdsManager::SetRewardAdsVideo(RewardKind kind) {
    ADManager* kit = ADManager::_instance ? ADManager::_instance : &m_fallbackKit;
    kit->showVideo(RewardNumber(kind), *this);
}

void MyAdsManager::PreLoadVideo() { Log::Write("预加载视频"); }

void MyAdsManager::CommonInsertAds() { Log::Write("interstitial requested"); }

void MyAdsManager::PlayCommonInsert() {
    Log::Write(std::string("播放原生广告-***--") + (isCanshowInsert ? "True" : "False"));
    CommonInsertAds();
}

void MyAdsManager::onVideoComplete(int adTypeNum) {
    const std::optional<RewardKind> kind = RewardKindOf(adTypeNum);
    if (!kind) return;  // a number that names no reward grants nothing
    // What a reward grants and the watched-video total are saved together.
    Items::Batch batch;
    switch (*kind) {
        case RewardKind::FreeCoins:
            AddFreeCoins("免费蛇币");
            break;
        case RewardKind::BiggerStart:
            CertainLengthStart("更大的初始体积");
            break;
        case RewardKind::DoubleExperience:
            DoubleReward("双倍经验奖励");
            break;
        case RewardKind::Revival:
            Resurgence("复活奖励");
            break;
        case RewardKind::WatchedVideo:
            AddAudioTimes("视频累计奖励");
            break;
        case RewardKind::GhostBooster:
            GetGhost("幽灵道具奖励");
            break;
        case RewardKind::DoubleGrowBooster:
            GetGrow("2倍发育速度奖励");
            break;
    }
}

void MyAdsManager::onVideoFailed(int) {
    if (ADManager::_instance) ADManager::_instance->androidToast("暂时无广告请稍后再试");
}

void MyAdsManager::AddFreeCoins(const std::string& rewardName) {
    Log::Write("免费蛇币" + rewardName);
    Items::coinCountPlayerHas(Items::SaturatingAdd(Items::coinCountPlayerHas(), kFreeCoinsReward));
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

void MyAdsManager::AddAudioTimes(const std::string& rewardName) {
    Log::Write("视频累计奖励" + rewardName);
    AddLookAudioTime();
}

void MyAdsManager::GetGhost(const std::string& rewardName) {
    Log::Write("幽灵道具奖励" + rewardName);
    if (GUiManager* gui = GUiManager::instance) gui->GrantBoosterForVideo(true);
    AddLookAudioTime();
}

void MyAdsManager::GetGrow(const std::string& rewardName) {
    Log::Write("2倍发育速度奖励" + rewardName);
    if (GUiManager* gui = GUiManager::instance) gui->GrantBoosterForVideo(false);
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
    const int total = Items::SaturatingAdd(Items::Get(StoreKeys::lookAudioTimesSave), 1);
    if (SkinManager* shop = SkinManager::instance) shop->lookAudioTimes = total;
    Items::Set(StoreKeys::lookAudioTimesSave, total);
}

}  // namespace hs
