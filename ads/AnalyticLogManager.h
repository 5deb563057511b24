#pragma once
// Reports what players do to the analytics service as named design events.

#include "platform/core/Behaviour.h"

namespace hs {

class AnalyticLogManager : public Behaviour {
public:
    static AnalyticLogManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    ~AnalyticLogManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }

    void ClassicModeStartCount();
    void ClassicModeRewardedStartCount();
    void GhostBoosterUse();
    void GrowBoosterUse();
    void GhostBoosterBuy();
    void GrowBoosterBuy();
    void ClassicScore(int score);
    void ClassicSurviveTime(int surviveTime);
    void ClassicKillCount(int killCount);
    void UserLevels(int levelNumber);
    void UnlockVeteranSkin(int id);
    void UnlockPremiumSkin(int id);
};

}  // namespace hs
