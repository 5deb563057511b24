#pragma once
// Owns every screen drawn over the field: the launch overlay, the main menu,
// the in-match HUD, the end-of-match statistics and the pop-ups that show
// progression (the double-experience offer, the flying experience label, the
// level-reached pop-up, the skin preview, the earned-coin pop-up). The scene
// sets every reference; the match, the profile and the experience system
// write through it.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Graphic.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/LocalClock.h"
#include "platform/core/ParticleSystem.h"
#include "progression/Skin.h"

namespace hs {

class Notice;

class GUiManager : public Behaviour {
public:
    static GUiManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    // Launch overlay.
    SceneObject* loadingPanel = nullptr;
    SceneObject* healthHit = nullptr;
    UIText* logoTxt = nullptr;
    // Main menu.
    SceneObject* mainMenuPanel = nullptr;
    UIImage* logo_1 = nullptr;
    UIImage* logo_2 = nullptr;
    std::vector<SpritePtr> logoArr;  // 0: the Chinese logo, 1: every other language
    UIText* higheScoreEndGameTxt = nullptr;
    UIText* ghostBoosterCountTxtInMain = nullptr;
    UIText* growBoosterCountTxtInMain = nullptr;
    UIImage* kafaUI = nullptr;
    UIImage* govdeUI = nullptr;
    UIImage* boynuz1UI = nullptr;
    UIImage* boynuz2UI = nullptr;
    UIImage* kuyrukUI = nullptr;
    std::vector<UIImage*> moreGovdeUI;  // the preview's other body segments, which wear the skin too
    SceneObject* videoButton = nullptr;
    // Coin display.
    SceneObject* coinInterface = nullptr;
    UIText* coinCountTxt = nullptr;
    // Experience bar of the main menu.
    UIText* currentInterXpText = nullptr;
    UIText* nextXpLevelText = nullptr;
    UIText* currentXpLevelText = nullptr;
    UIImage* currentInterXpProgresImage = nullptr;
    // In-match HUD.
    SceneObject* InGameMenuPanel = nullptr;
    UIText* scoreInGameTxt = nullptr;
    UIText* maxScoreInGameTxt = nullptr;
    UIText* ghostBoosterCountTxtInGame = nullptr;
    UIText* growBoosterCountTxtInGame = nullptr;
    UIText* lengthTxt = nullptr;    // before the length
    UIText* scoreTxt = nullptr;     // before the best length of the match
    UIText* ghostGameTxt = nullptr; // under the booster buttons
    UIText* growGameTxt = nullptr;
    UIImage* ghostBoosterTimeImage = nullptr;
    UIImage* growBoosterTimeImage = nullptr;
    // Revive pop-up labels.
    UIText* resurgenceTitle = nullptr;
    UIText* dec_1 = nullptr;
    UIText* dec_2 = nullptr;
    UIText* resurgrnceTxt = nullptr;
    UIText* cancelResurTxt = nullptr;
    // End-of-match statistics.
    SceneObject* statisticsPopUp = nullptr;
    UIText* eatenMass = nullptr;
    UIText* eatenEnemy = nullptr;
    UIText* survivalTime = nullptr;
    UIText* yourScore = nullptr;
    SceneObject* statisticsCloseButton = nullptr;  // shown once the offer is answered
    // Double-experience offer.
    SceneObject* doubleXpPopup = nullptr;
    UIText* earnedXPTxtOnDoublePopup = nullptr;
    UIText* yesDoubleXpTxt = nullptr;
    UIText* noDoubleXpTxt = nullptr;
    UIText* youGetTxt = nullptr;  // before the experience earned
    // The flying experience label.
    SceneObject* earnedXpAnimGo = nullptr;
    UIText* earnedXpAnimText = nullptr;
    // Level-reached pop-up.
    SceneObject* popUpxpLevelReached = nullptr;
    SceneObject* xpLevelStarImage = nullptr;
    UIImage* earnedSkinImage = nullptr;
    UIImage* newxtXpSkinImage = nullptr;
    SceneObject* nextSkinGos = nullptr;
    SceneObject* closeBtnLevelReached = nullptr;
    UIText* reachedXpLevelText = nullptr;
    UIText* unLockSkinTitle = nullptr;  // the card's title
    UIText* rewardTxt = nullptr;        // before the coins the level pays
    UIText* rewordForNewXpLevelText = nullptr;
    UIText* nextXPSkinText = nullptr;
    std::vector<UIImage*> newSkinProgresImages;  // five pips
    Color newSkinProgresActiveColor = Color::Hex(0xF6C343);
    Color newSkinProgresPassiveColor = Color{1.0f, 1.0f, 1.0f, 0.18f};
    ParticleSystem* coinParticleNewXpLevel = nullptr;
    // The booster pop-up.
    SceneObject* boostersPopUp = nullptr;
    UIText* ghostBoosterCountTxtInPopUp = nullptr;
    UIText* growBoosterCountTxtInpoUp = nullptr;
    SceneObject* ghostBuyBtn = nullptr;
    SceneObject* growBuyBtn = nullptr;
    SceneObject* lookAudio_GhostBut = nullptr;
    SceneObject* lookAudio_GrowBut = nullptr;
    UIText* lookAudio_BoosterDec = nullptr;
    UIText* lookAudio_GrowDec = nullptr;
    UIText* lookAudioTimes_Ghost = nullptr;
    UIText* lookAudioTimes_Grow = nullptr;
    int getTime_Ghost = 0;  // today's video grants of each booster, from the store
    int getTime_Grow = 0;
    std::string getTimes_GhostSave = "GetTimes_GhostSave";
    std::string getTimes_GrowSave = "GetTimes_GrowSave";
    std::string signDataSave = "SignDataSave";
    LocalDateTime today;     // taken when the screens component is made
    LocalDateTime signData;  // the day last read from the store
    bool loadResVideo = false;
    UIText* title = nullptr;
    UIText* ghostTitle = nullptr;
    UIText* addSpeedTitle = nullptr;
    UIText* ghostDec = nullptr;
    UIText* addSpeedDec = nullptr;
    UIText* ghostPriceTxt = nullptr;
    UIText* growPriceTxt = nullptr;
    UIText* boostersCloseTxt = nullptr;
    static constexpr int kBoosterPrice = 50;
    static constexpr int kBoosterStockLimit = 3;  // the pop-up sells and grants below it
    static constexpr int kBoosterVideosADay = 3;
    // The skin panel.
    UIText* skinTitle = nullptr;
    UIText* buyUnLockTxt = nullptr;  // over the premium grid
    UIText* upUnLockTxt = nullptr;   // over the veteran grid
    // The coin panel.
    UIText* coinTitle = nullptr;
    UIText* coinPanelDecTxt = nullptr;
    UIText* freeHitTxt = nullptr;
    UIText* coinPanelCloseTxt = nullptr;
    // The free coins' "+25" and the game centre's gift.
    UIText* moreVideoPopTxt = nullptr;
    UIText* quenTitleTxt = nullptr;
    UIText* quenDecTxt = nullptr;
    UIText* quenClaimTxt = nullptr;
    UIText* quenCloseTxt = nullptr;
    // The free-coin offer (the earned-coin pop-up): 25 more coins for a video.
    SceneObject* earndCoinPopUp = nullptr;
    ParticleSystem* coinParticleEarndVideo = nullptr;
    SceneObject* coinBuyPanel = nullptr;
    std::vector<UIText*> moreCoinTxts;  // the coins shown on the skin panel and the coin panel, beside coinCountTxt
    // The short notice over every screen, and its line.
    Notice* notice = nullptr;
    UIText* noticeTxt = nullptr;

    // The fixed captions of the screens, kept so that a change of language can
    // re-text every word a player sees. Grouped by screen, as above.
    // Launch overlay.
    UIText* launchTitleTxt = nullptr;  // the game's name; the loading line under it is logoTxt
    UIText* healthHitTxt = nullptr;  // the start-up notice on healthHit
    // Main menu.
    UIText* menuTitleTxt = nullptr;  // the game's name under the logo
    UIText* bestScoreTxt = nullptr;
    UIText* playTxt = nullptr;
    UIText* skinTxt = nullptr;
    UIText* boosterTxt = nullptr;
    UIText* freeGoldTxt = nullptr;
    UIText* moreLargeTxt = nullptr;
    UIText* namePlaceholderTxt = nullptr;
    UIText* xpSlashTxt = nullptr;  // between the experience held and needed
    // End-of-match statistics.
    UIText* dataAllTxt = nullptr;
    UIText* yourScoreTxt = nullptr;
    UIText* eatWeightTxt = nullptr;
    UIText* eatEnemyTxt = nullptr;
    UIText* lifeTimeTxt = nullptr;
    UIText* statisticsCloseTxt = nullptr;
    // Double-experience offer.
    UIText* doubleXPTxt = nullptr;
    UIText* sureTxt = nullptr;
    // Level-reached pop-up.
    UIText* getNewLevTxt = nullptr;
    UIText* unLockSkinDec = nullptr;  // says a skin was unlocked; shown with the earned skin's picture
    UIText* rewardPlusTxt = nullptr;
    UIText* nextSkinTxt = nullptr;
    UIText* nextSkinLevelSuffixTxt = nullptr;
    UIText* levelReachedCloseTxt = nullptr;
    // The free-coin offer.
    UIText* sureFreeGoidTxt = nullptr;  // the title
    UIText* sureDec = nullptr;          // asks whether the player wants the coins
    UIText* cancelTxt = nullptr;        // closes it
    UIText* earnedCoinAmountTxt = nullptr;
    UIText* sureFreeTxt = nullptr;      // watches the video for them

    // The language data document, empty until AndroidLoadJSON reads it.
    JsonDocument json;

    std::string socialPageAddress;  // a setting of the build
    float levelRewardCoins = 50;

    GUiManager() = default;
    ~GUiManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetStartGameUI();
    void SetEndGameUI();
    void SetVideoButton(bool isOpen);
    // Opens the social page; says so in a notice when no browser takes it.
    void OpenFace();
    // The notice that no browser opened a page (the social page, the house advert's).
    void NoBrowserNotice();
    void CloseLoadingPanel();
    void CloseLoadingPanel1();

    void SetDoubleXpPopUp(bool open, int earnedXP);
    Routine PlayEarnedXPAnim(std::string earnedXP);
    void ShowXpLevelReachedPopUp(int reachedXpLevel, bool withNewSkin);
    void PlayCoinParticle();
    void SetSkinButtonUI(const Skin& skin);
    void AfterEarnCoinWithVideo();
    // The statistics pop-up's close control.
    void CloseStatistics();
    // The two booster buttons of the HUD.
    void UseGhostBooster();
    void UseDoubleGrowBooster();
    void CloseLevelReached();

    // Writes every caption of the screens for the current language; with
    // Chinese, the scene's own captions stay.
    void ChangeText();
    // The labels ChangeText writes: the captions whose words change with the language.
    std::vector<UIText*> Captions() const;
    // Reads the language data into `json`: the profile folder's copy, made
    // from the packaged one on first use; and prints one cell of it.
    void AndroidLoadJSON();
    void ReadJson();

    // The booster pop-up.
    void SetBoostersBtn();
    void BuyGhostBooster();
    void BuyDoubleGrowBooster();
    void OnLookAudioGetGhost();
    void OnLookAudioGetGrow();
    void GetGhostDeal();
    void GetGrowDeal();
    void DealOpenBoostersBuyPop(int getTime, const std::string& getTimeSave, UIText* lookAudioDec,
                                UIText* lookAudioLookTimes);
    static bool IsSameDay(const LocalDateTime& t1, const LocalDateTime& t2);
    // A completed booster video of kind 5 (ghost) or 6: today's count, the
    // booster, the offer's texts, the button once the day's videos are used.
    void GrantBoosterForVideo(bool ghost);
    void OpenBoostersPopUp();
    void CloseBoostersPopUp();

    // " 经验" for Chinese, the experience row of the chosen language otherwise.
    static std::string ExperienceSuffix();

    // What the match, the snakes and the profile write into the screens;
    // each does nothing while its label or bar is missing.
    void ShowScore(int length);             // the HUD's length of the human's snake
    void ShowBestInMatch(int length);       // the HUD's best length of this match
    void ShowGhostBoosterTime(float fill);  // the share of the running booster left
    void ShowGrowBoosterTime(float fill);
    void ShowMatchScore(int best);          // the statistics' score of the match
    void ShowBestScore(int best);           // the main menu's best score
    void ShowCoins(int coins);              // the coin counter

private:
    void UseBooster(bool ghost);
    void SetUpBooster(bool ghost);
    void BuyBooster(bool ghost);
    void GetBoosterDeal(bool ghost);
    // The day the stored counts belong to is today, or both counts start again from 0 for today.
    void RollBoosterDayOver();
    void WriteBoosterCounts();
    void ApplyLanguage();
    int m_textedLanguage = 0;  // the language ChangeText last said it took
};

// Hides the launch overlay it sits on two seconds after the scene starts.
class loadingEnable : public Behaviour {
public:
    void Start() override;
    void dispear();
};

}  // namespace hs
