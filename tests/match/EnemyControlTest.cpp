/*
 * Checks how a computer-driven snake ignores, follows or charges its nearest neighbour, and how it
 * wanders otherwise. Most tests put one deciding snake at (50, 50), heading up with its decision
 * timer at zero, lay others around it and call the decision directly. The manager's list is shared
 * state: it supplies the candidates, and its order settles ties. One test reaches the same
 * decision through a session step, and the last runs the real scene for 7200 frames.
 */
#include "match/EnemyControl.h"

#include "tests/match/QuietArena.h"

namespace hs {
namespace {

class EnemyControlTest : public QuietArena {
protected:
    void SetUp() override {
        QuietArena::SetUp();
        Fresh();
    }
    // A new AI at (50, 50) heading up, alone in the list, about to decide.
    void Fresh(int length = 90) {
        // Snakes left from an earlier case would still be candidates for the nearest one, so the
        // list is emptied first.
        gm->allPlayers.clear();
        ai = Laid<EnemyControl>({50, 50, 0}, length, true);
        ai->_direction = {0, 1, 0};
        ai->attackDecisionTime = 0.0f;
    }
    // Neighbours join the list behind the deciding snake, so the order of these calls is the order
    // that settles ties.
    std::shared_ptr<EnemyControl> Other(Vector3 at, Vector3 heading, int length = 90) {
        auto o = Laid<EnemyControl>(at, length, true);
        o->_direction = heading;
        return o;
    }
    std::shared_ptr<EnemyControl> ai;
};

TEST_F(EnemyControlTest, NobodyWithinTenUnitsChangesNothing) {
    // The distance is 11 units, just out of reach.
    Other({50, 61, 0}, {0, 1, 0});
    ai->aistate = EnemyAIState::Bos;
    ai->MakeAttackDecision();
    EXPECT_EQ(ai->aistate, EnemyAIState::Bos);
    EXPECT_FALSE(ai->isOnAttack);
    // The timer is drawn again even when nobody is found, so the snake waits before it looks
    // again.
    EXPECT_GE(ai->attackDecisionTime, 0.4f);
    EXPECT_LE(ai->attackDecisionTime, 0.9f);
}

TEST_F(EnemyControlTest, TheSituationDecidesTheMove) {
    struct Case {
        const char* what;
        Vector3 at, heading;
        EnemyAIState state;
        bool charges;
    };
    // The deciding snake is at (50, 50) heading up, so (50, 55) is 5 ahead and (50, 45) is 5
    // behind. The angle between the headings picks the group: 0 or about 6 degrees is the same
    // way, 180 is opposite and 90 is crossing, while 50 fits none and leaves Bos. For the first
    // two groups, ahead or behind then decides whether it charges.
    const Case cases[] = {
        {"ahead, same way", {50, 55, 0}, {0, 1, 0}, EnemyAIState::ArkadanTakipEdiyor, false},
        {"behind, same way", {50, 45, 0}, {0.1f, 1, 0}, EnemyAIState::ArkadanTakipEdiliyor, true},
        {"head-on, approaching", {50, 56, 0}, {0, -1, 0}, EnemyAIState::KafaKafayaGeliyor, true},
        {"opposite, moving away", {50, 44, 0}, {0, -1, 0}, EnemyAIState::Bos, false},
        {"crossing from the left", {45, 50, 0}, {1, 0, 0}, EnemyAIState::DikAciIleGeliyor, true},
        {"crossing behind", {50, 43, 0}, {-1, 0, 0}, EnemyAIState::DikAciIleGeliyor, true},
        {"at 50 degrees", {50, 55, 0}, {0.766f, 0.643f, 0}, EnemyAIState::Bos, false},
    };
    for (const Case& c : cases) {
        Fresh();
        ai->aistate = EnemyAIState::Bos;
        Other(c.at, c.heading);
        ai->MakeAttackDecision();
        EXPECT_EQ(ai->aistate, c.state) << c.what;
        // A charge starts at exactly 35, and no frame has run yet to slow it, so an exact
        // comparison works.
        EXPECT_EQ(ai->speedScale == 35.0f, c.charges) << c.what;
        if (c.charges) {
            EXPECT_TRUE(ai->isOnAttack) << c.what;
        }
    }
}

TEST_F(EnemyControlTest, AChargeRunsStraightOnAndSuspendsTheWander) {
    Other({45, 50, 0}, {1, 0, 0});  // crossing
    // The wander vector points right while the snake heads up, so a wander step during the charge
    // would show in the input.
    ai->randomPoint = {1, 0, 0};
    ai->randomPointTime = 0.5f;
    ai->MakeAttackDecision();
    ASSERT_TRUE(ai->isOnAttack);
    EXPECT_EQ(ai->inputVectorForMove, (Vector3{0, 1, 0}));
    EXPECT_GE(ai->attackDecisionTime, 0.9f);  // 0.4..0.9 plus 0.5..1.0
    ai->MakeMoveDecision();
    EXPECT_EQ(ai->inputVectorForMove, (Vector3{0, 1, 0}));
    // The wander timer stands still as well, so the old vector still has its half second after the
    // charge.
    EXPECT_FLOAT_EQ(ai->randomPointTime, 0.5f);
}

TEST_F(EnemyControlTest, TheNearestSnakeWinsAndTiesGoToTheEarlierOne) {
    Other({50, 56, 0}, {0, 1, 0});    // ahead, same way, 6 units
    // At equal distance the earlier snake is kept, so a later one has to be strictly nearer to
    // replace it.
    Other({56, 50, 0}, {-1, 0, 0});   // crossing, also 6 units: later in the list
    ai->MakeAttackDecision();
    EXPECT_EQ(ai->aistate, EnemyAIState::ArkadanTakipEdiyor);
    Fresh();
    Other({50, 56, 0}, {0, 1, 0});
    Other({52, 50, 0}, {-1, 0, 0});   // nearer
    ai->MakeAttackDecision();
    EXPECT_EQ(ai->aistate, EnemyAIState::DikAciIleGeliyor);
}

TEST_F(EnemyControlTest, TheManagersMovementPassFindsTheSameNearestSnake) {
    // The same choices as above, made while the match manager moves everyone
    // (it hands the deciders its list of head places).
    struct Case { Vector3 second; EnemyAIState expected; };
    for (const Case& c : {Case{{56, 50, 0}, EnemyAIState::ArkadanTakipEdiyor}, Case{{52, 50, 0}, EnemyAIState::DikAciIleGeliyor}}) {
        Fresh();
        Other({50, 56, 0}, {0, 1, 0});
        Other(c.second, {-1, 0, 0});
        // Only the snake under test is due to decide. The others wait five seconds, so none of
        // them starts a charge in this step. The cast holds because Fresh emptied the list and
        // Other adds nothing but EnemyControl.
        for (const auto& p : gm->allPlayers) static_cast<EnemyControl&>(*p).attackDecisionTime = p == ai ? 0.0f : 5.0f;
        Step();
        EXPECT_EQ(ai->aistate, c.expected) << c.second.x;
        EXPECT_TRUE(gm->HeadPlaces().empty());  // only during the pass
    }
}

TEST_F(EnemyControlTest, ASmallSnakeDecidingToChargeIsOnlyMarked) {
    Fresh(30);  // 4 segments
    Other({45, 50, 0}, {1, 0, 0});
    ai->MakeAttackDecision();
    EXPECT_TRUE(ai->isOnAttack);
    // StartFireJoystick refuses a snake of 4 segments, so the mark comes from the decision alone,
    // with no speed behind it.
    EXPECT_FLOAT_EQ(ai->speedScale, 1.0f);
    ai->CommonUpdate();  // no attack time: the timer clears the mark
    EXPECT_FALSE(ai->isOnAttack);
}

TEST_F(EnemyControlTest, WanderingDrawsANewVectorAfterItsTimeAndWhenLeavingTheField) {
    ai->randomPointTime = 0.0f;
    ai->MakeMoveDecision();
    EXPECT_GE(ai->randomPointTime, 1.0f);
    EXPECT_LE(ai->randomPointTime, 3.0f);
    EXPECT_NEAR(ai->inputVectorForMove.Magnitude(), 1.0f, 1e-5f);
    Vector3 rp = ai->randomPoint;
    // Vector2::Angle is unsigned, from 0 to 180, so the right half is mirrored to get a full turn
    // counted anticlockwise from up: (-1, 0) gives 90 and (1, 0) gives 270.
    float expected = rp.x > 0 ? 360.0f - Vector2::Angle({0, 1}, rp.xy()) : Vector2::Angle({0, 1}, rp.xy());
    EXPECT_FLOAT_EQ(ai->TargetForward, expected);

    // A head pushed off the field asks for a new vector in the next frame.
    ai->attackDecisionTime = 5.0f;
    ai->head->SetPosition({99.99f, 50, 0});
    ai->_direction = {1, 0, 0};
    ai->randomPoint = {1, 0, 0};
    // Two seconds are left, so a zero afterwards can only come from leaving the field, not from
    // the timer running out.
    ai->randomPointTime = 2.0f;
    ai->MyUpdate();
    EXPECT_FLOAT_EQ(ai->randomPointTime, 0.0f);
    // The head is held at the edge, 100, instead of being left outside.
    EXPECT_FLOAT_EQ(ai->head->Position().x, 100.0f);
}

TEST(EnemyArena, OpponentsRoamFightAndAreReplacedBehindTheMenu) {
    Log::SetQuiet(true);
    GameSession arena;  // the real scene, twenty opponents, no match
    GameManager& manager = *arena.Arena().gameManager;
    // The first twenty opponents have identifiers 2 to 21, so anything higher belongs to a
    // replacement.
    int lastId = 21;
    for (int second = 0; second < 120; ++second) {
        arena.Step(60);
        ASSERT_EQ(manager.allPlayers.size(), 20u);
        for (const auto& p : manager.allPlayers) {
            ASSERT_FALSE(p->isDead);
            lastId = std::max(lastId, p->playerID);
        }
    }
    EXPECT_GT(lastId, 21);  // someone died and was replaced
    EXPECT_EQ(manager.gameState, GameState::MainMenu);
}

}  // namespace
}  // namespace hs
