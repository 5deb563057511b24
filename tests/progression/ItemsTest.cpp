/*
 * Checks the profile values that Items keeps in a key-value store: defaults, immediate flushing,
 * batched commits and the text format of the unlock lists. The ProfileTest cases need only the
 * in-memory store, so they read back through Items and compare with the store's raw keys and its
 * flush count. The ItemsTest cases run on the arena, because they look at a screen text and at the
 * opponents' identifiers.
 */
#include "progression/Items.h"

#include <gtest/gtest.h>

#include "screens/GUiManager.h"
#include "tests/match/ArenaFixture.h"
#include "tests/progression/ProfileFixture.h"

namespace hs {
namespace {

// The profile's keys over the store: no scene needed.
using ProfileTest = ProfileFixture;
// What the profile changes on the screens and in the arena.
using ItemsTest = ArenaFixture;

TEST_F(ProfileTest, AFreshProfileReadsTheDefaults) {
    EXPECT_EQ(Items::coinCountPlayerHas(), 50);
    EXPECT_EQ(Items::ghostBoosterYouHave(), 1);
    EXPECT_EQ(Items::doubleGrowBoosterYouHave(), 1);
    EXPECT_EQ(Items::currentXpLevel(), 1);
    EXPECT_EQ(Items::currentInterXp(), 0);
    EXPECT_EQ(Items::lastSelectedSkinID(), -1);
    EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), 0);
    EXPECT_EQ(Items::bestScore(), 0);
    EXPECT_EQ(Items::unlockedPrimativeSkins(), "_0_");
    // This default has no opening underscore, unlike the premium list, so the two lists answer
    // differently for identifier 0.
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_");
}

TEST_F(ProfileTest, EverySetterStoresAndFlushes) {
    struct Case {
        const char* key;
        void (*set)(int);
        int (*get)();
    };
    // Getter and setter share one name; the member types of Case pick the overload, so each name
    // appears twice in a row.
    const Case cases[] = {{"bestScore", Items::bestScore, Items::bestScore},
                          {"coinCountPlayerHas", Items::coinCountPlayerHas, Items::coinCountPlayerHas},
                          {"currentXpLevel", Items::currentXpLevel, Items::currentXpLevel},
                          {"currentInterXp", Items::currentInterXp, Items::currentInterXp},
                          {"ghostBoosterYouHave", Items::ghostBoosterYouHave, Items::ghostBoosterYouHave},
                          {"doubleGrowBoosterYouHave", Items::doubleGrowBoosterYouHave, Items::doubleGrowBoosterYouHave},
                          {"lastSelectedSkin", Items::lastSelectedSkinID, Items::lastSelectedSkinID},
                          {"lastSelectedSkinTypeIndex", Items::lastSelectedSkinTypeIndex, Items::lastSelectedSkinTypeIndex}};
    // The value grows with each case, so a setter that wrote under another row's key would not
    // match by chance.
    int value = 7;
    for (const Case& c : cases) {
        int flushes = store.flushCount;
        c.set(value);
        // The fallback -99 is never a stored value here, so a missing or misspelt key fails
        // instead of passing as a default.
        EXPECT_EQ(store.GetInt(c.key, -99), value) << c.key;
        EXPECT_EQ(c.get(), value) << c.key;
        EXPECT_EQ(store.flushCount, flushes + 1) << c.key;  // the best score too: a crash must not lose it
        ++value;
    }
}

TEST_F(ProfileTest, ABatchSavesItsValuesInOneCommitAtItsOutermostEnd) {
    const int flushes = store.flushCount;
    {
        // The commit happens when this object leaves its scope, so the total is checked only after
        // the closing brace: three writes, one flush.
        Items::Batch batch;
        Items::coinCountPlayerHas(10);
        {
            Items::Batch inner;  // joins the outer one
            Items::currentXpLevel(2);
        }
        EXPECT_EQ(store.flushCount, flushes) << "the inner batch committed on its own";
        EXPECT_EQ(Items::currentXpLevel(), 2);  // read back at once, before the commit
        Items::currentInterXp(5);
    }
    EXPECT_EQ(store.flushCount, flushes + 1);
    { Items::Batch nothingWritten; }
    EXPECT_EQ(store.flushCount, flushes + 1) << "a batch without writes committed";
    Items::bestScore(3);
    EXPECT_EQ(store.flushCount, flushes + 2) << "a setter outside a batch flushes at once again";
    KeyValueStore::Batch noStore(nullptr);  // no profile: nothing to do
}

TEST_F(ItemsTest, SettingCoinsRefreshesTheCounterAtOnce) {
    Items::coinCountPlayerHas(120);
    EXPECT_EQ(GUiManager::instance->coinCountTxt->text, "120");
    EXPECT_EQ(store.GetInt("coinCountPlayerHas", 0), 120);
}

TEST_F(ProfileTest, UnlockListsNeedAnUnderscoreOnBothSides) {
    std::string premium = Items::unlockedPrimativeSkins();
    premium = Items::AddToUnlockList(premium, 1);
    premium = Items::AddToUnlockList(premium, 10);
    premium = Items::AddToUnlockList(premium, 10);  // once only
    Items::unlockedPrimativeSkins(premium);
    EXPECT_EQ(Items::unlockedPrimativeSkins(), "_0_1_10_");
    struct Case { int id; bool unlocked; };
    // Identifiers are matched with their underscores: in "_0_1_10_", 1 and 10 are found, while 11
    // and 101 are not, although their digits occur in the text.
    for (const Case& c : {Case{1, true}, Case{10, true}, Case{11, false}, Case{0, true}, Case{101, false}})
        EXPECT_EQ(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), c.id), c.unlocked) << c.id;

    // The veteran list starts "0_": identifier 1 still gets its opening underscore.
    std::string veteran = Items::AddToUnlockList(Items::unlockedExperienceSkins(), 1);
    Items::unlockedExperienceSkins(veteran);
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_1_");
    EXPECT_TRUE(Items::IsInUnlockList(Items::unlockedExperienceSkins(), 1));
    // "0_1_" contains "_1_" but not "_0_", so the leading 0 does not count as unlocked.
    EXPECT_FALSE(Items::IsInUnlockList(Items::unlockedExperienceSkins(), 0));
}

TEST_F(ItemsTest, OpponentsCountTheirIdentifiersAcrossMatches) {
    EXPECT_EQ(gm->allPlayers.front()->playerID, 2);
    EXPECT_EQ(Items::IDs, 21);
    gm->StartGame(false);
    gm->allPlayers.front()->Loose(0, false);
    Step();
    // The counter stood at 21, so the newest opponent gets 22: starting a match does not restart
    // the count, and the loser's 2 is not reused.
    EXPECT_EQ(gm->allPlayers.back()->playerID, 22);
}

}  // namespace
}  // namespace hs
