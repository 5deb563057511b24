/*
 * Checks how the manager fills the arena with opponents, starts matches, finds places to spawn,
 * replaces the dead and keeps drawn objects and labels with the snakes. The fixture supplies a
 * loaded scene, and StartMatch adds the human's snake to it. The list allPlayers is the central
 * shared state: Loose marks a snake dead, and the next step takes it out and appends a
 * replacement. Indices into that list therefore shift after a death, which is why several tests
 * remember identifiers or pointers instead.
 */
#include "match/GameManager.h"

#include <set>

#include "match/EnemyControl.h"
#include "match/MoveJoystick.h"
#include "match/poolManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

using GameManagerTest = ArenaFixture;

TEST_F(GameManagerTest, SceneStartSpawnsTwentyStillOpponentsWithFreshIdentifiers) {
    ASSERT_EQ(gm->allPlayers.size(), 20u);
    for (size_t i = 0; i < gm->allPlayers.size(); ++i) {
        const Player& p = *gm->allPlayers[i];
        // Identifier 1 is left for the human, so opponents count from 2.
        EXPECT_EQ(p.playerID, static_cast<int>(i) + 2);
        EXPECT_FALSE(p.IsPlayer());
        EXPECT_GE(p.length, 80.0f);
        EXPECT_LE(p.length, 249.0f);
        EXPECT_EQ(p.score, static_cast<int>(p.length));
        // One head plus one segment for each full 10 of length: 80 gives 9 and 249 gives 25.
        EXPECT_EQ(p.SegmentCount(), 1 + static_cast<int>(p.length) / 10);
        // A new snake has size 1 even at length 249; Earn and Loose are what work the size out
        // from the length.
        EXPECT_FLOAT_EQ(p.bodySize, 1.0f);
        Vector3 h = p.head->Position();
        EXPECT_TRUE(h.x >= 10 && h.x <= 90 && h.y >= 10 && h.y <= 90);
    }
    EXPECT_EQ(gm->gameState, GameState::MainMenu);
    Vector3 cam = gm->myCamera->GetTransform().Position();
    EXPECT_FLOAT_EQ(cam.x, 50.0f);
    EXPECT_FLOAT_EQ(cam.y, 50.0f);
    // Twenty snakes of at most 25 segments need 500 parts at most, so the pool of 1000 does not
    // have to grow.
    EXPECT_EQ(poolManager::instance->bodyParts.size(), 1000u + 0u);  // opponents fit in the made pool
}

TEST_F(GameManagerTest, StartButtonStartsAMatchAtTheLevelsLength) {
    StartMatch();
    ASSERT_TRUE(gm->myPlayer);
    EXPECT_EQ(gm->gameState, GameState::InGame);
    // The human joins behind the opponents, and the test of the M key counts on that place.
    EXPECT_EQ(gm->allPlayers.back(), gm->myPlayer);
    EXPECT_EQ(gm->myPlayer->playerID, 1);
    EXPECT_FLOAT_EQ(gm->myPlayer->length, 80.0f);
    EXPECT_EQ(gm->myPlayer->SegmentCount(), 9);
    EXPECT_TRUE(gm->isCanResurgence);
    EXPECT_FLOAT_EQ(gm->myCamera->orthographicSize, 9.0f);
    EXPECT_EQ(GameManager::instance->GetPlayerWithID(1), gm->myPlayer.get());
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "isRewardedFalse"), logLines.end());
}

TEST_F(GameManagerTest, StartLengthFollowsTheStoredLevel) {
    struct Case { int level; bool rewarded; int length; };
    // The length is 80 plus 10 for every five full levels, and a reward adds 80 more. Level 9 with
    // a reward gives 80 + 10 + 80 = 170, which also shows that a reward adds and does not double.
    const Case cases[] = {{1, false, 80}, {4, true, 160}, {5, false, 90}, {9, true, 170}, {12, true, 180}, {14, false, 100}};
    for (const Case& c : cases) {
        store.SetInt("currentXpLevel", c.level);
        gm->StartGame(c.rewarded);
        EXPECT_FLOAT_EQ(gm->myPlayer->length, static_cast<float>(c.length)) << "level " << c.level;
        EXPECT_EQ(gm->myPlayer->SegmentCount(), 1 + c.length / 10);
    }
}

TEST_F(GameManagerTest, MatchStartPointsTheStickAlongTheSnakesFirstDirection) {
    // This stands for a course left from an earlier match. The field is static and outlives a
    // match, so without the reset it would steer the new snake at once.
    MoveJoystick::direction = {0.0f, -1.0f};
    gm->StartGame(false);
    Vector3 d = gm->myPlayer->direction();
    EXPECT_FLOAT_EQ(MoveJoystick::direction.x, d.x);
    EXPECT_FLOAT_EQ(MoveJoystick::direction.y, d.y);
}

TEST_F(GameManagerTest, SpawnSearchRejectsPointsNearHeadsAndFallsBackToWholeNumbers) {
    for (int i = 0; i < 50; ++i) {
        Vector2 p = gm->GetUniquePosition();
        // Squared distances are compared, so 36 stands for 6 units.
        for (const auto& s : gm->allPlayers) EXPECT_GE((s->head->Position().xy() - p).SqrMagnitude(), 36.0f);
    }
    // Crowd the inner square with heads every 2 units: no draw can be 6 units from all of them.
    for (float x = 10; x <= 90; x += 2)
        for (float y = 10; y <= 90; y += 2) {
            // A head with a place is all the search needs from a snake, so nothing else is set up.
            // Within this grid no point is more than about 1.4 units from a head.
            auto crowd = std::make_shared<EnemyControl>();
            crowd->head = std::make_shared<BodyPart>();
            crowd->head->_position = {x, y, 0};
            gm->allPlayers.push_back(crowd);
        }
    // The search has to give up after some draws instead of looping for ever. Its fallback gives
    // whole coordinates from 10 to 89, which tells it apart from an ordinary draw.
    Vector2 p = gm->GetUniquePosition();
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.y, std::floor(p.y));
    EXPECT_TRUE(p.x >= 10 && p.x <= 89 && p.y >= 10 && p.y <= 89);
}

TEST_F(GameManagerTest, NeighboursDyingTogetherAreReplacedInTheirOrder) {
    int firstId = gm->allPlayers[3]->playerID;
    int secondId = gm->allPlayers[4]->playerID;
    // The label is remembered now because the snake that holds it leaves the list in the step
    // below.
    UIText* firstLabel = gm->allPlayers[3]->nameTxt;
    gm->allPlayers[3]->Loose(0, false);
    // Keeping 2 segments kills just as keeping none does. The two dead are neighbours, so a
    // removal that skipped the entry after an erased one would miss the second.
    gm->allPlayers[4]->Loose(2, false);
    Step();
    ASSERT_EQ(Opponents(), 20);
    EXPECT_EQ(gm->GetPlayerWithID(firstId), nullptr);
    EXPECT_EQ(gm->GetPlayerWithID(secondId), nullptr);
    // The 18 survivors close up to indices 0 to 17, and 22 follows the last identifier given at
    // scene start, 21.
    EXPECT_EQ(gm->allPlayers[18]->playerID, 22);  // replacements at the end, in the order of the dead
    EXPECT_EQ(gm->allPlayers[19]->playerID, 23);
    EXPECT_EQ(gm->allPlayers[18]->nameTxt, firstLabel);  // the label passes on
    EXPECT_EQ(firstLabel->text, gm->allPlayers[18]->name);
}

TEST_F(GameManagerTest, DeveloperKeyMKillsTheFirstSnakeOfTheList) {
    StartMatch();
    int first = gm->allPlayers.front()->playerID;
    PressKey(Key::M);
    EXPECT_EQ(gm->GetPlayerWithID(first), nullptr);
    // The replacement goes to the end, behind the human. The human began at index 20, so 19
    // opponents are still ahead after this press, and 19 more presses bring it to the front.
    EXPECT_EQ(Opponents(), 20);
    // Once all the opponents ahead of the human's snake are gone, M kills it.
    for (int i = 0; i < 19; ++i) PressKey(Key::M);
    EXPECT_EQ(gm->allPlayers.front(), gm->myPlayer);
    PressKey(Key::M);
    EXPECT_TRUE(gm->myPlayer->isDead);
    EXPECT_EQ(gm->GetPlayerWithID(1), nullptr);
}

TEST_F(GameManagerTest, QKillsTheHumanInTheSameFrameAndTheArenaGoesOn) {
    StartMatch();
    Step(30);
    // A value set by hand shows that the final length is taken from the best score and not from
    // the current one.
    gm->myPlayer->maxScore = 87;
    PressKey(Key::Q);
    // The snake has left the list, but myPlayer still holds it, so its state can be read.
    EXPECT_TRUE(gm->myPlayer->isDead);
    EXPECT_TRUE(gm->myPlayer->bodyParts.empty());
    EXPECT_EQ(gm->GetPlayerWithID(1), nullptr);
    EXPECT_EQ(gm->finalLength, 87);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "si wang hou87"), logLines.end());
    Vector3 cam = gm->myCamera->GetTransform().Position();
    Step(10);
    EXPECT_EQ(gm->myCamera->GetTransform().Position(), cam);  // the camera stays where the snake died
    EXPECT_EQ(gm->gameState, GameState::InGame);              // the revival is on offer
    EXPECT_EQ(Opponents(), 20);
}

TEST_F(GameManagerTest, DrawnObjectsFollowTheSnakesWhenAFrameIsDrawn) {
    Step(30);
    // Segments move without touching their transforms; this call copies places, scales and angles
    // over before drawing.
    session->GetScene().PrepareDraw();
    for (const auto& p : gm->allPlayers) {
        EXPECT_FLOAT_EQ(p->head->Transform->LocalRotation(), p->ForwardAngle);
        for (const auto& part : p->bodyParts) {
            ASSERT_NE(part->Transform, nullptr);
            EXPECT_EQ(part->Transform->Position(), part->Position());
            EXPECT_FLOAT_EQ(part->Transform->LocalScale(), part->Scale());
            // The head is left out because its rotation comes from the snake's ForwardAngle, as
            // checked above.
            if (part != p->head) {
                EXPECT_FLOAT_EQ(part->Transform->LocalRotation(), part->ForwardAngle());
            }
        }
        Vector3 label = p->nameTxt->GetTransform().Position();
        EXPECT_NEAR(label.x, p->head->Position().x, 1e-4f);
    }
}

TEST_F(GameManagerTest, CutSegmentsAreDrawnWhereTheyFell) {
    Player& p = *gm->allPlayers[0];
    Step(10);  // moved, and not drawn since
    std::vector<std::pair<Transform*, Vector3>> cut;
    // Both are saved before the cut, because the segments leave bodyParts when the snake dies.
    for (size_t k = 0; k < p.bodyParts.size(); ++k) cut.emplace_back(p.bodyParts[k]->Transform, p.bodyParts[k]->Position());
    p.ForwardAngle = 77.0f;
    p.Loose(2, false);  // dies: every segment falls
    // The transforms have lagged behind since the ten steps, so the cut itself has to bring them
    // up to date before the segments are let go.
    for (const auto& [t, at] : cut) EXPECT_EQ(t->Position(), at);
    EXPECT_FLOAT_EQ(cut.front().first->LocalRotation(), 77.0f);  // the head keeps the snake's heading
}

TEST_F(GameManagerTest, NameLabelsSitAboveHeadsByBodySize) {
    Player& p = *gm->allPlayers[0];
    struct Case { float bodySize, offset; };
    // Both cases fit half a unit plus half the body size: 0.5 + 0.5 = 1 and 0.5 + 1 = 1.5.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{2.0f, 1.5f}}) {
        p.bodySize = c.bodySize;
        // Called directly, so the heads stay where they are and only the labels and rotations are
        // refreshed.
        gm->SetPlayers();
        Vector3 label = p.nameTxt->GetTransform().Position();
        EXPECT_NEAR(label.x, p.head->Position().x, 1e-4f);
        EXPECT_NEAR(label.y - p.head->Position().y, c.offset, 1e-4f);
    }
    p.ForwardAngle = 123.0f;
    gm->SetPlayers();
    EXPECT_FLOAT_EQ(p.head->Transform->LocalRotation(), 123.0f);
}

TEST_F(GameManagerTest, IdentifiersAreNeverReused) {
    std::set<int> seen;
    for (const auto& p : gm->allPlayers) seen.insert(p->playerID);
    for (int i = 0; i < 30; ++i) {
        // The list is back at twenty after each step, so the index stays valid although the snakes
        // behind it have shifted.
        gm->allPlayers[static_cast<size_t>(i % 20)]->Loose(0, false);
        Step();
        for (const auto& p : gm->allPlayers) seen.insert(p->playerID);
    }
    // Twenty first snakes and thirty replacements make 50 identifiers, from 2 to 51. The count
    // holds as long as no other snake dies during these thirty frames.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(*seen.rbegin(), 51);
}

}  // namespace
}  // namespace hs
