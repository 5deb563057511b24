/*
 * Once a second during a match, copies the snakes on the field into records, sorts them and writes
 * the first five to the board as rich text. GameManager calls MyUpdate after it has removed the
 * dead. playerList can be longer than the field, so just its first count records are current.
 */
#include "match/LeaderboardManager.h"

#include <algorithm>

#include "match/GameManager.h"
#include "platform/core/ProcessState.h"
#include "platform/core/RichText.h"
#include "platform/core/Time.h"

namespace hs {

LeaderboardManager* LeaderboardManager::instance = nullptr;

void LeaderboardManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(LeaderboardManager)

LeaderboardManager::~LeaderboardManager() {
    if (instance == this) instance = nullptr;
}

void LeaderboardManager::Start() {
    playerList.assign(static_cast<size_t>(GameManager::enemyCount + 1), PlayerInfo{});
    sb.clear();
    // Starts at last place: with 20 opponents, 21.
    playerRank = GameManager::enemyCount + 1;
}

void LeaderboardManager::MyUpdate() {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->gameState != GameState::InGame || gm->allPlayers.size() < 2) return;
    updateTime -= Time::deltaTime;
    if (updateTime > 0.0f) return;
    updateTime = 1.0f;
    sb.clear();
    m_plainLines.clear();

    // Only the snakes on the field take part: a record left over from an
    // earlier refresh (the player's dead snake while the revival is offered)
    // must not be listed.
    const size_t count = gm->allPlayers.size();
    // The list grows when needed but is not shrunk, which spares reallocation.
    if (playerList.size() < count) playerList.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Player& p = *gm->allPlayers[i];
        playerList[i] = PlayerInfo(p.name, p.score, p.IsPlayer());
    }
    // A stable sort keeps records that compare equal in field order, so ties do not swap rows at
    // random.
    std::stable_sort(playerList.begin(), playerList.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const PlayerInfo& a, const PlayerInfo& b) { return a.CompareTo(b) < 0; });

    for (size_t row = 0; row < 5 && row < count; ++row) {
        const PlayerInfo& r = playerList[row];
        if (r.isPlayer) {
            // Just the name is escaped: the colour tags must remain markup, while tag characters
            // in a name must show as text.
            sb += "<color=#DE4D4EFF>" + RichText::Escape(r.username) + "</color>";
            m_plainLines.push_back(r.username);
            playerRank = static_cast<int32_t>(row) + 1;
        } else {
            std::string line = r.username + " " + std::to_string(r.score);
            sb += RichText::Escape(line);
            m_plainLines.push_back(line);
        }
        sb += '\n';
    }
    if (leaderList) leaderList->text = sb;
}

}  // namespace hs
