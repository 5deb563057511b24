#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/HeadlessReport.h"
#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryStore.h"
#include "progression/Items.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"

namespace hs {
namespace {

// What a profile has gained, as the matches on autopilot should only raise it.
struct Progress {
    long long totalXp = 0;  // the thresholds of the levels passed plus the experience inside the level
    int coins = 0;
    int bestScore = 0;
};

Progress ReadProgress() {
    Progress p;
    const int level = Items::currentXpLevel();
    for (int l = 1; l < level; ++l) p.totalXp += XpManager::instance->Threshold(l);
    p.totalXp += Items::currentInterXp();
    p.coins = Items::coinCountPlayerHas();
    p.bestScore = Items::bestScore();
    return p;
}

// Twenty whole matches on one profile, every screen between them answered by
// taps: the profile only gains, and every second match is revived.
TEST(AutopilotMatches, TwentyMatchesOnOneProfileOnlyEverGain) {
    constexpr int kMatches = 20;
    std::vector<std::string> lines;
    const Log::Sink old = Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    MemoryStore profile;
    SessionOptions o;
    o.store = &profile;
    GameSession session(o);
    ASSERT_NE(XpManager::instance, nullptr);
    Autopilot pilot(kMatches);
    Progress last = ReadProgress();
    int checked = 0;
    session.PressStart();
    // An hour of game time a match at most; the matches last a minute or so.
    for (long long frame = 0; frame < kMatches * 216000LL && !pilot.Finished(); ++frame) {
        pilot.BeforeFrame(session, frame);
        session.Step(1);
        if (pilot.MatchesPlayed() == checked) continue;
        checked = pilot.MatchesPlayed();
        const Progress now = ReadProgress();
        EXPECT_GT(now.totalXp, last.totalXp) << "after match " << checked;
        EXPECT_GE(now.coins, last.coins) << "after match " << checked;
        EXPECT_GE(now.bestScore, last.bestScore) << "after match " << checked;
        last = now;
        // Back on the menu with nothing left open.
        EXPECT_EQ(session.Arena().gameManager->gameState, GameState::MainMenu);
        EXPECT_FALSE(session.Arena().guiManager->statisticsPopUp->ActiveSelf()) << "after match " << checked;
        EXPECT_FALSE(session.Arena().guiManager->popUpxpLevelReached->ActiveSelf()) << "after match " << checked;
    }
    Log::SetSink(old);
    EXPECT_TRUE(pilot.Finished());
    EXPECT_EQ(pilot.MatchesPlayed(), kMatches);
    EXPECT_NE(HeadlessReport(session, pilot.MatchesPlayed()).find(",\"matchesPlayed\":20}"), std::string::npos);
    int revivals = 0, doubled = 0;
    for (const std::string& line : lines) {
        revivals += line == "isRewardedTrue" ? 1 : 0;
        doubled += line.starts_with("双倍经验奖励") ? 1 : 0;
    }
    EXPECT_EQ(revivals, kMatches / 2) << "the revival is taken in every second match";
    EXPECT_EQ(doubled, 0) << "the plain experience is taken, never the video's double";
    EXPECT_GT(last.coins, 0) << "twenty matches should have reached a level";
}

// Without a number of matches the autopilot only steers: the match stays on
// its revival offer, as --play always did.
TEST(AutopilotMatches, WithoutMatchesTheRunStaysOnTheRevivalOffer) {
    GameSession session;
    Autopilot pilot;
    session.PressStart();
    GameManager& gm = *session.Arena().gameManager;
    long long frame = 0;
    for (; frame < 216000 && !gm.resurgencePopUp->ActiveSelf(); ++frame) {
        pilot.BeforeFrame(session, frame);
        session.Step(1);
    }
    ASSERT_TRUE(gm.resurgencePopUp->ActiveSelf());
    for (long long end = frame + 600; frame < end; ++frame) {
        pilot.BeforeFrame(session, frame);
        session.Step(1);
    }
    EXPECT_TRUE(gm.resurgencePopUp->ActiveSelf());
    EXPECT_EQ(gm.gameState, GameState::InGame);
    EXPECT_FALSE(pilot.Finished());
    EXPECT_EQ(pilot.MatchesPlayed(), 0);
}

}  // namespace
}  // namespace hs
