#pragma once
// The ad manager: asks the store kit for rewarded videos and grants what a
// completed video of each kind earns. It also holds the two switches many
// screens read: the strategy flag isAds_GG0 and the language number. For now
// it grants free coins, the bigger start, double experience and the revival;
// the cooldowns, boosters and strategies come with the ads.

#include <array>
#include <functional>
#include <string>

#include "ads/RewardKind.h"
#include "ads/TranslationTable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ADManager.h"
#include "platform/core/Graphic.h"
#include "platform/core/LocalClock.h"

namespace hs {

class MyAdsManager : public Behaviour, public ADCallback {
public:
    static MyAdsManager* _instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    // The strategy flags are settled in the creation step, before any
    // scene-start step reads them (the shop's tiles do, when they are filled).
    bool isAds_GG0 = false;   // strategy 0: no videos anywhere
    bool isAds_GG1 = false;   // strategy 1: interstitials at the fixed points only
    bool isAds_GG2 = false;   // strategy 2: interstitial after a declined double experience, 10 s apart
    bool isAds_GG3 = false;   // strategy 3: the same, 5 s apart
    bool isAds_GG4 = false;   // strategy 4: an interstitial every 30 s
    bool isCanPlayVideo = true;
    bool isCanshowInsert = false;
    SceneObject* certainStart_But = nullptr;  // the bigger-start video button
    SceneObject* doubleXP_But = nullptr;      // the double-experience video button
    SceneObject* freeCoin_But = nullptr;      // the free-coin video button
    UIText* freeCashTime_Text = nullptr;  // the free-coin cooldown, under its button
    SceneObject* moreVideoPop = nullptr;  // "+25" over the coins, for a second after free coins
    int32_t totalTime = 0;                // seconds left of the free-coin cooldown
    float scondTime = 0.0f;               // towards the next second of it
    SceneObject* quenbtn = nullptr;       // the game centre's daily gift, on the menu
    SceneObject* quenUI = nullptr;        // its pop-up
    static constexpr int32_t kFreeCoinCooldown = 120;
    std::string firstOpenFreeCoin = "FirstOpenFreeCoin";
    int32_t fistOpenVal = 0;
    int strategy = 1;  // the strategy value read at scene start
    int32_t languageType = 0; // 0 Chinese, 1 English, ... 7 Spanish, set by GetJudgeLanguageType
    // The translation table: one text per language (column = language
    // number), filled when the manager is made. Buttons take column 1 in
    // every language but Chinese, titles and captions the chosen column.
    using LanguageRow = std::array<std::string, 8>;
    LanguageRow lan_0, lan_1, lan_2, lan_3, lan_4, lan_5, lan_6, lan_7, lan_8, lan_9,
        lan_10, lan_11, lan_12, lan_13, lan_14, lan_15, lan_16, lan_17, lan_18, lan_19,
        lan_20, lan_21, lan_22, lan_23, lan_24, lan_25, lan_26, lan_27, lan_28, lan_29,
        lan_30, lan_31, lan_32, lan_33, lan_34, lan_35, lan_36, lan_37, lan_38, lan_39,
        lan_40, lan_41, lan_42, lan_43, lan_44, lan_45;
    static constexpr int kRowCount = 46;

    MyAdsManager();
    // Row `row` of the table (lan_0 ... lan_45); out of range, an empty row.
    const LanguageRow& Row(int row) const;
    // Row `row` in the chosen column.
    const std::string& Chosen(int row) const;
    // Row `row` in the English column, the one buttons take.
    const std::string& English(int row) const;
    // Sets the language number from its decimal text: exactly "0" to "7",
    // anything else English.
    void GetJudgeLanguageType(const std::string& langNum);
    // One of our own screens' captions in the language of the ad manager
    // there is (Chinese without one): the chosen column, or for a button the
    // English column in every language but Chinese.
    static std::string_view OwnText(OwnRow row, bool button = false);
    ~MyAdsManager() override;
    void Awake() override;
    void Start() override;

    void GetJudgmentNumberAds(const std::string& adsNum);
    void showInsertAdGG4();
    void MoreGames();
    void privacy();
    void ExitAds();
    // Quits on yes; no closes the question and plays on.
    void SureExitGame(bool s);
    void OnApplicationFocus(bool focused);
    void Update() override;
    void CountDown();
    Routine closeMoreVideoPop();
    void openQuenUi();
    void quenGameCenter();
    // The game centre's gift can be claimed today: the stored day is another.
    static bool GameCenterGiftOpen(int stored, const LocalDateTime& today);

    void SetRewardAdsVideo(RewardKind kind);
    void PreLoadVideo();
    void CommonInsertAds();
    // The common interstitial chance; the kit decides whether one shows.
    void PlayCommonInsert();

    void onVideoComplete(int adTypeNum) override;
    void onVideoFailed(int kind) override;
    void onVideoClose(int) override {}
    void onVideoShow(int) override {}

    void AddFreeCoins(const std::string& rewardName);
    void CertainLengthStart(const std::string& rewardName);
    void DoubleReward(const std::string& rewardName);
    void AddAudioTimes(const std::string& rewardName);
    void GetGhost(const std::string& rewardName);
    void GetGrow(const std::string& rewardName);
    void Resurgence(const std::string& rewardName);

private:
    void CheckGameCenterButton();
    void ClaimGameCenterGift();
    ADManager& Kit();
    void AddLookAudioTime();
    std::function<void()> m_showInsert;  // made on first use, reused
    int m_focusTicket = 0;
    ScriptedKit m_fallbackKit;  // answers when no kit is installed
};

}  // namespace hs
