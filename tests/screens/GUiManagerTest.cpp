/*
 * Drives the screen manager through a whole headless game session and checks which panels,
 * captions and counters are showing after each step. The fixture supplies the session and the
 * match manager, and each test reaches the screens through the shared GUiManager instance. Time
 * moves only when a test steps frames, so timers, popups and taps are checked after the steps that
 * let them take effect.
 */
#include "screens/GUiManager.h"

#include "match/GameManager.h"
#include "progression/Items.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

using GUiManagerTest = ArenaFixture;

// Frames run at 60 a second, so each limit is bracketed by a frame on either side: 119 and 121
// around two seconds (120), then 299 and 301 around five (300).
TEST_F(GUiManagerTest, TheLaunchOverlayStaysFiveSecondsAndTheNoticeTwo) {
    GUiManager& gui = *GUiManager::instance;
    EXPECT_TRUE(gui.loadingPanel->ActiveSelf());
    EXPECT_TRUE(gui.healthHit->ActiveSelf());
    Step(119);
    EXPECT_TRUE(gui.healthHit->ActiveSelf());
    Step(2);
    EXPECT_FALSE(gui.healthHit->ActiveSelf());
    EXPECT_TRUE(gui.loadingPanel->ActiveSelf());
    Step(178);
    EXPECT_TRUE(gui.loadingPanel->ActiveSelf());
    Step(2);
    EXPECT_FALSE(gui.loadingPanel->ActiveSelf());
}

TEST_F(GUiManagerTest, TheScreensFollowTheMatch) {
    GUiManager& gui = *GUiManager::instance;
    EXPECT_TRUE(gui.mainMenuPanel->ActiveSelf());
    EXPECT_FALSE(gui.InGameMenuPanel->ActiveSelf());
    EXPECT_TRUE(gui.coinInterface->ActiveSelf());
    EXPECT_FALSE(gui.statisticsPopUp->ActiveSelf());
    EXPECT_EQ(gui.coinCountTxt->text, "50");
    EXPECT_EQ(gui.ghostBoosterCountTxtInMain->text, "1");
    StartMatch();
    EXPECT_FALSE(gui.mainMenuPanel->ActiveSelf());
    EXPECT_FALSE(gui.coinInterface->ActiveSelf());
    EXPECT_TRUE(gui.InGameMenuPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(gui.ghostBoosterTimeImage->fillAmount, 0.0f);
    // Set by hand, so the call is checked on its own, without a death or the wait for the
    // statistics.
    gm->gameState = GameState::GameOver;
    gui.SetEndGameUI();
    EXPECT_EQ(gm->gameState, GameState::MainMenu);  // always, also from GameOver
    EXPECT_TRUE(gui.mainMenuPanel->ActiveSelf());
    EXPECT_FALSE(gui.InGameMenuPanel->ActiveSelf());
}

TEST_F(GUiManagerTest, TheEndOfAMatchShowsStatisticsThatCloseOnceTheOfferIsAnswered) {
    GUiManager& gui = *GUiManager::instance;
    StartMatch();
    Step(300);
    // Q kills the player's snake, which brings up the revival offer rather than ending the match.
    // The decline button shows only after 1.5 s, hence the 90 frames before the tap.
    PressKey(Key::Q);
    Step(90);
    session->Tap(session->Arena().declineButton->Object());
    // The statistics open a second after the decline; 61 frames puts the check just past it.
    Step(61);
    ASSERT_TRUE(gui.statisticsPopUp->ActiveSelf());
    ASSERT_TRUE(gui.doubleXpPopup->ActiveSelf());
    Step();
    EXPECT_FALSE(gui.statisticsCloseButton->ActiveSelf());
    session->Tap(session->Arena().doubleNoButton->Object());
    Step(2);
    EXPECT_FALSE(gui.doubleXpPopup->ActiveSelf());
    EXPECT_TRUE(gui.statisticsCloseButton->ActiveSelf());
    session->Tap(session->Arena().statisticsCloseButton->Object());
    Step();
    EXPECT_FALSE(gui.statisticsPopUp->ActiveSelf());
    EXPECT_GT(Items::currentInterXp(), 0);
}

TEST_F(GUiManagerTest, TheVideoButtonToggleIgnoresAMissingButton) {
    GUiManager& gui = *GUiManager::instance;
    gui.SetVideoButton(false);
    EXPECT_FALSE(gui.videoButton->ActiveSelf());
    // From here the test passes simply by not crashing, since there is no button left to inspect.
    gui.videoButton = nullptr;
    gui.SetVideoButton(true);  // nothing to show, nothing happens
}

}  // namespace
}  // namespace hs

namespace hs {
namespace {

TEST_F(GUiManagerTest, BoosterButtonsUseTheStockOnlyInAMatchAndOnlyOnce) {
    GUiManager& gui = *GUiManager::instance;
    gui.UseGhostBooster();  // on the menu: nothing
    EXPECT_EQ(Items::ghostBoosterYouHave(), 1);
    StartMatch();
    EXPECT_EQ(gui.ghostBoosterCountTxtInGame->text, "1");
    gui.UseGhostBooster();
    EXPECT_TRUE(gm->myPlayer->isUsingGhostBooster);
    EXPECT_EQ(Items::ghostBoosterYouHave(), 0);
    EXPECT_EQ(gui.ghostBoosterCountTxtInGame->text, "0");
    gui.UseDoubleGrowBooster();
    gui.UseDoubleGrowBooster();  // already running: the second press keeps the stock
    EXPECT_EQ(Items::doubleGrowBoosterYouHave(), 0);
    EXPECT_TRUE(gm->myPlayer->isUsingDoubleGrowBooster);
    // Cleared by hand so that a booster still running can't be what refuses the next press; with
    // the stock at 0, only the empty stock is left to stop it.
    gm->myPlayer->isUsingGhostBooster = false;
    gui.UseGhostBooster();  // none left
    EXPECT_FALSE(gm->myPlayer->isUsingGhostBooster);
}

}  // namespace
}  // namespace hs
