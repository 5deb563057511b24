#pragma once
// Reports what players do to the analytics service as named design events:
// one fixed vocabulary, each event with a value, sent as it happens. The
// session's start and the two panel buttons belong to the component; every
// other event is reached through its instance by the part of the game where
// it happens.

#include <string>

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
    void Start() override;  // "SessionCount"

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
    void VideoRequestTotal();
    void VideoForCoin();
    void VideoForXPbooster();
    void VideoForDoubleMassStart();

    // Bound to the menu's coin display.
    void ShowCoinPanel();
    // Bound to the skin icon: the interstitial chance, a preload, the event,
    // and the first opening ever counted once.
    void ShowSkinsPanel();
    // The events of ShowSkinsPanel alone, for a button that also opens the
    // skin panel, whose opening already takes the interstitial chance.
    void SkinsPanelShownEvents();
};

// Counts the program's launches and holds the platform leaderboard's name.
// Nothing is posted to a platform service: the leaderboard keeps the best
// score on the device.
class GameServicesController : public Behaviour {
public:
    static GameServicesController* instance;
    static void ResetStatics();

    std::string leaderBoardNameIOS;  // the leaderboardId setting
    bool isIOSAuthenticated = false;
    int openCount = 0;  // launches, this one included

    ~GameServicesController() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }
    void Start() override;
    void ShowLeaderboards() {}
    static void PostScoreToLeaderboard(int score);

private:
    void ProcessIOSAuthentication(bool a_success) { isIOSAuthenticated = a_success; }
};

}  // namespace hs
