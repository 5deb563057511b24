/*
 * Plays through the death of the human's snake and the offer to revive it. Each test starts a
 * match, dies with a chosen best length and then follows one way on: a watched video, a declined
 * offer, a second death, or no videos at all. The game state goes from InGame to GameOver and, a
 * second later, to MainMenu, so the number of frames stepped between the checks matters.
 */
#include "ads/MyAdsManager.h"
#include "match/GameManager.h"
#include "screens/GUiManager.h"
#include "tests/match/QuietArena.h"

namespace hs {
namespace {

class RevivalTest : public QuietArena {
protected:
    void DieWithBest(int maxScore) {
        // The best length is set before the key kills the snake, because the death handling reads
        // it.
        gm->myPlayer->maxScore = maxScore;
        PressKey(Key::Q);
    }
    bool PanelShown() const { return gm->resurgencePopUp->ActiveSelf(); }
};

TEST_F(RevivalTest, TheOfferShowsTheDeclineButtonAfterOneAndAHalfSeconds) {
    StartMatch();
    DieWithBest(40);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(gm->gameState, GameState::InGame);
    EXPECT_FALSE(gm->no_But->ActiveSelf());
    // 88 frames of 1/60 s are about 1.47 s, just short of the delay; two more make it 90 frames,
    // or 1.5 s.
    Step(88);
    EXPECT_FALSE(gm->no_But->ActiveSelf());
    Step(2);
    EXPECT_TRUE(gm->no_But->ActiveSelf());
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "预加载视频"), logLines.end());
}

TEST_F(RevivalTest, AWatchedVideoBringsTheSnakeBackAtItsBestLength) {
    StartMatch();
    // This copy keeps the dead snake alive after gm->myPlayer is replaced, so the two can be
    // compared and the old label read.
    auto dead = gm->myPlayer;
    DieWithBest(250);
    session->Tap(session->Arena().reviveButton->Object());
    Step();
    ASSERT_NE(gm->myPlayer, dead);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(gm->isCanResurgence);
    EXPECT_FLOAT_EQ(gm->myPlayer->length, 250.0f);
    // One segment per 10 of length plus the head: 250 / 10 + 1 = 26.
    EXPECT_EQ(gm->myPlayer->SegmentCount(), 26);
    // The new snake counts its best from 0 again, although the screen goes on showing 250.
    EXPECT_EQ(gm->myPlayer->maxScore, 0);
    EXPECT_EQ(GUiManager::instance->scoreInGameTxt->text, "250");
    EXPECT_EQ(GUiManager::instance->maxScoreInGameTxt->text, "250");
    EXPECT_EQ(dead->nameTxt->text, "");
    EXPECT_EQ(gm->GetPlayerWithID(1), gm->myPlayer.get());
    EXPECT_EQ(store.GetInt("LookAudioTimesSave", 0), 1);

    // The second death of the match goes straight to the end.
    DieWithBest(30);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(gm->gameState, GameState::GameOver);
    Step(60);
    EXPECT_EQ(gm->gameState, GameState::MainMenu);
}

TEST_F(RevivalTest, ASnakeThatNeverAteComesBackWithTenSegments) {
    StartMatch();
    DieWithBest(0);
    gm->finalLength = 0;  // (the dead snake swallows its own head in its last frame; undo that here)
    gm->Resurgence(true);
    EXPECT_FLOAT_EQ(gm->myPlayer->length, 0.0f);
    // Length 0 does not follow the usual division, which would leave a bare head; it gives the
    // head and ten segments.
    EXPECT_EQ(gm->myPlayer->SegmentCount(), 11);
    gm->Resurgence(false);  // without the video: the level's start length
    EXPECT_FLOAT_EQ(gm->myPlayer->length, 80.0f);
}

TEST_F(RevivalTest, WithoutVideosEveryDeathEndsTheMatch) {
    // With this flag set no offer is made, so even the first death of the match leads straight to
    // GameOver.
    MyAdsManager::_instance->isAds_GG0 = true;
    StartMatch();
    DieWithBest(10);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(gm->gameState, GameState::GameOver);
}

TEST_F(RevivalTest, GameOverKeepsTheBestScore) {
    struct Case { int stored, match, best; const char* bestText; };
    // The stored best is higher, lower and equal in turn; just the second case, 120 over 100,
    // changes it.
    const Case cases[] = {{150, 120, 150, "150"}, {100, 120, 120, "120"}, {120, 120, 120, "120"}};
    for (const Case& c : cases) {
        store.SetInt("bestScore", c.stored);
        // Label and store are set together, so each case starts with both showing the same best.
        GUiManager::instance->higheScoreEndGameTxt->text = std::to_string(c.stored);
        StartMatch();
        DieWithBest(c.match);
        Step(90);  // the decline button shows after 1.5 s
        session->Tap(session->Arena().declineButton->Object());
        Step();
        EXPECT_EQ(gm->gameState, GameState::GameOver);
        EXPECT_EQ(GUiManager::instance->yourScore->text, std::to_string(c.match));
        EXPECT_EQ(store.GetInt("bestScore", 0), c.best);
        EXPECT_EQ(GUiManager::instance->higheScoreEndGameTxt->text, c.bestText);
        EXPECT_FALSE(GUiManager::instance->InGameMenuPanel->ActiveSelf());
        EXPECT_FALSE(PanelShown());
        // The state must hold through frame 59 and change on the next one, which pins the delay to
        // the exact frame.
        Step(59);
        EXPECT_EQ(gm->gameState, GameState::GameOver);
        Step(1);
        EXPECT_EQ(gm->gameState, GameState::MainMenu);
        EXPECT_TRUE(GUiManager::instance->mainMenuPanel->ActiveSelf());
        GUiManager::instance->SetDoubleXpPopUp(false, 0);  // the statistics go away before the next match
        GUiManager::instance->CloseStatistics();
    }
}

}  // namespace
}  // namespace hs
