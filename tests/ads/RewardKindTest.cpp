// The store kit knows the rewards by number; the game by kind. A kind that
// leaves with the wrong number grants the wrong reward when the kit reports
// the video back.

#include <gtest/gtest.h>

#include <vector>

#include "ads/MyAdsManager.h"
#include "ads/RewardKind.h"

namespace hs {
namespace {

// Keeps the numbers it is asked for and plays nothing.
class RecordingKit : public ScriptedKit {
public:
    void showVideo(int kind, ADCallback&) override { asked.push_back(kind); }
    void androidToast(std::string_view) override {}
    std::vector<int> asked;
};

TEST(RewardKindTest, EachKindLeavesForTheKitAsItsNumberAndComesBackAsItself) {
    struct Case { RewardKind kind; int number; };
    const Case cases[] = {{RewardKind::FreeCoins, 1},      {RewardKind::BiggerStart, 2},
                          {RewardKind::DoubleExperience, 3}, {RewardKind::WatchedVideo, 4},
                          {RewardKind::GhostBooster, 5},   {RewardKind::DoubleGrowBooster, 6},
                          {RewardKind::Revival, 7}};
    RecordingKit kit;
    ADManager* const before = ADManager::_instance;
    ADManager::_instance = &kit;
    MyAdsManager ads;
    for (const Case& c : cases) {
        EXPECT_EQ(RewardNumber(c.kind), c.number);
        EXPECT_EQ(RewardKindOf(c.number), c.kind) << c.number;
        ads.SetRewardAdsVideo(c.kind);
        ASSERT_FALSE(kit.asked.empty());
        EXPECT_EQ(kit.asked.back(), c.number);
    }
    ADManager::_instance = before;
    for (int number : {0, 8, -1}) EXPECT_FALSE(RewardKindOf(number).has_value()) << number;
}

}  // namespace
}  // namespace hs
