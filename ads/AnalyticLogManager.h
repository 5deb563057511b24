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

    // The events of the game; they need no instance, as the analytics service needs none.
    static void ClassicModeStartCount();
    static void ClassicModeRewardedStartCount();
    static void GhostBoosterUse();
    static void GrowBoosterUse();
    static void GhostBoosterBuy();
    static void GrowBoosterBuy();
    static void ClassicScore(int score);
    static void ClassicSurviveTime(int surviveTime);
    static void ClassicKillCount(int killCount);
    static void UserLevels(int levelNumber);
    static void UnlockVeteranSkin(int id);
    static void UnlockPremiumSkin(int id);
    static void VideoRequestTotal();
    static void VideoForCoin();
    static void VideoForXPbooster();
    static void VideoForDoubleMassStart();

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
