#include "match/SpawnSearch.h"

#include <gtest/gtest.h>

#include <memory>

#include "match/EnemyControl.h"
#include "platform/core/Random.h"

namespace hs {
namespace {

// The search in its plainest form, the reference for the fast one: each draw
// tested against every head.
Vector2 PlainSpawnSearch(const PlayerList& players) {
    for (int attempt = 0; attempt < 2500; ++attempt) {
        float x = Random::Range(10.0f, 90.0f);
        float y = Random::Range(10.0f, 90.0f);
        bool free = true;
        for (const auto& s : players)
            if ((s->head->Position().xy() - Vector2{x, y}).SqrMagnitude() < 36.0f) free = false;
        if (free) return {x, y};
    }
    int x = Random::Range(10, 90);
    int y = Random::Range(10, 90);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Bare heads in a list, as the match manager keeps them, and the version
// number it would give the list.
class SpawnSearchTest : public ::testing::Test {
protected:
    void Crowd(int count, uint64_t seed) {
        Random::InitState(seed);
        for (int i = 0; i < count; ++i) Add({Random::Range(4.0f, 96.0f), Random::Range(4.0f, 96.0f)});
    }
    std::shared_ptr<Player> Add(Vector2 at) {
        auto s = std::make_shared<EnemyControl>();
        s->head = std::make_shared<BodyPart>();
        s->head->_position = {at.x, at.y, 0};
        players.push_back(s);
        return s;
    }
    // Both searches from the same point of the random stream, for each seed.
    void ExpectPlainPoints(const char* what) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Random::InitState(seed);
            Vector2 expected = PlainSpawnSearch(players);
            const int expectedNext = Random::Range(0, 1 << 30);
            Random::InitState(seed);
            Vector2 got = search.Find(players, version);
            EXPECT_EQ(got, expected) << what << ", " << players.size() << " heads, seed " << seed;
            // The stream goes on where the plain search leaves it, also when the draws were skipped.
            EXPECT_EQ(Random::Range(0, 1 << 30), expectedNext) << what << ", " << players.size() << " heads, seed " << seed;
        }
    }

    PlayerList players;
    unsigned version = 0;
    SpawnSearch search;
};

TEST_F(SpawnSearchTest, FindsThePlainSearchsPointInCrowdsOfEveryDensity) {
    // From an empty field to one where only slivers between heads are free,
    // and beyond: the fast search must never refuse a free draw nor take a
    // covered one.
    for (int crowd : {0, 60, 250, 350, 420, 500, 1200}) {
        players.clear();
        ++version;
        Crowd(crowd, static_cast<uint64_t>(crowd) + 11);
        ExpectPlainPoints("fresh");
    }
}

TEST_F(SpawnSearchTest, SnakesJoiningAndLeavingInAFrameKeepThePlainSearchsPoint) {
    // Within one movement pass the buckets and the raster follow each change
    // instead of being rebuilt; a head counted twice or not taken off would
    // refuse a free draw or take a covered one.
    Crowd(400, 7);
    search.HeadsMoved();
    ExpectPlainPoints("built");
    Random::InitState(99);
    for (int change = 0; change < 60; ++change) {
        const unsigned before = version++;
        if (change % 3 == 2) {
            Vector2 h = Add({Random::Range(10.0f, 90.0f), Random::Range(10.0f, 90.0f)})->head->Position().xy();
            search.ListChanged(players, h, true, before, version);
        } else {
            size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(players.size())));
            Vector2 h = players[k]->head->Position().xy();
            players.erase(players.begin() + static_cast<std::ptrdiff_t>(k));
            search.ListChanged(players, h, false, before, version);
        }
        if (change % 10 == 9) ExpectPlainPoints("after changes");
    }
}

TEST_F(SpawnSearchTest, HeadsThatMovedAreSeenWhereTheyAreNow) {
    Crowd(300, 3);
    ExpectPlainPoints("before the move");
    for (const auto& p : players) p->head->_position = {100.0f - p->head->_position.x, p->head->_position.y, 0};
    search.HeadsMoved();
    ExpectPlainPoints("after the move");
}

}  // namespace
}  // namespace hs
