#include "match/PlayerIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "match/EnemyControl.h"

namespace hs {
namespace {

// The look-up in its plainest form, the reference for the index.
Player* PlainFind(const PlayerList& players, int id) {
    for (const auto& p : players)
        if (p->playerID == id) return p.get();
    return nullptr;
}

class PlayerIndexTest : public ::testing::Test {
protected:
    void Add(int id) {
        auto s = std::make_shared<EnemyControl>();
        s->playerID = id;
        players.push_back(s);
    }
    void ExpectPlainAnswers(const char* what) {
        for (int id = -1; id <= nextId + 1; ++id)
            EXPECT_EQ(index.Find(players, version, id), PlainFind(players, id)) << what << ", " << players.size() << " snakes, id " << id;
    }

    PlayerList players;
    unsigned version = 0;
    int nextId = 1;
    PlayerIndex index;
};

TEST_F(PlayerIndexTest, AnswersAsTheWalkOnBothSidesOfTheCrowdThreshold) {
    for (int count : {0, 5, 63, 64, 65, 300}) {
        players.clear();
        ++version;
        // Identifiers out of order, with gaps, as after snakes died and were replaced.
        for (int i = 0; i < count; ++i) Add(nextId += (i % 7 == 3 ? 2 : 1));
        std::rotate(players.begin(), players.begin() + players.size() / 3, players.end());
        ExpectPlainAnswers("fresh");
    }
}

TEST_F(PlayerIndexTest, FollowsTheListWhenSnakesAreReplaced) {
    for (int i = 0; i < 100; ++i) Add(nextId++);
    ExpectPlainAnswers("built");
    // A dead snake replaced: the same size, a new version.
    players.erase(players.begin() + 10);
    Add(nextId++);
    ++version;
    ExpectPlainAnswers("replaced");
    // A snake gone without a new version: the size tells.
    players.erase(players.begin() + 20);
    ExpectPlainAnswers("shorter");
}

}  // namespace
}  // namespace hs
