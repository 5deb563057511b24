#include "match/Player.h"

#include <cmath>

#include "match/EnemyControl.h"
#include "match/MoveJoystick.h"
#include "match/PlayerControl.h"
#include "match/poolManager.h"
#include "platform/core/Time.h"
#include "progression/SkinManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class PlayerTest : public ArenaFixture {
protected:
    const Skin& skin() const { return SkinManager::instance->defaultSkin; }
    static std::vector<int> Orders(const Player& p) {
        std::vector<int> out;
        for (const auto& b : p.bodyParts) out.push_back(b->Sprite->sortingOrder);
        return out;
    }
};

TEST_F(PlayerTest, StartLaysEverySegmentOnTheSpawnPointWithTailLast) {
    auto human = Laid<PlayerControl>({40, 40, 0}, 80);
    ASSERT_EQ(human->SegmentCount(), 9);
    EXPECT_EQ(human->bodyParts[0], human->head);
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(human->bodyParts[static_cast<size_t>(i)]->Position(), (Vector3{40, 40, 0}));
        EXPECT_EQ(human->bodyParts[static_cast<size_t>(i)]->Sprite->sprite, i == 8 ? skin().Kuyruk : skin().Govde);
    }
    EXPECT_EQ(human->head->Sprite->sprite, skin().Kafa);
    EXPECT_EQ(Orders(*human), (std::vector<int>{108, 107, 106, 105, 104, 103, 102, 101, 100}));
    EXPECT_EQ(human->currentPath.head->nextPoint, nullptr);  // one trail point
    EXPECT_EQ(human->score, 0);                               // the human's score waits for a gain
    ASSERT_NE(human->boynuz1Anim, nullptr);
    ASSERT_NE(human->boynuz2Anim, nullptr);

    auto enemy = Laid<EnemyControl>({60, 60, 0}, 80);
    EXPECT_EQ(Orders(*enemy), (std::vector<int>{13, 12, 11, 10, 9, 8, 7, 6, 5}));
    EXPECT_EQ(enemy->score, 80);
}

TEST_F(PlayerTest, SegmentCountFromStartLength) {
    struct Case { int length, segments; float keptLength; };
    for (const Case& c : {Case{80, 9, 80}, Case{85, 9, 85}, Case{0, 11, 0}, Case{249, 25, 249}}) {
        auto s = Laid<EnemyControl>({50, 50, 0}, c.length);
        EXPECT_EQ(s->SegmentCount(), c.segments) << c.length;
        EXPECT_FLOAT_EQ(s->length, c.keptLength);
        EXPECT_FLOAT_EQ(s->bodySize, 1.0f);
    }
}

TEST_F(PlayerTest, SizesFallInEqualStepsTowardsTheTailTarget) {
    auto s = Laid<EnemyControl>({50, 50, 0}, 80);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(s->bodyParts[static_cast<size_t>(i)]->Scale(), 1.0f - 0.05f / 9.0f * static_cast<float>(i), 1e-6f);
    s->SyncDrawnObjects();
    EXPECT_NEAR(s->bodyParts[8]->Transform->LocalScale(), 0.95556f, 1e-5f);

    struct Case { float bodySize, tail; };
    for (const Case& c : {Case{1.49f, 0.95f}, Case{1.5f, 0.9f}, Case{2.0f, 0.8f}, Case{2.49f, 0.8f}, Case{2.5f, 0.6f}}) {
        s->bodySize = c.bodySize;
        s->ReSizeBodyParts();
        float step = (c.bodySize - c.tail) / 9.0f;
        EXPECT_NEAR(s->bodyParts[8]->Scale(), c.tail + step, 1e-5f) << c.bodySize;
    }
}

TEST_F(PlayerTest, TheHumansSizeSetsTheCameraZoom) {
    auto human = Laid<PlayerControl>({50, 50, 0}, 80);
    human->bodySize = 1.5f;
    human->ReSizeBodyParts();
    EXPECT_FLOAT_EQ(gm->myCamera->orthographicSize, 10.0f);
    auto enemy = Laid<EnemyControl>({30, 30, 0}, 80);
    enemy->bodySize = 3.0f;
    enemy->ReSizeBodyParts();
    EXPECT_FLOAT_EQ(gm->myCamera->orthographicSize, 10.0f);
}

TEST_F(PlayerTest, GrowingShowsTheTailOnlyFromSevenSegments) {
    auto s = Laid<PlayerControl>({50, 50, 0}, 40);  // 5 segments
    s->addBodyPart();
    ASSERT_EQ(s->SegmentCount(), 6);
    EXPECT_EQ(s->bodyParts[5]->Sprite->sprite, skin().Govde);
    EXPECT_EQ(s->bodyParts[4]->Sprite->sprite, skin().Govde);  // the old tail turns into body
    EXPECT_EQ(s->bodyParts[5]->Position(), (Vector3{-500, -500, 0}));
    EXPECT_EQ(s->bodyParts[5]->Sprite->sortingOrder, s->bodyParts[4]->Sprite->sortingOrder - 1);
    s->addBodyPart();
    EXPECT_EQ(s->bodyParts[6]->Sprite->sprite, skin().Kuyruk);
    EXPECT_EQ(s->bodyParts[5]->Sprite->sprite, skin().Govde);
}

TEST_F(PlayerTest, TheBodyUnfoldsOutOfTheSpawnPointAtItsSpacing) {
    auto s = Laid<EnemyControl>({50, 50, 0}, 80);
    s->_direction = {1, 0, 0};
    auto step = [&] {
        Time::deltaTime = 1.0f / 60.0f;
        s->RepositionBodyParts();
        s->head->SetPosition(s->head->Position() + s->_direction * s->bodySize * 0.01f * s->speedScale);
        s->currentPath.addPointToHead(s->head->Position());
    };
    // Until the head has left a second trail point the body piles up: on the
    // head while it is within the first segment's spacing of the spawn point,
    // then one spacing behind it.
    while (s->currentPath.head->nextPoint == nullptr) {
        step();
        float layoutX = s->head->Position().x - 0.01f;  // the head before this frame's per-frame share
        float s1 = 0.53f * s->bodyParts[1]->Scale();
        float expected = layoutX - 50.0f < s1 ? layoutX : layoutX - s1;
        for (int i = 1; i < 9; ++i) EXPECT_NEAR(s->bodyParts[static_cast<size_t>(i)]->Position().x, expected, 1e-4f);
    }
    // From the next frame on the first segment is 0.53 x its scale behind the
    // head, towards the spawn point.
    step();
    float layoutX = s->head->Position().x - 0.01f;
    EXPECT_NEAR(layoutX - s->bodyParts[1]->Position().x, 0.53f * s->bodyParts[1]->Scale(), 1e-4f);
    // After enough frames every segment keeps 0.53 x its scale behind the one before it.
    for (int i = 0; i < 200; ++i) step();
    for (int i = 1; i < 9; ++i) {
        float gap = s->bodyParts[static_cast<size_t>(i - 1)]->Position().x - s->bodyParts[static_cast<size_t>(i)]->Position().x;
        float headShare = i == 1 ? 0.01f : 0.0f;  // the head moved on after the layout
        EXPECT_NEAR(gap, 0.53f * s->bodyParts[static_cast<size_t>(i)]->Scale() + headShare, 1e-3f) << i;
    }
    // The trail is trimmed to end at the first point behind the tail.
    int points = 0;
    for (Point* p = s->currentPath.head; p; p = p->nextPoint) ++points;
    EXPECT_LE(points, 10);
}

TEST_F(PlayerTest, TurnsFollowTheTrailAroundACorner) {
    auto s = Laid<EnemyControl>({50, 50, 0}, 80);
    for (int f = 0; f < 400; ++f) {
        Time::deltaTime = 1.0f / 60.0f;
        Vector3 want = f < 150 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        s->setPlayerDirection(want);
        s->_direction = (s->_direction + s->tempDirection * Time::deltaTime * 10.0f).Normalized();
        s->RepositionBodyParts();
        s->head->SetPosition(s->head->Position() + s->_direction * 0.01f);
        s->currentPath.addPointToHead(s->head->Position());
    }
    // Long after the corner the body is a straight line going up, facing up.
    for (int i = 1; i < 9; ++i) {
        const auto& b = s->bodyParts[static_cast<size_t>(i)];
        EXPECT_NEAR(b->Position().x, s->head->Position().x, 0.02f) << i;
        EXPECT_NEAR(b->ForwardAngle(), 0.0f, 0.5f) << i;
    }
}

TEST_F(PlayerTest, TheHeadIsKeptOnTheField) {
    StartMatch();
    auto& p = *gm->myPlayer;
    p.head->SetPosition({99.95f, 50.0f, 0.0f});
    p._direction = {1, 0, 0};
    MoveJoystick::direction = {1, 0};
    Step();
    EXPECT_FLOAT_EQ(p.head->Position().x, 100.0f);
}

TEST_F(PlayerTest, WritingTheDirectionOnlyChangesTheWantedOne) {
    auto s = Laid<EnemyControl>({50, 50, 0}, 80);
    s->_direction = {1, 0, 0};
    s->SetDirection({0, 3, 0});
    EXPECT_EQ(s->direction(), (Vector3{1, 0, 0}));
    EXPECT_EQ(s->tempDirection, (Vector3{0, 1, 0}));
    s->setPlayerDirection({});
    EXPECT_EQ(s->tempDirection, Vector3{});
}

TEST_F(PlayerTest, TheHumanBendsTowardsTheStickAndItsHeadTurnsAtTheTurnRate) {
    StartMatch();
    auto& p = *gm->myPlayer;
    p._direction = {1, 0, 0};
    MoveJoystick::direction = {0, 1};
    Step();
    // The direction bends by 10 x frame time towards the stick, never at once.
    EXPECT_NEAR(p._direction.x, 1.0f / std::sqrt(1.0f + 0.16667f * 0.16667f), 1e-3f);
    EXPECT_FLOAT_EQ(p.TargetForward, 0.0f);

    MoveJoystick::direction = {1, 0};
    p.ForwardAngle = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(p.TargetForward, -90.0f);
    EXPECT_NEAR(p.ForwardAngle, 360.0f - 12.5f, 1e-3f);  // 750 degrees a second
    Step(20);
    EXPECT_FLOAT_EQ(p.ForwardAngle, 270.0f);

    MoveJoystick::direction = {0.02f, 0.02f};  // squared length 0.0008: too small to steer the head
    Step();
    EXPECT_FLOAT_EQ(p.TargetForward, -90.0f);
}

TEST_F(PlayerTest, SetForwardAgleTurnsAtABoundedRate) {
    GameObj g;
    Time::deltaTime = 0.01f;
    g.SetForwardAngle(350.0f);
    const Vector3 o{0, 0, 0};
    const Vector3 towards10{-std::sin(10.0f * Mathf::Deg2Rad), std::cos(10.0f * Mathf::Deg2Rad), 0};
    for (float expected : {357.5f, 5.0f, 10.0f}) {
        g.SetForwardAgle(o, towards10, false);
        EXPECT_NEAR(g.ForwardAngle(), expected, 1e-3f);
    }
    // Equal points give a zero direction, which turns the heading towards 270 (+x).
    g.SetForwardAngle(0.0f);
    g.SetForwardAgle(o, o, false);
    EXPECT_NEAR(g.ForwardAngle(), 352.5f, 1e-3f);

    // Already there: the drawn object is left alone.
    SceneObject obj("seg");
    g.Transform = &obj.transform;
    g.SetForwardAngle(270.0f);
    obj.transform.SetLocalRotation(5.0f);
    g.SetForwardAgle(o, {1, 0, 0}, false);
    EXPECT_FLOAT_EQ(obj.transform.LocalRotation(), 5.0f);
}

TEST_F(PlayerTest, TheSegmentPoolGrowsByOneWhenEveryObjectIsInUse) {
    poolManager& pool = *poolManager::instance;
    for (SceneObject* o : pool.bodyParts) o->SetActive(true);
    SceneObject& extra = pool.SpawnBodyPart({1, 2, 0});
    EXPECT_EQ(pool.bodyParts.size(), 1001u);
    EXPECT_EQ(pool.bodyParts.back(), &extra);
    EXPECT_TRUE(extra.ActiveSelf());
    // A freed object near the front is the next one handed out.
    pool.bodyParts[3]->SetActive(false);
    EXPECT_EQ(&pool.SpawnBodyPart({0, 0, 0}), pool.bodyParts[3]);
}

}  // namespace
}  // namespace hs
