/*
 * Checks how snakes gain length, lose segments, run a horn attack and use up boosters. Earn and
 * Loose keep length, segments, body size and score in step, so tests set some of these by hand to
 * reach a chosen start and then call one of the two. The attack is advanced by calling
 * CommonUpdate directly with a fixed time step. The booster test steps a started match instead and
 * reads the gauges on the screen.
 */
#include "match/PlayerControl.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"
#include "tests/match/QuietArena.h"

namespace hs {
namespace {

using GrowthTest = QuietArena;

TEST_F(GrowthTest, EarnScalesTheGainBySizeKindAndBoosters) {
    struct Case { bool human; float bodySize; bool ghost; bool doubleGrow; float value; float gain; };
    // A human gains the full value at size 1, half at 1.5 and 0.4 of it at 1.7. An enemy gains 1.5
    // times the value at size 1 and at size 2 alike. Each booster doubles the gain, so both
    // together turn 3 into 12.
    const Case cases[] = {
        {true, 1.0f, false, false, 3, 3.0f},  {true, 1.5f, false, false, 3, 1.5f}, {true, 1.7f, false, false, 3, 1.2f},
        {true, 1.0f, true, false, 3, 6.0f},   {false, 1.0f, false, false, 3, 4.5f}, {false, 2.0f, false, false, 4, 6.0f},
        {true, 1.0f, false, true, 3, 6.0f},   {true, 1.0f, true, true, 3, 12.0f},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Player> s;
        if (c.human) s = Laid<PlayerControl>({50, 50, 0}, 80);
        else s = Laid<EnemyControl>({50, 50, 0}, 80);
        s->bodySize = c.bodySize;
        s->isUsingGhostBooster = c.ghost;
        s->isUsingDoubleGrowBooster = c.doubleGrow;
        s->Earn(c.value);
        EXPECT_FLOAT_EQ(s->length, 80.0f + c.gain) << c.human << " " << c.bodySize << " " << c.ghost << c.doubleGrow;
    }
}

TEST_F(GrowthTest, AtMostOneSegmentPerGainAndTheHumansTextsFollow) {
    auto s = Laid<PlayerControl>({50, 50, 0}, 90);  // 10 segments
    s->length = 90.0f;
    s->bodyParts.pop_back();                         // 9 segments at length 90
    // Length 93 calls for 1 + 9 = 10 segments, so the missing one is added.
    s->Earn(3.0f);
    EXPECT_EQ(s->SegmentCount(), 10);
    // The size follows the length: 93 / 800 + 1.
    EXPECT_FLOAT_EQ(s->bodySize, 1.11625f);
    EXPECT_EQ(s->score, 93);
    EXPECT_EQ(s->maxScore, 93);
    GUiManager& gui = *GUiManager::instance;
    EXPECT_EQ(gui.scoreInGameTxt->text, "93");
    EXPECT_EQ(gui.maxScoreInGameTxt->text, "93");
    // Back to size 1, so that the next gain counts in full: 93 + 30 = 123.
    s->bodySize = 1.0f;
    s->Earn(30.0f);
    // Length 123 would call for 13 segments, but one gain adds no more than one.
    EXPECT_EQ(s->SegmentCount(), 11);
    s->Loose(5, false);
    EXPECT_EQ(gui.scoreInGameTxt->text, "40");
    EXPECT_EQ(gui.maxScoreInGameTxt->text, "123");  // the best of the match stays
}

TEST_F(GrowthTest, LoosingKeepsKSegmentsAndKillsNearTheHead) {
    struct Case { int k; bool dead; int segments; float length; bool tailSprite; };
    // Keeping k segments leaves a length of 10 for each one behind the head: 6 gives 50 and 4
    // gives 30. Keeping none gives 0, not -10. At 3 or fewer the snake dies and loses its
    // segments, though the length is still worked out.
    const Case cases[] = {{4, false, 4, 30, false}, {3, true, 0, 20, false}, {6, false, 6, 50, true},
                          {9, false, 9, 80, true}, {0, true, 0, 0, false}};
    for (const Case& c : cases) {
        auto s = Laid<EnemyControl>({50, 50, 0}, 80);  // 9 segments
        const Skin& skin = s->skin;
        s->Loose(c.k, false);
        EXPECT_EQ(s->isDead, c.dead) << c.k;
        EXPECT_EQ(s->SegmentCount(), c.segments) << c.k;
        EXPECT_FLOAT_EQ(s->length, c.length) << c.k;
        if (c.k < 9) {  // a cut past the tail changes nothing
            EXPECT_FLOAT_EQ(s->bodySize, c.length / 800.0f + 1.0f) << c.k;
        }
        // A dead snake has no segments, and calling back on an empty vector is undefined.
        if (c.segments > 0) {
            EXPECT_EQ(s->bodyParts.back()->Sprite->sprite == skin.Kuyruk, c.tailSprite) << c.k;
        }
    }
    EXPECT_EQ(XpManager::instance->_killCount, 0);
}

TEST_F(GrowthTest, TheHornAttackRunsItsCourseFrameByFrame) {
    auto s = Laid<PlayerControl>({50, 50, 0}, 90);
    s->length = 90.0f;
    s->bodyParts.pop_back();  // 9 segments, length 90
    s->StartFireJoystick();
    ASSERT_TRUE(s->isOnAttack);
    EXPECT_FLOAT_EQ(s->speedScale, 35.0f);
    EXPECT_EQ(s->SegmentCount(), 8);
    // Starting the attack costs one segment, and the length is set from the 8 left: 7 times 10.
    EXPECT_FLOAT_EQ(s->length, 70.0f);

    // No session step runs here, so the frame time has to be set by hand for the timers to count
    // down.
    Time::deltaTime = 1.0f / 60.0f;
    float expected = 35.0f;
    int frame = 0;
    for (; frame < 20; ++frame) {
        s->CommonUpdate();
        // The speed loses 5 percent a frame: 35 falls to about 12.5 after 20 frames and to about
        // 11.9 after 21, which is the first value under 12.
        expected *= 0.95f;
        ASSERT_FLOAT_EQ(s->speedScale, expected) << frame;
        ASSERT_FALSE(s->isNearEndOfAttack) << frame;
    }
    s->CommonUpdate();  // the 21st frame drops below 12: horns, and a quarter second left
    EXPECT_TRUE(s->isNearEndOfAttack);
    EXPECT_FLOAT_EQ(s->attackTime, 0.25f);
    EXPECT_TRUE(s->boynuz1Anim->IsPlaying());
    s->StartFireJoystick();  // refused in the closing phase
    EXPECT_EQ(s->SegmentCount(), 8);
    s->EndFireJoystick();    // a release changes nothing while time is left
    EXPECT_TRUE(s->isOnAttack);
    int closing = 0;
    // The limit of 100 ends the loop even if the attack were never to finish.
    while (s->isOnAttack && closing < 100) {
        s->CommonUpdate();
        ++closing;
    }
    EXPECT_NEAR(closing, 15, 1);  // a quarter second of frames, give or take the float sums
    EXPECT_FLOAT_EQ(s->speedScale, 1.0f);
    EXPECT_FLOAT_EQ(s->attackTime, 0.0f);

    auto small = Laid<EnemyControl>({20, 20, 0}, 30);  // 4 segments
    small->StartFireJoystick();
    EXPECT_FALSE(small->isOnAttack);
}

TEST_F(GrowthTest, BoostersCountDownAndTheGhostIsTranslucent) {
    StartMatch();
    Player& p = *gm->myPlayer;
    GUiManager& gui = *GUiManager::instance;
    p.UseGhostBooster();
    p.UseDoubleGrowBooster();
    for (const auto& b : p.bodyParts) ASSERT_FLOAT_EQ(b->Sprite->color.a, 0.35f);
    p.Earn(30.0f);  // grows a segment while ghostly: it is translucent too
    EXPECT_FLOAT_EQ(p.bodyParts.back()->Sprite->color.a, 0.35f);
    // Fifteen seconds of frames use up half of a booster's thirty, hence the gauges at 0.5.
    Step(60 * 15);
    ASSERT_NE(gui.ghostBoosterTimeImage, nullptr);
    ASSERT_NE(gui.growBoosterTimeImage, nullptr);
    EXPECT_NEAR(gui.ghostBoosterTimeImage->fillAmount, 0.5f, 0.01f);
    EXPECT_NEAR(gui.growBoosterTimeImage->fillAmount, 0.5f, 0.01f);
    EXPECT_TRUE(p.isUsingGhostBooster);
    // Two frames beyond the half minute allow for rounding in the summed frame times.
    Step(60 * 15 + 2);
    EXPECT_FALSE(p.isUsingGhostBooster);
    EXPECT_FALSE(p.isUsingDoubleGrowBooster);
    for (const auto& b : p.bodyParts) EXPECT_FLOAT_EQ(b->Sprite->color.a, 1.0f);
    EXPECT_FLOAT_EQ(gui.ghostBoosterTimeImage->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(gui.growBoosterTimeImage->fillAmount, 0.0f);
}

}  // namespace
}  // namespace hs
