// The rewards of the videos on the real scene: the free coins' cooldown, the
// coin pop-up's first opening, the game centre's daily gift, and completions
// that arrive when their offer is gone.

#include "ads/MyAdsManager.h"
#include "ads/adController.h"
#include "match/PlayerControl.h"
#include "platform/core/Button.h"
#include "platform/core/Canvas.h"
#include "progression/Items.h"
#include "screens/GUiManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class RewardsTest : public ArenaFixture {
protected:
    void Begin(const LocalDateTime& now) {
        session.reset();
        SessionOptions o;
        o.seed = 5;
        o.store = &store;
        o.date = now;
        session = std::make_unique<GameSession>(o);
        gm = session->Arena().gameManager;
    }
    MyAdsManager& Ads() { return *MyAdsManager::_instance; }
};

TEST_F(RewardsTest, FreeCoinsCoolDownForTwoMinutesUnderAFadedButton) {
    Step(310);
    const int coins = Items::coinCountPlayerHas();
    session->Tap(session->Arena().freeCoinButton->Object());
    Step();
    EXPECT_EQ(Items::coinCountPlayerHas(), coins + kFreeCoinsReward);
    EXPECT_TRUE(Ads().moreVideoPop->ActiveSelf());
    MyAdsManager& ads = Ads();
    EXPECT_EQ(ads.totalTime, 120);
    EXPECT_FLOAT_EQ(ads.freeCoin_But->GetComponent<CanvasGroup>()->alpha, 0.3f);
    EXPECT_FALSE(ads.freeCoin_But->GetComponent<Button>()->interactable);
    Step(60);
    EXPECT_EQ(ads.totalTime, 119);
    EXPECT_EQ(ads.freeCashTime_Text->text, "领取时间剩余：\n119秒");
    EXPECT_FALSE(ads.moreVideoPop->ActiveSelf());  // gone after a second
    session->Tap(session->Arena().freeCoinButton->Object());  // cooling down: nothing
    Step();
    EXPECT_EQ(Items::coinCountPlayerHas(), coins + kFreeCoinsReward);
    // One second at a time, the remainder of each second dropped, as the cooldown counts.
    for (int frame = 0; frame < 125 * 60 && ads.totalTime > 0; ++frame) Step();
    EXPECT_EQ(ads.totalTime, 0);
    EXPECT_FALSE(ads.freeCoin_But->GetComponent<Button>()->interactable);  // on the next frame
    Step();
    EXPECT_TRUE(ads.freeCoin_But->GetComponent<Button>()->interactable);
    EXPECT_FALSE(ads.freeCashTime_Text->Object().ActiveSelf());
}

TEST_F(RewardsTest, TheCoinPopUpsFirstOpeningIsFreeOfInterstitialsEvenAfterARestart) {
    Step(70);
    const int before = session->Kit().interstitialsRequested;
    adController::current->OnOPenEarndCoinPopUp();
    Step(70);
    EXPECT_TRUE(GUiManager::instance->earndCoinPopUp->ActiveSelf());
    EXPECT_EQ(session->Kit().interstitialsRequested, before);
    adController::current->OnOPenEarndCoinPopUp();
    Step(70);
    EXPECT_EQ(session->Kit().interstitialsRequested, before + 1);
    Begin({2026, 5, 1, 10, 0, 0});
    Step(70);
    const int restarted = session->Kit().interstitialsRequested;
    adController::current->OnOPenEarndCoinPopUp();
    Step(70);
    EXPECT_EQ(session->Kit().interstitialsRequested, restarted + 1);
}

// Claimed on the 5th: not again that day, again the next day, and the 5th of
// the next month is a new day; an old stored 5 is that day of any month.
TEST_F(RewardsTest, TheGameCentreGiftComesOnceADay) {
    Begin({2026, 5, 5, 9, 0, 0});
    ASSERT_TRUE(Ads().quenbtn->ActiveSelf());
    const int ghosts = Items::ghostBoosterYouHave();
    Ads().openQuenUi();
    Ads().quenGameCenter();
    EXPECT_FALSE(Ads().quenbtn->ActiveSelf());
    EXPECT_EQ(Items::ghostBoosterYouHave(), ghosts + 1);
    EXPECT_EQ(Items::Get(StoreKeys::IntKey{"quen_gamecenter_day", 0}), 20260505);
    EXPECT_EQ(session->Kit().toasts.back(), "恭喜获得奖励");
    Begin({2026, 5, 5, 20, 0, 0});
    EXPECT_FALSE(Ads().quenbtn->ActiveSelf());
    Begin({2026, 6, 5, 9, 0, 0});
    EXPECT_TRUE(Ads().quenbtn->ActiveSelf());
    struct Case {
        int stored;
        LocalDateTime today;
        bool open;
    };
    for (const Case& c : {Case{5, {2026, 7, 5, 0, 0, 0}, false}, Case{5, {2026, 7, 6, 0, 0, 0}, true},
                          Case{0, {2026, 7, 6, 0, 0, 0}, true}, Case{20260706, {2026, 7, 6, 0, 0, 0}, false},
                          Case{20260606, {2026, 7, 6, 0, 0, 0}, true}})
        EXPECT_EQ(MyAdsManager::GameCenterGiftOpen(c.stored, c.today), c.open) << c.stored;
}

// Each kind grants its reward once, and counts one video.
TEST_F(RewardsTest, EachKindGrantsOnceAndCountsOneVideo) {
    auto videos = [] { return Items::Get(StoreKeys::lookAudioTimesSave); };
    const int coins = Items::coinCountPlayerHas();
    Ads().SetRewardAdsVideo(RewardKind::FreeCoins);
    EXPECT_EQ(Items::coinCountPlayerHas(), coins + kFreeCoinsReward);
    EXPECT_EQ(videos(), 1);
    Ads().SetRewardAdsVideo(RewardKind::WatchedVideo);
    EXPECT_EQ(videos(), 2);
    const int ghosts = Items::ghostBoosterYouHave();
    const int grows = Items::doubleGrowBoosterYouHave();
    Ads().SetRewardAdsVideo(RewardKind::GhostBooster);
    Ads().SetRewardAdsVideo(RewardKind::DoubleGrowBooster);
    EXPECT_EQ(Items::ghostBoosterYouHave(), ghosts + 1);
    EXPECT_EQ(Items::doubleGrowBoosterYouHave(), grows + 1);
    EXPECT_EQ(videos(), 4);
    session->SkipLaunchOverlay();
    Ads().SetRewardAdsVideo(RewardKind::BiggerStart);  // from the menu: a longer match
    EXPECT_EQ(gm->gameState, GameState::InGame);
    EXPECT_TRUE(gm->isCanResurgence);
    EXPECT_EQ(videos(), 5);
    Step(120);
    PressKey(Key::Q);
    Step(2);
    ASSERT_TRUE(gm->resurgencePopUp->ActiveSelf());
    Ads().SetRewardAdsVideo(RewardKind::Revival);
    EXPECT_FALSE(gm->resurgencePopUp->ActiveSelf());
    EXPECT_FALSE(gm->isCanResurgence);
    EXPECT_EQ(videos(), 6);
    Ads().onVideoComplete(7);  // again: no offer open, nothing
    EXPECT_EQ(videos(), 6);
    Ads().onVideoComplete(9);  // no such kind
    EXPECT_EQ(videos(), 6);
}

// A completion whose offer is gone grants nothing.
TEST_F(RewardsTest, ALateCompletionGrantsNothing) {
    // A revival after the match is over.
    Ads().onVideoComplete(7);
    EXPECT_TRUE(gm->allPlayers.size() <= 21u);
    EXPECT_EQ(gm->gameState, GameState::MainMenu);
    // A double experience after the offer was answered.
    const int xp = Items::currentInterXp();
    Ads().onVideoComplete(3);
    EXPECT_EQ(Items::currentInterXp(), xp);
    // A bigger start during a match.
    StartMatch();
    const float length = gm->myPlayer->length;
    Ads().onVideoComplete(2);
    EXPECT_EQ(gm->myPlayer->length, length);
    EXPECT_EQ(Items::Get(StoreKeys::lookAudioTimesSave), 0);  // and no video counted
}

// A snake revived before it ever ate keeps the length of its own remains
// (below ten): it comes back with ten segments, not as a bare head.
TEST_F(RewardsTest, AShortStartIsLaidOutAsTenSegments) {
    struct Case {
        int length;
        size_t segments;
    };
    for (const Case& c : {Case{0, 10}, Case{4, 10}, Case{9, 10}, Case{10, 1}, Case{250, 25}}) {
        auto snake = Laid<PlayerControl>({50.0f, 50.0f, 0.0f}, c.length);
        EXPECT_EQ(snake->bodyParts.size(), c.segments + 1) << c.length;  // and the head
        EXPECT_EQ(snake->length, static_cast<float>(c.length)) << c.length;
    }
}

TEST_F(RewardsTest, TheControllersDelayDoublesUpToItsLimit) {
    adController& controller = *adController::current;
    for (int i = 0; i < 40; ++i) controller.onIncentivizedAdSuccess();
    EXPECT_EQ(controller.afterIncentivizedDelayForIncentivized, INT32_MAX);
    controller.showAd();  // the game over's call changes nothing
    EXPECT_EQ(controller.afterIncentivizedDelayForIncentivized, INT32_MAX);
}

}  // namespace
}  // namespace hs
