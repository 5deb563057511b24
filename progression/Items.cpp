/*
 * Turns each named profile value into calls on whichever store KeyValueStore::current points at.
 * Setters go through Set, which writes and then flushes; coins, level and experience are read
 * through Clamped, which corrects what is shown and not what is stored. With no current store,
 * reads give the key's default and writes are dropped, so callers need no check of their own. The
 * unlock-list functions and SaturatingAdd only compute, and their caller stores the result.
 */
#include "progression/Items.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>

#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"

namespace hs {

int Items::IDs = 1;

namespace {
// The out-of-range value last reported for each key, so a value read every
// frame is reported once, and a new absurd value again.
std::map<std::string_view, int>& Reported() {
    // The map holds views of the key names, not copies, so a name given to Clamped must outlive
    // its entry here.
    static std::map<std::string_view, int> reported;
    return reported;
}

// low must not exceed high, as std::clamp requires. With -5 coins stored the caller gets 0 and one
// warning is logged; further reads of -5 are quiet, and a later -7 is logged again.
int Clamped(const StoreKeys::IntKey& key, int low, int high) {
    const int stored = Items::Get(key);
    const int shown = std::clamp(stored, low, high);
    if (shown == stored) return stored;
    auto [it, fresh] = Reported().try_emplace(key.name, stored);
    if (fresh || it->second != stored) {
        it->second = stored;
        Log::Warn("profile: the saved " + std::string(key.name) + " " + std::to_string(stored) +
                   " is out of range; it is shown as " + std::to_string(shown));
    }
    return shown;
}
}  // namespace

void Items::ResetStatics() {
    IDs = 1;
    Reported().clear();
}
HS_RESETS_WITH_SESSION(Items)

int Items::SaturatingAdd(int value, int more) {
    // The sum is made in long long, where two ints cannot overflow: INT_MAX + 1 gives 2147483648,
    // which is cut back to 2147483647. A negative more stops at INT_MIN in the same way.
    const long long sum = static_cast<long long>(value) + more;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int Items::Get(const StoreKeys::IntKey& key) {
    const KeyValueStore* store = KeyValueStore::current;
    return store ? store->GetInt(key.name, key.defaultValue) : key.defaultValue;
}

void Items::Set(const StoreKeys::IntKey& key, int value) {
    if (KeyValueStore* store = KeyValueStore::current) {
        store->SetInt(key.name, value);
        store->Flush();
    }
}

std::string Items::Get(const StoreKeys::TextKey& key) {
    const KeyValueStore* store = KeyValueStore::current;
    return store ? store->GetString(key.name, key.defaultValue) : std::string(key.defaultValue);
}

void Items::Set(const StoreKeys::TextKey& key, std::string_view value) {
    if (KeyValueStore* store = KeyValueStore::current) {
        store->SetString(key.name, value);
        store->Flush();
    }
}

bool Items::Has(const StoreKeys::TextKey& key) {
    const KeyValueStore* store = KeyValueStore::current;
    return store && store->HasKey(key.name);
}

int Items::bestScore() { return Get(StoreKeys::bestScore); }
// The best score is flushed like every other value: a best result must not
// be lost to a crash before the next save.
void Items::bestScore(int value) { Set(StoreKeys::bestScore, value); }

int Items::coinCountPlayerHas() { return Clamped(StoreKeys::coinCountPlayerHas, 0, INT_MAX); }
void Items::coinCountPlayerHas(int value) {
    Set(StoreKeys::coinCountPlayerHas, value);
    if (GUiManager* gui = GUiManager::instance) gui->ShowCoins(value);
}

// The top bound is known only while an XpManager exists; without one only levels below 1 are
// corrected. HighestLevel must be at least 1 for the range to hold.
int Items::currentXpLevel() {
    const XpManager* xp = XpManager::instance;
    return Clamped(StoreKeys::currentXpLevel, 1, xp ? xp->HighestLevel() : INT_MAX);
}
void Items::currentXpLevel(int value) { Set(StoreKeys::currentXpLevel, value); }
int Items::currentInterXp() { return Clamped(StoreKeys::currentInterXp, 0, INT_MAX); }
void Items::currentInterXp(int value) { Set(StoreKeys::currentInterXp, value); }
int Items::ghostBoosterYouHave() { return Get(StoreKeys::ghostBoosterYouHave); }
void Items::ghostBoosterYouHave(int value) { Set(StoreKeys::ghostBoosterYouHave, value); }
int Items::doubleGrowBoosterYouHave() { return Get(StoreKeys::doubleGrowBoosterYouHave); }
void Items::doubleGrowBoosterYouHave(int value) { Set(StoreKeys::doubleGrowBoosterYouHave, value); }
int Items::lastSelectedSkinID() { return Get(StoreKeys::lastSelectedSkinID); }
void Items::lastSelectedSkinID(int value) { Set(StoreKeys::lastSelectedSkinID, value); }
int Items::lastSelectedSkinTypeIndex() { return Get(StoreKeys::lastSelectedSkinTypeIndex); }
void Items::lastSelectedSkinTypeIndex(int value) { Set(StoreKeys::lastSelectedSkinTypeIndex, value); }
std::string Items::unlockedPrimativeSkins() { return Get(StoreKeys::unlockedPrimativeSkins); }
void Items::unlockedPrimativeSkins(std::string_view value) { Set(StoreKeys::unlockedPrimativeSkins, value); }
std::string Items::unlockedExperienceSkins() { return Get(StoreKeys::unlockedExperienceSkins); }
void Items::unlockedExperienceSkins(std::string_view value) { Set(StoreKeys::unlockedExperienceSkins, value); }

// The underscores on both sides keep one number from matching inside another: 1 is not found in
// _12_, while 12 is.
bool Items::IsInUnlockList(std::string_view list, int id) {
    return list.find("_" + std::to_string(id) + "_") != std::string_view::npos;
}

// The new entry uses the underscore that ends the list as its own left mark, so the list must
// already end in one: _3_ plus 12 becomes _3_12_, and adding 12 again changes nothing.
std::string Items::AddToUnlockList(std::string_view list, int id) {
    std::string out(list);
    if (!IsInUnlockList(list, id)) out += std::to_string(id) + "_";
    return out;
}

}  // namespace hs
