#pragma once
// The live top five: once a second during a match, the five snakes on the
// field with the highest scores, the player's own line in red and without
// its score. Names are shown exactly as they are, markup and all.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Graphic.h"

namespace hs {

class PlayerInfo {
public:
    PlayerInfo() = default;
    PlayerInfo(std::string username_, int32_t score_, bool isPlayer_)
        : username(std::move(username_)), score(score_), isPlayer(isPlayer_) {}

    std::string username;
    int32_t score = 0;
    bool isPlayer = false;

    // Highest score first: -1 when this one's score is greater.
    int CompareTo(const PlayerInfo& other) const { return score > other.score ? -1 : score == other.score ? 0 : 1; }
};

class LeaderboardManager : public Behaviour {
public:
    static LeaderboardManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    UIText* leaderList = nullptr;
    float updateTime = 1.0f;
    std::vector<PlayerInfo> playerList;
    std::string sb;
    int32_t playerRank = 0;

    ~LeaderboardManager() override;
    void Awake() override { instance = this; }
    void Start() override;

    void MyUpdate();
    // The five lines as the panel shows them, without markup.
    std::vector<std::string> PlainLines() const { return m_plainLines; }

private:
    std::vector<std::string> m_plainLines;
};

}  // namespace hs
