#pragma once
// Every key the game keeps in the persistent store, declared once with its
// kind and default. Call sites name these constants, never a literal: a
// misspelt key would silently start a new, empty entry.

#include <string_view>

namespace hs::StoreKeys {

struct IntKey {
    std::string_view name;
    int defaultValue;
};
struct TextKey {
    std::string_view name;
    std::string_view defaultValue;
};

// The profile (Items).
inline constexpr IntKey bestScore{"bestScore", 0};
inline constexpr IntKey coinCountPlayerHas{"coinCountPlayerHas", 50};
inline constexpr IntKey currentXpLevel{"currentXpLevel", 1};
inline constexpr IntKey currentInterXp{"currentInterXp", 0};
inline constexpr IntKey ghostBoosterYouHave{"ghostBoosterYouHave", 1};
inline constexpr IntKey doubleGrowBoosterYouHave{"doubleGrowBoosterYouHave", 1};
inline constexpr IntKey lastSelectedSkinID{"lastSelectedSkin", -1};  // the key is not the property's name
inline constexpr IntKey lastSelectedSkinTypeIndex{"lastSelectedSkinTypeIndex", 0};
inline constexpr TextKey unlockedPrimativeSkins{"unlockedPrimativeSkins", "_0_"};
inline constexpr TextKey unlockedExperienceSkins{"unlockedExperienceSkins", "0_"};

// Keys other parts of the game keep directly.
inline constexpr TextKey playerName{"playerName", ""};  // tested for presence: absent means the default name
inline constexpr IntKey gameOpenCount{"gameOpenCount", 0};
inline constexpr IntKey firstSkinPanelOpen{"firstSkinPanelOpen", 0};
inline constexpr IntKey lookAudioTimesSave{"LookAudioTimesSave", 0};
inline constexpr IntKey getTimesGhostSave{"GetTimes_GhostSave", 0};
inline constexpr IntKey getTimesGrowSave{"GetTimes_GrowSave", 0};
inline constexpr TextKey signDataSave{"SignDataSave", "0001-01-01 00:00:00"};  // the minimum date
inline constexpr IntKey firstOpenFreeCoin{"FirstOpenFreeCoin", 0};
inline constexpr IntKey quenGamecenterDay{"quen_gamecenter_day", 0};

}  // namespace hs::StoreKeys
