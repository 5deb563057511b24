#pragma once
// The player's profile as static properties over the persistent store.
// Nothing is cached: every read goes to the store and every write goes to it
// at once and is flushed, so a crash never loses a value that was set. Also
// holds IDs, the counter the computer snakes take their identifiers from.
// A stored value outside its sane range (coins below 0, a level outside the
// thresholds table, experience below 0) comes from a damaged or edited file:
// it is read as the nearest sane value, with one log line, and left stored
// as it is until the game writes it.

#include <string>
#include <string_view>

#include "platform/core/KeyValueStore.h"
#include "progression/StoreKeys.h"

namespace hs {

class Items {
public:
    // Incremented by every computer snake that is constructed; back to 1
    // only when a new game session starts (it stands for a new run).
    static int IDs;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    static int bestScore();
    static void bestScore(int value);
    static int coinCountPlayerHas();
    static void coinCountPlayerHas(int value);  // also refreshes the main screen's coin counter
    static int currentXpLevel();
    static void currentXpLevel(int value);
    static int currentInterXp();
    static void currentInterXp(int value);
    static int ghostBoosterYouHave();
    static void ghostBoosterYouHave(int value);
    static int doubleGrowBoosterYouHave();
    static void doubleGrowBoosterYouHave(int value);
    static int lastSelectedSkinID();
    static void lastSelectedSkinID(int value);
    static int lastSelectedSkinTypeIndex();
    static void lastSelectedSkinTypeIndex(int value);
    static std::string unlockedPrimativeSkins();
    static void unlockedPrimativeSkins(std::string_view value);
    static std::string unlockedExperienceSkins();
    static void unlockedExperienceSkins(std::string_view value);

    // value + more, stopping at the ends of int: coins, experience and counts
    // grow this way, so a full wallet stays full instead of turning negative.
    static int SaturatingAdd(int value, int more);

    // Unlock lists: an identifier counts as unlocked when "_" + id + "_"
    // occurs in the list. Adding appends id + "_" once.
    static bool IsInUnlockList(std::string_view list, int id);
    static std::string AddToUnlockList(std::string_view list, int id);

    // Plain store access for keys outside the profile, through their declaration.
    static int Get(const StoreKeys::IntKey& key);
    static void Set(const StoreKeys::IntKey& key, int value);  // flushes
    static std::string Get(const StoreKeys::TextKey& key);
    static void Set(const StoreKeys::TextKey& key, std::string_view value);  // flushes
    static bool Has(const StoreKeys::TextKey& key);

    // One change of several values saved in one commit, over the current
    // store: open one for as long as the change lasts. Every setter inside
    // still stores at once; the flush comes once, as the batch ends.
    using Batch = KeyValueStore::Batch;
};

}  // namespace hs
