/*
 * Moves the game between its loading, menu and match screens by toggling panels, and writes
 * stocks, scores and rewards into their labels. Awake publishes the instance and starts a timed
 * chain that ends the loading screen, Start fills the menu, and SetStartGameUI and SetEndGameUI
 * swap menu and match around each game. Booster stocks, coins and the best score are held by
 * Items; the labels are copies that must be rewritten after a change. Panels and labels may be
 * unset, and the helpers that write them then do nothing.
 */
#include "screens/GUiManager.h"

#include "ads/MyAdsManager.h"
#include "match/GameManager.h"
#include "platform/core/Browser.h"
#include "platform/core/ProcessState.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/Notice.h"

namespace hs {

GUiManager* GUiManager::instance = nullptr;

void GUiManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(GUiManager)

namespace {
void Write(UIText* t, const std::string& value) {
    if (t) t->text = value;
}
// A scene without a skin manager counts as having skins on, so the coin display stays visible.
bool SkinsOn() { return !SkinManager::instance || SkinManager::instance->useSkinManager; }
// No ad manager reads as language 0, the same as Chinese.
int Language() { return MyAdsManager::_instance ? MyAdsManager::_instance->languageType : 0; }
}  // namespace

GUiManager::~GUiManager() {
    // A newer manager may already have taken the static in its Awake, and destroying the older one
    // must not clear it.
    if (instance == this) instance = nullptr;
}

void GUiManager::Awake() {
    instance = this;
    today = LocalClock::Now();
    ShowIfSet(loadingPanel, true);
    // First link of the chain: after 2 seconds CloseLoadingPanel hides healthHit, and 3 seconds
    // later, at 5 in all, CloseLoadingPanel1 hides the loading panel.
    Invoke("CloseLoadingPanel", 2.0f, [this] { CloseLoadingPanel(); });
}

void GUiManager::CloseLoadingPanel() {
    ShowIfSet(healthHit, false);
    // Switched on again in case it was hidden during the first stage, so the second stage always
    // has its panel.
    ShowIfSet(loadingPanel, true);
    Invoke("CloseLoadingPanel1", 3.0f, [this] { CloseLoadingPanel1(); });
}

void GUiManager::CloseLoadingPanel1() { ShowIfSet(loadingPanel, false); }

// Covers the menu and pop-up labels only. The match labels are written by SetStartGameUI and
// UseBooster.
void GUiManager::WriteBoosterCounts() {
    const std::string grow = std::to_string(Items::doubleGrowBoosterYouHave());
    const std::string ghost = std::to_string(Items::ghostBoosterYouHave());
    Write(growBoosterCountTxtInpoUp, grow);
    Write(growBoosterCountTxtInMain, grow);
    Write(ghostBoosterCountTxtInPopUp, ghost);
    Write(ghostBoosterCountTxtInMain, ghost);
}

void GUiManager::Start() {
    SetBoostersBtn();
    WriteBoosterCounts();
    ShowIfSet(earndCoinPopUp, false);
    ShowIfSet(doubleXpPopup, false);
    ShowIfSet(statisticsPopUp, false);
    Write(higheScoreEndGameTxt, std::to_string(Items::bestScore()));
    ShowIfSet(mainMenuPanel, true);
    ShowIfSet(coinInterface, SkinsOn());
    // The inner call reads the count and the outer overload stores the same number back, so no
    // coins are added.
    Items::coinCountPlayerHas(Items::coinCountPlayerHas());  // fills the coin counter
    ShowIfSet(InGameMenuPanel, false);
    ApplyLanguage();
}

void GUiManager::Update() {
    if (MyAdsManager::_instance && MyAdsManager::_instance->isAds_GG0) {
        // No videos under this strategy, whatever else shows them.
        ShowIfSet(lookAudio_GhostBut, false);
        ShowIfSet(lookAudio_GrowBut, false);
        if (lookAudioTimes_Ghost) ShowIfSet(&lookAudioTimes_Ghost->Object(), false);
        if (lookAudioTimes_Grow) ShowIfSet(&lookAudioTimes_Grow->Object(), false);
    }
    ApplyLanguage();
    // The statistics can be closed once the experience offer is answered.
    if (statisticsCloseButton) statisticsCloseButton->SetActive(!doubleXpPopup || !doubleXpPopup->ActiveSelf());
}

// Copies the stocks into the match labels and empties both timer bars, so a booster left running
// in the last match leaves no fill behind. The game state isn't changed here, unlike in
// SetEndGameUI.
void GUiManager::SetStartGameUI() {
    Write(growBoosterCountTxtInGame, std::to_string(Items::doubleGrowBoosterYouHave()));
    Write(ghostBoosterCountTxtInGame, std::to_string(Items::ghostBoosterYouHave()));
    if (growBoosterTimeImage) growBoosterTimeImage->fillAmount = 0.0f;
    if (ghostBoosterTimeImage) ghostBoosterTimeImage->fillAmount = 0.0f;
    ShowIfSet(coinInterface, false);
    ShowIfSet(mainMenuPanel, false);
    ShowIfSet(InGameMenuPanel, true);
}

void GUiManager::SetEndGameUI() {
    // From here on UseBooster refuses, as it needs the InGame state.
    if (GameManager::instance) GameManager::instance->gameState = GameState::MainMenu;
    // Boosters spent in the match were written only to the match labels, so the menu and pop-up
    // labels catch up here.
    WriteBoosterCounts();
    ShowIfSet(coinInterface, SkinsOn());
    ShowIfSet(mainMenuPanel, true);
    ShowIfSet(InGameMenuPanel, false);
}

void GUiManager::SetVideoButton(bool isOpen) { ShowIfSet(videoButton, isOpen); }

void GUiManager::OpenFace() {
    if (Browser::Open(socialPageAddress)) return;
    NoBrowserNotice();
}

void GUiManager::NoBrowserNotice() {
    if (notice) notice->Show(std::string(MyAdsManager::OwnText(OwnRow::BrowserFailed)));
}

std::string GUiManager::ExperienceSuffix() {
    const MyAdsManager* ads = MyAdsManager::_instance;
    int lang = Language();
    if (lang == 0 || !ads) return " 经验";
    // The number and the word apart, as in Chinese.
    return " " + ads->Chosen(22);
}

// Closing returns early and leaves the old texts in place. Opening also preloads a video, unless
// the strategy has none, so that one can be ready if the player accepts. For 120 earned, the
// offer's amount and the no label start with +120 and the yes label reads +240.
void GUiManager::SetDoubleXpPopUp(bool open, int earnedXP) {
    ShowIfSet(doubleXpPopup, open);
    if (!open) return;
    MyAdsManager* ads = MyAdsManager::_instance;
    if (ads && !ads->isAds_GG0) ads->PreLoadVideo();
    Write(earnedXPTxtOnDoublePopup, "+" + std::to_string(earnedXP) + ExperienceSuffix());
    Write(yesDoubleXpTxt, "+" + std::to_string(2 * earnedXP));
    Write(noDoubleXpTxt, "+" + std::to_string(earnedXP));
}

// Takes the string by value because the coroutine may outlive the caller's own string across its
// waits. A full run lasts about 3.7 seconds: 1.0 in place, 1.2 for the flight and 1.5 at the bar.
Routine GUiManager::PlayEarnedXPAnim(std::string earnedXP) {
    // With no label to fly, the experience bar is refreshed at once instead of after the flight.
    if (!earnedXpAnimGo) {
        if (XpManager::instance) XpManager::instance->PrintXpProgressValues();
        co_return;
    }
    Scene& scene = *Object().GetScene();
    Transform& label = earnedXpAnimGo->transform;
    // The previous run left the label small and at the bar, so both scale and position are reset
    // before it is shown.
    label.SetLocalScale(0.0f);
    if (RectTransform* rt = earnedXpAnimGo->GetComponent<RectTransform>()) rt->anchoredPosition = {};
    Write(earnedXpAnimText, "+ " + earnedXP + ExperienceSuffix());
    earnedXpAnimGo->SetActive(true);
    scene.Tweens().Scale(label, 1.0f, 0.4f);
    // The growth takes 0.4 seconds, which leaves about 0.6 to read the label before it moves.
    co_await WaitForSeconds{1.0f};

    // Off to the experience bar.
    Vector3 target{};
    // The bar is found as the parent of nextXpLevelText, so moving that text in the hierarchy
    // moves the target. If either is missing, the target stays at the origin.
    if (nextXpLevelText && nextXpLevelText->GetTransform().Parent()) {
        const Transform* bar = nextXpLevelText->GetTransform().Parent();
        if (const RectTransform* rt = bar->Object().GetComponent<RectTransform>()) target = rt->Position();
    }
    scene.Tweens().Move(label, target + Vector3{0.0f, -1.0f, 0.0f}, 1.0f);
    scene.Tweens().Scale(label, 0.6f, 1.0f);
    // Slightly longer than the one-second flight, so the bar changes only after the label has
    // arrived.
    co_await WaitForSeconds{1.2f};

    if (XpManager::instance) XpManager::instance->PrintXpProgressValues();
    co_await WaitForSeconds{1.5f};
    earnedXpAnimGo->SetActive(false);
}

// Pays the level's coins as well as showing the pop-up, so it must run once per level reached: a
// second call for the same level pays again.
void GUiManager::ShowXpLevelReachedPopUp(int L, bool withNewSkin) {
    ShowIfSet(xpLevelStarImage, !withNewSkin);
    if (earnedSkinImage) earnedSkinImage->Object().SetActive(withNewSkin);
    Write(reachedXpLevelText, std::to_string(L));
    Write(rewordForNewXpLevelText, std::to_string(static_cast<int>(levelRewardCoins)));
    Items::coinCountPlayerHas(Items::SaturatingAdd(Items::coinCountPlayerHas(), static_cast<int>(levelRewardCoins)));
    // The next multiple of five above L: level 7 gives 7 + 5 - 2 = 10, and level 10 gives 15.
    Write(nextXPSkinText, std::to_string(L + 5 - L % 5));
    // Lights one pip for each level since the last multiple of five: level 7 lights the first two,
    // level 10 none.
    for (size_t i = 0; i < newSkinProgresImages.size(); ++i)
        if (newSkinProgresImages[i])
            newSkinProgresImages[i]->color =
                static_cast<int>(i) < L % 5 ? newSkinProgresActiveColor : newSkinProgresPassiveColor;
    const SkinManager* skins = SkinManager::instance;
    const int veterans = skins ? static_cast<int>(skins->skinsVeteran.size()) : 0;
    // Veteran skins come one per five levels, counted from index 0. At level 7 the next is index
    // 1, the same one the earned-skin line below picks at level 10. Past the last skin the picture
    // is left as it was.
    if (skins && Items::currentXpLevel() / 5 < veterans && L / 5 < veterans && newxtXpSkinImage)
        newxtXpSkinImage->sprite = skins->skinsVeteran[static_cast<size_t>(L / 5)].Kafa;
    // The earned skin is one index behind the next: level 10 gives 10 / 5 - 1 = 1. Below level 5
    // the index would be -1, hence the lower bound.
    if (withNewSkin && skins && earnedSkinImage && L / 5 - 1 >= 0 && L / 5 - 1 < veterans)
        earnedSkinImage->sprite = skins->skinsVeteran[static_cast<size_t>(L / 5 - 1)].Kafa;
    if (L >= 100) ShowIfSet(nextSkinGos, false);
    // Stays hidden until PlayCoinParticle runs a second later, so the pop-up can't be closed
    // before the coins play.
    ShowIfSet(closeBtnLevelReached, false);
    ShowIfSet(popUpxpLevelReached, true);
    Invoke("PlayCoinParticle", 1.0f, [this] { PlayCoinParticle(); });
}

void GUiManager::PlayCoinParticle() {
    if (coinParticleNewXpLevel) coinParticleNewXpLevel->Play();
    ShowIfSet(closeBtnLevelReached, true);
}

// One Boynuz sprite serves both boynuz images, and Govde is repeated on each extra segment, so the
// preview wears a single skin throughout.
void GUiManager::SetSkinButtonUI(const Skin& skin) {
    if (kafaUI) kafaUI->sprite = skin.Kafa;
    if (boynuz1UI) boynuz1UI->sprite = skin.Boynuz;
    if (boynuz2UI) boynuz2UI->sprite = skin.Boynuz;
    if (govdeUI) govdeUI->sprite = skin.Govde;
    if (kuyrukUI) kuyrukUI->sprite = skin.Kuyruk;
    for (UIImage* segment : moreGovdeUI)
        if (segment) segment->sprite = skin.Govde;
}

// Adds no coins itself: it shows the pop-up and preloads a video for the offer.
void GUiManager::AfterEarnCoinWithVideo() {
    ShowIfSet(earndCoinPopUp, true);
    MyAdsManager* ads = MyAdsManager::_instance;
    if (ads && !ads->isAds_GG0) ads->PreLoadVideo();
}

void GUiManager::CloseStatistics() { ShowIfSet(statisticsPopUp, false); }

// Using a booster in a match: one from the stock, when none of that kind runs.
void GUiManager::UseBooster(bool ghost) {
    GameManager* gm = GameManager::instance;
    int stock = ghost ? Items::ghostBoosterYouHave() : Items::doubleGrowBoosterYouHave();
    // All conditions are checked before anything changes, so a refused press costs no stock.
    if (stock <= 0 || !gm || gm->gameState != GameState::InGame || !gm->myPlayer) return;
    Player& snake = *gm->myPlayer;
    // Only the same kind blocks, so a ghost and a growth booster can run together.
    if (ghost ? snake.isUsingGhostBooster : snake.isUsingDoubleGrowBooster) return;
    if (ghost) {
        snake.UseGhostBooster();
        Items::ghostBoosterYouHave(stock - 1);
    } else {
        snake.UseDoubleGrowBooster();
        Items::doubleGrowBoosterYouHave(stock - 1);
    }
    // Uses the stock read at the top: with 3 held, the label shows 2, matching what was just
    // stored.
    Write(ghost ? ghostBoosterCountTxtInGame : growBoosterCountTxtInGame, std::to_string(stock - 1));
}

void GUiManager::ShowScore(int length) { Write(scoreInGameTxt, std::to_string(length)); }
void GUiManager::ShowBestInMatch(int length) { Write(maxScoreInGameTxt, std::to_string(length)); }
void GUiManager::ShowGhostBoosterTime(float fill) {
    if (ghostBoosterTimeImage) ghostBoosterTimeImage->fillAmount = fill;
}
void GUiManager::ShowGrowBoosterTime(float fill) {
    if (growBoosterTimeImage) growBoosterTimeImage->fillAmount = fill;
}
void GUiManager::ShowMatchScore(int best) { Write(yourScore, std::to_string(best)); }
// Start fills this same label from Items, so a new best must be passed here to appear before the
// next scene start.
void GUiManager::ShowBestScore(int best) { Write(higheScoreEndGameTxt, std::to_string(best)); }
void GUiManager::ShowCoins(int coins) {
    Write(coinCountTxt, std::to_string(coins));
    for (UIText* t : moreCoinTxts) Write(t, std::to_string(coins));
}

void GUiManager::UseGhostBooster() { UseBooster(true); }
void GUiManager::UseDoubleGrowBooster() { UseBooster(false); }

void GUiManager::CloseLevelReached() { ShowIfSet(popUpxpLevelReached, false); }

void loadingEnable::Start() {
    Invoke("dispear", 2.0f, [this] { dispear(); });
}

// Switches off the whole object this behaviour sits on, not just the behaviour.
void loadingEnable::dispear() { Object().SetActive(false); }

}  // namespace hs
