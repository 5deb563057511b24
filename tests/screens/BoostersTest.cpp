// The booster pop-up on the real scene: buying for coins, the day's three
// videos per booster, what a restart and a new day do to them, and using a
// booster in a match.

#include "platform/core/Button.h"
#include "platform/core/RectTransform.h"
#include "platform/core/LocalClock.h"
#include "progression/Items.h"
#include "screens/GUiManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class BoostersTest : public ArenaFixture {
protected:
    GUiManager& Gui() { return *GUiManager::instance; }
    static bool On(const SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const SceneObject* o) { return o && o->ActiveSelf(); }
    static bool Enabled(const SceneObject* o) { return o && o->GetComponent<Button>()->interactable; }
    // The program started (again) over the same profile at `now`.
    void Begin(const LocalDateTime& now) {
        session.reset();
        session = std::make_unique<GameSession>(WithClock(now));
        gm = session->Arena().gameManager;
    }
    SessionOptions WithClock(const LocalDateTime& now) {
        SessionOptions o;
        o.seed = 5;
        o.store = &store;
        o.date = now;
        return o;
    }
    // A tap on a button, handled in the next frame.
    void Press(Button* button) {
        session->Tap(button->Object());
        Step();
    }
    void OpenPopUp() {
        Step(310);
        Press(session->Arena().boostersButton);
    }
    static constexpr LocalDateTime kDay{2026, 3, 14, 9, 30, 0};
    static constexpr LocalDateTime kNextDay{2026, 3, 15, 8, 0, 0};
};

TEST_F(BoostersTest, AFreshProfileHasOneOfEachAndEveryOffer) {
    OpenPopUp();
    GUiManager& gui = Gui();
    EXPECT_TRUE(gui.boostersPopUp->ActiveSelf());
    EXPECT_EQ(gui.ghostBoosterCountTxtInPopUp->text, "1");
    EXPECT_EQ(gui.growBoosterCountTxtInpoUp->text, "1");
    for (SceneObject* o : {gui.ghostBuyBtn, gui.growBuyBtn, gui.lookAudio_GhostBut, gui.lookAudio_GrowBut})
        EXPECT_TRUE(On(o)) << o->name;
    EXPECT_EQ(gui.lookAudioTimes_Ghost->text, "剩余（0/3)");
    EXPECT_EQ(gui.lookAudio_BoosterDec->text, "观看视频");
    EXPECT_EQ(gui.ghostPriceTxt->text, "50");
    Press(session->Arena().boostersCloseButton);
    EXPECT_FALSE(gui.boostersPopUp->ActiveSelf());
}

TEST_F(BoostersTest, FortyNineCoinsOpenTheCoinPanelAndFiftyBuyOne) {
    OpenPopUp();
    Items::coinCountPlayerHas(49);
    Press(session->Arena().ghostBuyButton);
    EXPECT_TRUE(Gui().coinBuyPanel->ActiveSelf());
    EXPECT_EQ(Items::coinCountPlayerHas(), 49);
    EXPECT_EQ(Items::ghostBoosterYouHave(), 1);
    Gui().coinBuyPanel->SetActive(false);
    Items::coinCountPlayerHas(50);
    Press(session->Arena().ghostBuyButton);
    EXPECT_FALSE(Gui().coinBuyPanel->ActiveSelf());
    EXPECT_EQ(Items::coinCountPlayerHas(), 0);
    EXPECT_EQ(Items::ghostBoosterYouHave(), 2);
    EXPECT_EQ(Gui().ghostBoosterCountTxtInPopUp->text, "2");
    EXPECT_EQ(Gui().ghostBoosterCountTxtInMain->text, "2");
    EXPECT_EQ(Items::doubleGrowBoosterYouHave(), 1);
}

TEST_F(BoostersTest, TheThirdInStockHidesBuyingAndVideos) {
    OpenPopUp();
    Items::coinCountPlayerHas(500);
    Gui().BuyDoubleGrowBooster();
    EXPECT_TRUE(On(Gui().growBuyBtn));
    Gui().BuyDoubleGrowBooster();
    EXPECT_EQ(Items::doubleGrowBoosterYouHave(), 3);
    EXPECT_EQ(Items::coinCountPlayerHas(), 400);
    EXPECT_FALSE(On(Gui().growBuyBtn));
    EXPECT_FALSE(On(Gui().lookAudio_GrowBut));
    EXPECT_FALSE(On(&Gui().lookAudioTimes_Grow->Object()));
    EXPECT_TRUE(On(Gui().ghostBuyBtn));  // the other booster's offers stay
}

// Three videos a day per booster, counted from the store: a restart the same
// day gives no more, the next day gives three again, for both boosters.
TEST_F(BoostersTest, ThreeVideosADayHoldAcrossARestartAndComeBackTheNextDay) {
    Begin(kDay);
    Items::ghostBoosterYouHave(0);
    OpenPopUp();
    for (int i = 0; i < 3; ++i) Press(session->Arena().ghostVideoButton);
    EXPECT_EQ(Items::ghostBoosterYouHave(), 3);
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGhostSave), 3);
    Items::ghostBoosterYouHave(0);  // used up, so the offer shows again
    Gui().SetBoostersBtn();
    EXPECT_FALSE(Enabled(Gui().lookAudio_GhostBut));
    EXPECT_EQ(Gui().lookAudio_BoosterDec->text, "明天再来\n\t\t看吧！");
    EXPECT_FALSE(Shown(&Gui().lookAudioTimes_Ghost->Object()));
    Press(session->Arena().growVideoButton);
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGrowSave), 1);

    // The same day, the program started again.
    Begin({2026, 3, 14, 22, 0, 0});
    Items::ghostBoosterYouHave(0);
    Gui().SetBoostersBtn();
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGhostSave), 3);  // never counted backwards
    EXPECT_FALSE(Enabled(Gui().lookAudio_GhostBut));
    EXPECT_EQ(Gui().lookAudioTimes_Grow->text, "剩余（1/3)");
    Press(session->Arena().ghostVideoButton);
    EXPECT_EQ(Items::ghostBoosterYouHave(), 0);  // a disabled button gives nothing

    // The next day: both counts start again together.
    Begin(kNextDay);
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGhostSave), 0);
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGrowSave), 0);
    EXPECT_EQ(Items::Get(StoreKeys::signDataSave), "2026-03-15 08:00:00");
    EXPECT_TRUE(Enabled(Gui().lookAudio_GhostBut));
    EXPECT_EQ(Gui().lookAudioTimes_Ghost->text, "剩余（0/3)");
    EXPECT_EQ(Gui().lookAudioTimes_Grow->text, "剩余（0/3)");
}

// A program left running past midnight keeps its day until it is started again.
TEST_F(BoostersTest, MidnightInOneRunKeepsTheDayOfTheStart) {
    Begin({2026, 3, 14, 23, 59, 0});
    Items::ghostBoosterYouHave(0);
    OpenPopUp();
    Press(session->Arena().ghostVideoButton);
    LocalClock::Advance(3600);
    Press(session->Arena().ghostVideoButton);
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGhostSave), 2);
    EXPECT_EQ(Items::Get(StoreKeys::signDataSave), "2026-03-14 23:59:00");
}

TEST_F(BoostersTest, AStoredDayThatIsNoDateCountsAsAnotherDay) {
    Items::Set(StoreKeys::signDataSave, "not a day at all");
    Items::Set(StoreKeys::getTimesGhostSave, 3);
    Items::Set(StoreKeys::getTimesGrowSave, 2);
    logLines.clear();
    Begin(kDay);
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGhostSave), 0);
    EXPECT_EQ(Items::Get(StoreKeys::getTimesGrowSave), 0);
    EXPECT_EQ(Items::Get(StoreKeys::signDataSave), "2026-03-14 09:30:00");
    bool said = false;
    for (const std::string& line : logLines) said = said || line.find("not a date") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(BoostersTest, ABoosterInAMatchIsUsedOnceAndOnlyInAMatch) {
    Items::ghostBoosterYouHave(2);
    Gui().UseGhostBooster();  // on the menu: nothing
    EXPECT_EQ(Items::ghostBoosterYouHave(), 2);
    StartMatch();
    EXPECT_EQ(Gui().ghostBoosterCountTxtInGame->text, "2");
    Press(session->Arena().ghostButton);
    EXPECT_EQ(Items::ghostBoosterYouHave(), 1);
    EXPECT_EQ(Gui().ghostBoosterCountTxtInGame->text, "1");
    EXPECT_TRUE(gm->myPlayer->isUsingGhostBooster);
    Press(session->Arena().ghostButton);  // while it runs: nothing
    EXPECT_EQ(Items::ghostBoosterYouHave(), 1);
    Items::doubleGrowBoosterYouHave(0);
    Press(session->Arena().growButton);
    EXPECT_FALSE(gm->myPlayer->isUsingDoubleGrowBooster);
    EXPECT_EQ(Items::doubleGrowBoosterYouHave(), 0);
}

}  // namespace
}  // namespace hs
