// Which button calls which operation, set once every screen and the match
// manager exist. Video buttons ask the ad manager for the reward they offer;
// the sound button is the sound's toggle, and every other button clicks. The
// desktop store kit's buttons answer its own overlays.

#include "ads/AdvertisementManager.h"
#include "ads/AnalyticLogManager.h"
#include "ads/adController.h"
#include "ads/MyAdsManager.h"
#include "match/GameManager.h"
#include "match/nameScript.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/DesktopKit.h"
#include "screens/GUiManager.h"
#include "screens/SoundManager.h"

namespace hs {

void BuildBindings(SceneBuilder& b) {
    ArenaScene& out = b.out;
    GameManager& gm = *out.gameManager;
    GUiManager& gui = *b.gui;
    b.names->nameText = out.nameField;

    // The main menu.
    out.startButton->AddListener([&gm] { gm.StartGame(false); });
    // The video offers go through the ad timing controller, which records their events.
    out.freeCoinButton->AddListener([] {
        if (adController::current) adController::current->ShowIncentivizedAdForCoin();
    });
    out.biggerStartButton->AddListener([] {
        if (adController::current) adController::current->ShowIncentivizedAdForDoubleMass();
    });
    out.moreVideoPopButton->AddListener([] {
        if (adController::current) adController::current->OnOPenEarndCoinPopUp();
    });
    MyAdsManager& ads = *b.ads;
    out.quenButton->AddListener([&ads] { ads.openQuenUi(); });
    out.quenClaimButton->AddListener([&ads] { ads.quenGameCenter(); });
    out.quenCloseButton->AddListener([&ads] {
        if (ads.quenUI) ads.quenUI->SetActive(false);
    });
    out.socialButton->AddListener([&gui] { gui.OpenFace(); });
    // Their panels come with the skins and the boosters.
    SkinManager& shop = *b.skins;
    // The skins button is also the skin icon: it opens the panel (which takes
    // the interstitial chance) and counts the showing, without a second chance.
    out.skinsButton->AddListener([&shop] {
        shop.OnOpenSkinSelectPanel();
        if (AnalyticLogManager::instance) AnalyticLogManager::instance->SkinsPanelShownEvents();
    });
    // The coin display opens the coin panel.
    if (Button* coins = gui.coinInterface->GetComponent<Button>())
        coins->AddListener([&gui] {
            if (AnalyticLogManager::instance) AnalyticLogManager::instance->ShowCoinPanel();
            if (gui.coinBuyPanel) gui.coinBuyPanel->SetActive(true);
        });
    out.boostersButton->AddListener([&gui] { gui.OpenBoostersPopUp(); });
    SoundManager& sound = *b.sound;
    out.soundButton->AddListener([&sound] { sound.OnSound(); });

    // The HUD's boosters.
    out.ghostButton->AddListener([&gui] { gui.UseGhostBooster(); });
    out.growButton->AddListener([&gui] { gui.UseDoubleGrowBooster(); });

    // The pop-ups.
    out.reviveButton->AddListener([&gm] { gm.OnResurgenceDeal(); });
    out.declineButton->AddListener([&gm] { gm.OnNoResurgenceDeal(); });
    out.doubleYesButton->AddListener([] {
        if (adController::current) adController::current->ShowIncentivizedAdForDoubleXP();
    });
    out.doubleNoButton->AddListener([] {
        if (XpManager::instance) XpManager::instance->CalculateXPlevel(false);
    });
    out.statisticsCloseButton->AddListener([&gui] { gui.CloseStatistics(); });
    out.levelCloseButton->AddListener([&gui] { gui.CloseLevelReached(); });
    // The skin panel, its tiles as the catalogue makes them, and the coin panel.
    out.skinPanelCloseButton->AddListener([&shop] { shop.OnCloseSkinSelectPanel(); });
    shop.bindTile = [&sound](SkinGridItem& tile) {
        auto bind = [](SceneObject* o, std::function<void()> press) {
            if (Button* button = o ? o->GetComponent<Button>() : nullptr) button->AddListener(std::move(press));
        };
        bind(tile.useBtn, [&tile] { tile.Select(); });
        bind(tile.cancelBtn, [&tile] { tile.Cancel(); });
        bind(tile.buyBtn, [&tile] { tile.Buy(); });
        bind(tile.youtube, [&tile] { tile.OpenYoutube(); });
        bind(tile.facebook, [&tile] { tile.OpenFacebook(); });
        bind(tile.twitter, [&tile] { tile.OpenTwitter(); });
        // A locked tile does nothing, but the press is heard.
        for (SceneObject* silent : {tile.lockedBtn, tile.buyBtn1})
            bind(silent, [&sound] { sound.PlayButSound(); });
    };
    // The booster pop-up.
    out.ghostBuyButton->AddListener([&gui] { gui.BuyGhostBooster(); });
    out.growBuyButton->AddListener([&gui] { gui.BuyDoubleGrowBooster(); });
    out.ghostVideoButton->AddListener([&gui] { gui.OnLookAudioGetGhost(); });
    out.growVideoButton->AddListener([&gui] { gui.OnLookAudioGetGrow(); });
    out.boostersCloseButton->AddListener([&gui] { gui.CloseBoostersPopUp(); });
    out.coinPanelVideoButton->AddListener([] {
        if (adController::current) adController::current->ShowIncentivizedAdForCoin();
    });
    SceneObject& coinPanel = *gui.coinBuyPanel;
    out.coinPanelCloseButton->AddListener([&coinPanel] { coinPanel.SetActive(false); });
    SceneObject& coinPopUp = *b.earnedCoinPopUp;
    out.coinPopUpCloseButton->AddListener([&coinPopUp] { coinPopUp.SetActive(false); });
    out.coinPopUpSureButton->AddListener([&coinPopUp] {
        coinPopUp.SetActive(false);
        if (adController::current) adController::current->ShowIncentivizedAdForCoin();
    });

    // The house advert.
    AdvertisementManager& adv = *out.advertisement;
    out.advertBannerButton->AddListener([&adv] { adv.OnBannerClicked(); });
    out.advertCloseButton->AddListener([&adv] { adv.CloseAd(); });
    out.advertIconButton->AddListener([&adv] { adv.OnIconClicked(); });

    // The desktop store kit's overlays.
    DesktopKit& kit = *out.desktopKit;
    kit.videoCloseButton->AddListener([&kit] { kit.CloseVideo(); });
    kit.claimButton->AddListener([&kit] { kit.ClaimVideo(); });
    kit.insertCloseButton->AddListener([&kit] { kit.CloseInsert(); });
    kit.exitYesButton->AddListener([&kit] { kit.AnswerExit(true); });
    kit.exitNoButton->AddListener([&kit] { kit.AnswerExit(false); });
    kit.centreVisitButton->AddListener([&kit] { kit.VisitGameCentre(); });
    kit.centreCloseButton->AddListener([&kit] { kit.CloseGameCentre(); });
    kit.privacyCloseButton->AddListener([&kit] { kit.ClosePrivacy(); });

    // Every button of the screens clicks, the HUD's boosters too, but the
    // toggle. The skin tiles, made as the scene starts, ask for their click
    // through SkinGridItem::isCanPlayButSou instead.
    for (const auto& o : b.scene.Objects())
        if (Button* button = o->GetComponent<Button>(); button && button != out.soundButton)
            button->AddListener([&sound] { sound.PlayButSound(); });
}

}  // namespace hs
