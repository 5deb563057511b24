#include "ads/AnalyticLogManager.h"

#include "platform/core/Analytics.h"

namespace hs {

AnalyticLogManager* AnalyticLogManager::instance = nullptr;

namespace {
void Send(std::string_view name, float value = 1.0f) {
    if (Analytics::current) Analytics::current->DesignEvent(name, value);
}
}  // namespace

void AnalyticLogManager::ClassicModeStartCount() { Send("ClassicMode:StartTime"); }
void AnalyticLogManager::ClassicModeRewardedStartCount() { Send("ClassicMode:RewardedStartTime"); }
void AnalyticLogManager::GhostBoosterUse() { Send("Purchase:InGameItem:GhostBoosterUse"); }
void AnalyticLogManager::GrowBoosterUse() { Send("Purchase:InGameItem:GrowBoosterUse"); }
void AnalyticLogManager::ClassicScore(int score) { Send("ClassicMode:Score", static_cast<float>(score)); }

}  // namespace hs
