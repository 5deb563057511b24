#pragma once
// The rewards a completed video earns. Buttons ask the ad manager for a video
// of one kind; the store kit speaks in plain numbers, so a kind becomes its
// number only where a request goes out to the kit and is read back from one
// where the kit reports a completed video.

#include <optional>

namespace hs {

enum class RewardKind {
    FreeCoins = 1,          // coins for the wallet, from the menu's free-coin button
    BiggerStart = 2,        // a match that starts longer, from the menu
    DoubleExperience = 3,   // the match's experience twice, from the statistics
    WatchedVideo = 4,       // only a count towards the skins that videos unlock
    GhostBooster = 5,       // one ghost booster, from the booster pop-up
    DoubleGrowBooster = 6,  // one double-grow booster, from the booster pop-up
    Revival = 7,            // back into the match, from the revival pop-up
};

// The coins one free-coin video pays; the coin pop-up shows the same amount.
inline constexpr int kFreeCoinsReward = 25;

// The number the store kit knows a kind by.
constexpr int RewardNumber(RewardKind kind) { return static_cast<int>(kind); }

// The kind the kit reports back; none for a number that names no reward.
constexpr std::optional<RewardKind> RewardKindOf(int number) {
    if (number < RewardNumber(RewardKind::FreeCoins) || number > RewardNumber(RewardKind::Revival)) return std::nullopt;
    return static_cast<RewardKind>(number);
}

}  // namespace hs
