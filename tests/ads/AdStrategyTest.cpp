// The ad strategy on the real scene, answered by the session's scripted kit:
// what each strategy value shows and hides, when interstitials are asked
// for, what an unfinished video grants, and the game standing still while
// the kit covers it.

#include <algorithm>

#include "ads/MyAdsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "progression/Items.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class AdStrategyTest : public ArenaFixture {
protected:
    void Begin(int strategy) {
        session.reset();
        SessionOptions o;
        o.seed = 5;
        o.store = &store;
        o.adStrategy = strategy;
        session = std::make_unique<GameSession>(o);
        gm = session->Arena().gameManager;
    }
    MyAdsManager& Ads() { return *MyAdsManager::_instance; }
    ScriptedKit& Kit() { return session->Kit(); }
    bool Logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    // Seconds of game time, in frames.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(AdStrategyTest, EachStrategyValueSetsItsFlagAndHidesWhatItForbids) {
    struct Case {
        int value;
        bool noVideos;
        int flag;              // which of isAds_GG1..4 is set, 0 for none
        bool adObjectsHidden;  // only 0 itself hides the ad-only objects
    };
    for (const Case& c : {Case{0, true, 0, true}, Case{1, false, 1, false}, Case{2, false, 2, false},
                          Case{3, false, 3, false}, Case{4, false, 4, false}, Case{7, true, 0, false}}) {
        logLines.clear();
        Begin(c.value);
        MyAdsManager& ads = Ads();
        EXPECT_EQ(ads.isAds_GG0, c.noVideos) << c.value;
        EXPECT_EQ(ads.isAds_GG1, c.flag == 1) << c.value;
        EXPECT_EQ(ads.isAds_GG2, c.flag == 2) << c.value;
        EXPECT_EQ(ads.isAds_GG3, c.flag == 3) << c.value;
        EXPECT_EQ(ads.isAds_GG4, c.flag == 4) << c.value;
        EXPECT_TRUE(Logged("广告策略值）））--" + std::to_string(c.value))) << c.value;
        EXPECT_TRUE(Logged("MyAdsManager:000"));
        // The video offers of the menu go when no videos are allowed.
        EXPECT_EQ(ads.freeCoin_But->ActiveSelf(), !c.noVideos) << c.value;
        EXPECT_EQ(ads.certainStart_But->ActiveSelf(), !c.noVideos) << c.value;
        // The video-earned skins are bought with coins then, and their social buttons stay away.
        SkinGridItem& youtube = *SkinManager::instance->premiumSkinItems[14];
        EXPECT_EQ(youtube.BuyObject() == youtube.buyBtn, c.noVideos) << c.value;
        // An ad-only object switched on hides itself a moment later under 0 only.
        SceneObject& coinVideo = session->Arena().coinPanelVideoButton->Object();
        GUiManager::instance->coinBuyPanel->SetActive(true);
        Step(2);
        EXPECT_EQ(!coinVideo.ActiveSelf(), c.adObjectsHidden) << c.value;
    }
}

TEST_F(AdStrategyTest, WithoutVideosADeathGoesStraightToTheEnd) {
    Begin(0);
    StartMatch();
    Step(120);
    PressKey(Key::Q);
    Step(2);
    EXPECT_FALSE(gm->resurgencePopUp->ActiveSelf());
    EXPECT_EQ(gm->gameState, GameState::GameOver);
}

// Interstitials are asked for at the fixed points, one second later.
TEST_F(AdStrategyTest, InterstitialsComeAtTheirPointsASecondLater) {
    Begin(1);
    Wait(1.1f);
    EXPECT_EQ(Kit().interstitialsRequested, 1);  // the booster pop-up set up as the scene starts
    SkinManager::instance->OnOpenSkinSelectPanel();
    Wait(0.5f);
    EXPECT_EQ(Kit().interstitialsRequested, 1);
    Wait(0.6f);
    EXPECT_EQ(Kit().interstitialsRequested, 2);
    SkinManager::instance->OnCloseSkinSelectPanel();
    Wait(1.1f);
    EXPECT_EQ(Kit().interstitialsRequested, 3);
    EXPECT_TRUE(Logged("播放原生广告-***--False"));
}

// Strategies 2 and 3 ask for one after a declined double experience, then
// not again until 10 or 5 seconds have passed; a watched one asks for none.
TEST_F(AdStrategyTest, ADeclinedDoubleExperienceAsksForOneSpacedByTheStrategy) {
    for (const auto& [strategy, spacing] : {std::pair{2, 10.0f}, std::pair{3, 5.0f}}) {
        Begin(strategy);
        Wait(1.1f);
        const int atStart = Kit().interstitialsRequested;
        XpManager::instance->CalculateXPlevel(true);  // the video watched: none
        Wait(1.1f);
        EXPECT_EQ(Kit().interstitialsRequested, atStart) << strategy;
        XpManager::instance->CalculateXPlevel(false);
        Wait(1.1f);
        EXPECT_EQ(Kit().interstitialsRequested, atStart + 1) << strategy;
        XpManager::instance->CalculateXPlevel(false);  // too soon
        Wait(1.1f);
        EXPECT_EQ(Kit().interstitialsRequested, atStart + 1) << strategy;
        Wait(spacing);
        XpManager::instance->CalculateXPlevel(false);
        Wait(1.1f);
        EXPECT_EQ(Kit().interstitialsRequested, atStart + 2) << strategy;
    }
}

TEST_F(AdStrategyTest, StrategyFourAsksEveryThirtySeconds) {
    Begin(4);
    Wait(1.1f);
    const int first = Kit().interstitialsRequested;  // the repeat's first, and the booster pop-up's
    EXPECT_EQ(first, 2);
    EXPECT_TRUE(Logged("播放原生广告-***）））--"));
    Wait(29.0f);
    EXPECT_EQ(Kit().interstitialsRequested, first);
    Wait(1.0f);
    EXPECT_EQ(Kit().interstitialsRequested, first + 1);
    Wait(30.0f);
    EXPECT_EQ(Kit().interstitialsRequested, first + 2);
}

TEST_F(AdStrategyTest, OnlyAFinishedVideoGrantsAndAFailedOneSaysSo) {
    Begin(1);
    const int coins = Items::coinCountPlayerHas();
    Kit().nextVideo = ScriptedKit::Outcome::Close;
    Ads().SetRewardAdsVideo(RewardKind::FreeCoins);
    EXPECT_EQ(Items::coinCountPlayerHas(), coins);
    Kit().nextVideo = ScriptedKit::Outcome::Fail;
    Ads().SetRewardAdsVideo(RewardKind::FreeCoins);
    EXPECT_EQ(Items::coinCountPlayerHas(), coins);
    ASSERT_EQ(Kit().toasts.size(), 1u);
    EXPECT_EQ(Kit().toasts[0], "暂时无广告请稍后再试");
    Kit().nextVideo = ScriptedKit::Outcome::Complete;
    Ads().SetRewardAdsVideo(RewardKind::FreeCoins);
    EXPECT_EQ(Items::coinCountPlayerHas(), coins + kFreeCoinsReward);
    EXPECT_EQ(Kit().videosRequested, 3);
}

// A kit that covers the game for as long as a test says.
class CoveringKit : public ScriptedKit {
public:
    bool covering = false;
    bool CoversGame() const override { return covering; }
};

TEST_F(AdStrategyTest, TheGameStandsStillWhileTheKitCoversIt) {
    Begin(1);
    CoveringKit kit;
    ADManager::_instance = &kit;
    StartMatch();
    Step(60);
    const double clock = Time::time;
    const Vector3 head = gm->myPlayer->head->Position();
    kit.covering = true;
    Step(120);
    EXPECT_EQ(Time::time, clock);
    EXPECT_EQ(gm->myPlayer->head->Position().x, head.x);
    EXPECT_EQ(gm->myPlayer->head->Position().y, head.y);
    bool ran = false;
    kit.setTimeOut([&ran] { ran = true; }, 1.0f);  // the kit's own time goes on
    Step(61);
    EXPECT_TRUE(ran);
    kit.covering = false;
    Step(1);
    EXPECT_GT(Time::time, clock);
    ADManager::_instance = &session->Kit();
}

TEST_F(AdStrategyTest, TheExitQuitsOnlyOnYes) {
    Begin(1);
    Ads().SureExitGame(false);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(Logged("确认退出False"));
    Ads().ExitAds();
    EXPECT_EQ(Kit().exitRequests, 1);
    Ads().SureExitGame(true);
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace hs
