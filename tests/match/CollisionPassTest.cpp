#include "match/CollisionSystem.h"

#include "match/ParticleManager.h"
#include "match/PlayerControl.h"
#include "platform/core/ParticleSystem.h"
#include "progression/XpManager.h"
#include "tests/match/QuietArena.h"

namespace hs {
namespace {

class BitePass : public QuietArena {
protected:
    // A biter heading +x at (50, 50) and a victim whose segment `k` sits
    // `gap` beyond the biter's probe (0.2 ahead of its head).
    void Arrange(int k, float gap, float victimScale = 0.9f) {
        biter = Straight({50, 50, 0}, 80);
        victim = Straight({70, 50, 0}, 80);
        for (size_t i = 0; i < victim->bodyParts.size(); ++i) {
            victim->bodyParts[i]->SetPosition({70.0f + static_cast<float>(i), 60.0f, 0.0f});
            victim->bodyParts[i]->SetScale(victimScale);
        }
        victim->bodyParts[static_cast<size_t>(k)]->SetPosition({50.2f + gap, 50.0f, 0.0f});
        grid->AddBodyPart(victim->playerID, 1.0f, 0, {52.0f, 50.0f});  // the victim's mark ahead of the biter
    }
    void Bite() { grid->CheckPlayerCollisions(gm->allPlayers); }
    std::shared_ptr<EnemyControl> biter, victim;
};

TEST_F(BitePass, ABiteNeedsAHeadAsLargeAsTheSegmentAndCloseEnough) {
    struct Case { float gap, scale; bool bitten; };
    const Case cases[] = {{0.9f, 0.9f, true},     // r = (0.9 + 1) / 2 = 0.95
                          {0.96f, 0.9f, false},
                          {0.5f, 1.0f, true},     // an equal size bites
                          {0.1f, 1.1f, false}};   // a bigger segment never
    for (const Case& c : cases) {
        gm->allPlayers.clear();
        Arrange(6, c.gap, c.scale);
        Bite();
        EXPECT_EQ(victim->SegmentCount(), c.bitten ? 6 : 9) << c.gap << " " << c.scale;
    }
}

TEST_F(BitePass, BitesOnTheFirstFourSegmentsKillAndOthersCutTheSnakeShort) {
    struct Case { int k; bool dead; int segments; float length; };
    for (const Case& c : {Case{0, true, 0, 0}, Case{3, true, 0, 20}, Case{4, false, 4, 30}, Case{8, false, 8, 70}}) {
        gm->allPlayers.clear();
        for (auto& cell : grid->map) cell.clear();
        Arrange(c.k, 0.3f);
        Bite();
        EXPECT_EQ(victim->isDead, c.dead) << c.k;
        EXPECT_EQ(victim->SegmentCount(), c.segments) << c.k;
        EXPECT_FLOAT_EQ(victim->length, c.length) << c.k;
        // Every lost segment lies on the field as remains, in the cell it lies in.
        size_t remains = 0;
        for (const auto& cell : grid->map)
            for (const ColInfo& e : cell.Entries()) remains += e.isDeadbody ? 1 : 0;
        EXPECT_EQ(remains, static_cast<size_t>(9 - c.segments)) << c.k;
    }
}

TEST_F(BitePass, TheGhostCannotBeBittenButBitesOthers) {
    Arrange(5, 0.3f);
    victim->UseGhostBooster();
    Bite();
    EXPECT_EQ(victim->SegmentCount(), 9);
    victim->isUsingGhostBooster = false;
    biter->UseGhostBooster();
    Bite();
    EXPECT_EQ(victim->SegmentCount(), 5);
}

TEST_F(BitePass, OnlyTheHumansKillsCount) {
    Arrange(2, 0.3f);
    Bite();
    EXPECT_EQ(XpManager::instance->_killCount, 0);

    gm->allPlayers.clear();
    auto human = Laid<PlayerControl>({50, 50, 0}, 80, true);
    human->_direction = {1, 0, 0};
    victim = Straight({70, 50, 0}, 80);
    victim->bodyParts[1]->SetPosition({50.4f, 50.0f, 0.0f});
    grid->AddBodyPart(victim->playerID, 1.0f, 0, {52.0f, 50.0f});
    Bite();
    EXPECT_TRUE(victim->isDead);
    EXPECT_EQ(XpManager::instance->_killCount, 1);
}

TEST_F(BitePass, HeadsMeetingHeadOnCanBothDie) {
    // a heads +x in cell 50, b heads -x in cell 51 with its body behind it, so
    // b's remains do not cover a's mark.
    auto a = Straight({50, 50, 0}, 80);
    auto b = Straight({51.1f, 50, 0}, 80);
    for (size_t k = 0; k < b->bodyParts.size(); ++k)
        b->bodyParts[k]->SetPosition({51.1f + 0.5f * static_cast<float>(k), 50.0f, 0.0f});
    b->_direction = {-1, 0, 0};
    grid->AddBodyPart(a->playerID, 1.0f, 0, {50.2f, 50.0f});
    grid->AddBodyPart(b->playerID, 1.0f, 0, {51.1f, 50.0f});
    Bite();
    EXPECT_TRUE(a->isDead);
    EXPECT_TRUE(b->isDead);  // killed first, it still bites back in its turn
}

class EatPass : public QuietArena {
protected:
    void Eat() { grid->PlayersToStaticCollision(gm->allPlayers); }
};

TEST_F(EatPass, ReachFollowsItemAndHeadSize) {
    struct Case { float headScale, itemSize; bool remains; float distance; bool eaten; };
    const Case cases[] = {{1.0f, 0.5f, false, 0.58f, true},   // r = 0.25 + 1/3 = 0.5833
                          {1.0f, 0.5f, false, 0.59f, false},
                          {1.2f, 1.3f, true, 0.0f, false},    // bigger than the head
                          {1.2f, 1.2f, true, 0.5f, true}};
    for (const Case& c : cases) {
        gm->allPlayers.clear();
        auto s = Straight({30, 30, 0}, 80);
        s->head->SetScale(c.headScale);
        SceneObject& item = Item({30.2f + c.distance, 30.0f}, c.itemSize, c.remains);
        Eat();
        EXPECT_EQ(!item.ActiveSelf(), c.eaten) << c.headScale << " " << c.itemSize << " " << c.distance;
        EXPECT_EQ(grid->EntryCount(), c.eaten ? 0u : 1u);
        for (auto& cell : grid->map) cell.clear();
    }
}

TEST_F(EatPass, GrowthValuesOfEggsAndRemains) {
    auto opponent = Straight({30, 30, 0}, 80);
    Item({30.2f, 30.0f}, 0.5f, false);
    Eat();
    EXPECT_FLOAT_EQ(opponent->length, 84.5f);  // 1.5 x 3
    Item({30.2f, 30.0f}, 0.5f, true);
    Eat();
    EXPECT_FLOAT_EQ(opponent->length, 90.5f);  // 1.5 x 4
    EXPECT_EQ(XpManager::instance->_eatableCount, 0);

    gm->allPlayers.clear();
    auto human = Laid<PlayerControl>({60, 60, 0}, 80, true);
    human->_direction = {0, 1, 0};
    Item({60.0f, 60.2f}, 0.5f, false);
    Eat();
    EXPECT_FLOAT_EQ(human->length, 83.0f);
    EXPECT_EQ(XpManager::instance->_eatableCount, 1);
}

TEST_F(EatPass, ScansOnlyTheNineCellsAroundTheProbe) {
    struct Case { float probeX, itemX; bool eaten; };
    // A big head with big remains: the radius reaches past the scanned cells.
    const Case cases[] = {{0.5f, 1.9f, true}, {0.5f, 2.1f, false}, {99.7f, 98.1f, true}, {99.7f, 97.9f, false}};
    for (const Case& c : cases) {
        gm->allPlayers.clear();
        auto s = Straight({c.probeX - 0.2f, 50.5f, 0}, 80);
        s->head->SetScale(3.0f);
        SceneObject& item = Item({c.itemX, 50.5f}, 3.0f, true);
        Eat();
        EXPECT_EQ(!item.ActiveSelf(), c.eaten) << c.probeX << " " << c.itemX;
        for (auto& cell : grid->map) cell.clear();
    }
}

TEST_F(EatPass, ItemsGoToTheFirstEaterAndOpponentBurstsAlternate) {
    auto first = Straight({30, 30, 0}, 80);
    auto second = Straight({30, 30, 0}, 80);
    ASSERT_TRUE(grid->particlePlay);
    // Four items in reach, in scan order: columns left to right, rows bottom to top.
    Item({30.0f, 29.8f}, 0.5f, false);
    Item({30.1f, 30.1f}, 0.5f, false);
    Item({30.3f, 29.9f}, 0.5f, true);
    Item({30.4f, 30.2f}, 0.5f, false);
    Eat();
    EXPECT_FLOAT_EQ(first->length, 80.0f + 4.5f * 3 + 6.0f);
    EXPECT_FLOAT_EQ(second->length, 80.0f);
    EXPECT_EQ(grid->EntryCount(), 0u);
    EXPECT_EQ(ParticleManager::instance->createdCount, 2);  // the first and the third eat
    EXPECT_TRUE(grid->particlePlay);
}

TEST_F(EatPass, ASnakeKilledInTheBitePassSwallowsItsOwnHeadsRemains) {
    // The victim comes first in the list, so it eats before the biter does.
    auto victim = Straight({50.7f, 50, 0}, 80);
    auto biter = Straight({50, 50, 0}, 80);
    victim->_direction = {0, 1, 0};
    grid->AddBodyPart(victim->playerID, 1.0f, 0, {51.0f, 50.0f});
    SceneObject& victimHead = victim->head->Transform->Object();
    grid->CheckPlayerCollisions(gm->allPlayers);
    ASSERT_TRUE(victim->isDead);
    Eat();
    EXPECT_FALSE(victimHead.ActiveSelf());
    EXPECT_TRUE(victim->bodyParts.empty());  // it eats, but grows no body after its death
    EXPECT_GT(victim->length, 0.0f);
}

TEST_F(EatPass, ABurstsFlecksFlyOutFadingInTheEatenColourAndAreGoneWhenItFades) {
    ParticleManager& pm = *ParticleManager::instance;
    pm.PlayParticle({10, 10, 0}, Color{1, 0, 0, 1});
    ParticleSystem* burst = nullptr;
    for (ParticleSystem* ps : session->GetScene().ParticleSystems())
        if (ps->IsPlaying()) burst = ps;
    ASSERT_NE(burst, nullptr);
    ASSERT_GT(burst->FleckCount(), 0);
    EXPECT_EQ(burst->GetTransform().ChildCount(), 0);  // the flecks are no scene objects
    Step(10);
    ASSERT_TRUE(burst->ShowsFlecks());
    float spread = 0.0f;
    for (int i = 0; i < burst->FleckCount(); ++i) {
        ParticleSystem::Pose p = burst->FleckPose(i);
        spread += (p.position - Vector3{10, 10, 0}).Magnitude();
        EXPECT_FLOAT_EQ(p.color.r, 1.0f);
        EXPECT_LT(p.color.a, 1.0f);  // fading
        EXPECT_LT(p.scale, 1.0f);
    }
    EXPECT_GT(spread, 0.0f);  // flying out
    Step(30);  // past its lifetime
    EXPECT_FALSE(burst->ShowsFlecks());
    EXPECT_TRUE(burst->IsPlaying());  // still waiting for its return to the pool
}

TEST_F(EatPass, BurstsArePooledLastInFirstOut) {
    ParticleManager& pm = *ParticleManager::instance;
    pm.PlayParticle({10, 10, 0});
    pm.PlayParticle({20, 20, 0});
    pm.PlayParticle({30, 30, 0});
    EXPECT_EQ(pm.createdCount, 3);
    Step(239);
    EXPECT_TRUE(pm.particles.empty());
    Step(1);
    ASSERT_EQ(pm.particles.size(), 3u);
    ParticleSystem* top = pm.particles.back();
    pm.PlayParticle({40, 40, 0});
    EXPECT_EQ(pm.createdCount, 3);
    EXPECT_EQ(top->GetTransform().Position(), (Vector3{40, 40, 0}));
    EXPECT_TRUE(top->IsPlaying());
}

}  // namespace
}  // namespace hs
