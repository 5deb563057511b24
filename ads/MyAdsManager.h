#pragma once
// The ad manager: asks the store kit for rewarded videos and grants what a
// completed video of each kind earns. It also holds the two switches many
// screens read: the strategy flag isAds_GG0 and the language number. For now
// it grants the revival; the other rewards come with the ads.

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/StoreKit.h"

namespace hs {

class MyAdsManager : public Behaviour, public ADCallback {
public:
    static MyAdsManager* _instance;

    bool isAds_GG0 = false;   // strategy 0: no videos anywhere
    int32_t languageType = 0; // 0 Chinese, 1 English, ... 7 Spanish
    // The default-name row of the translation table, one text per language.
    std::array<std::string, 8> lan_36{"小角蛇", "Little Horn", "Рожок", "Petite Corne", "Hörnchen", "قرن صغير", "Tanduk Kecil", "Cuernito"};

    ~MyAdsManager() override;
    void Awake() override;

    void SetRewardAdsVideo(int adsTypeNum);
    void PreLoadVideo();

    void onVideoComplete(int adTypeNum) override;
    void onVideoFailed(int kind) override;
    void onVideoClose(int) override {}
    void onVideoShow(int) override {}

    void Resurgence(const std::string& rewardName);

private:
    void AddLookAudioTime();
    InstantStoreKit m_fallbackKit;
};

}  // namespace hs
