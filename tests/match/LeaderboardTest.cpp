/*
 * Checks the leaderboard's order, its limit of five lines, the human's red entry and rank, and its
 * refresh once a second. Snakes fills the manager's list with named scores and sets the match
 * state, and Refresh forces an update by running the timer out. Results are read as rich text, as
 * plain lines and as playerRank.
 */
#include "match/LeaderboardManager.h"

#include "platform/core/RichText.h"
#include "tests/match/QuietArena.h"

namespace hs {
namespace {

class LeaderboardTest : public QuietArena {
protected:
    // Adds to the snakes already listed, so a second call extends the field. The default of -1
    // matches no row and leaves the human out.
    void Snakes(const std::vector<std::pair<std::string, int>>& rows, int humanAt = -1) {
        for (size_t i = 0; i < rows.size(); ++i) {
            std::shared_ptr<Player> s;
            if (static_cast<int>(i) == humanAt) {
                // StartGame appends the human to the list, so it takes this row's place in the
                // order.
                gm->StartGame(false);
                s = gm->myPlayer;
            } else {
                s = Laid<EnemyControl>({50, 50, 0}, 80, true);
            }
            s->name = rows[i].first;
            s->score = rows[i].second;
        }
        // Set by hand because rows without a human start no match.
        gm->gameState = GameState::InGame;
    }
    std::string Refresh() {
        board().updateTime = 0.0f;
        board().MyUpdate();
        return board().leaderList->text;
    }
    LeaderboardManager& board() { return *LeaderboardManager::instance; }
};

TEST_F(LeaderboardTest, FiveLinesHighestFirstWithThePlayerInRedAndWithoutScore) {
    Snakes({{"小丸子", 90}, {"Pebble", 212}, {"我", 150}, {"奶茶", 300}, {"豆豆", 10}, {"糖糖", 95}, {"桃子", 80}}, 2);
    std::string text = Refresh();
    // The scores 80 and 10 fall off the end. The human is third with 150, and that line shows the
    // name alone.
    EXPECT_EQ(board().PlainLines(), (std::vector<std::string>{"奶茶 300", "Pebble 212", "我", "糖糖 95", "小丸子 90"}));
    EXPECT_EQ(board().playerRank, 3);
    EXPECT_NE(text.find("<color=#DE4D4EFF>"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);  // the fifth line ends with one too
    std::vector<RichSpan> spans = RichText::Parse(text);
    bool redPlayer = false;
    for (const RichSpan& s : spans) redPlayer |= s.text == "我" && s.color == Color::Hex(0xDE4D4EFF, true);
    EXPECT_TRUE(redPlayer);
}

TEST_F(LeaderboardTest, APlayerOutsideTheTopFiveIsNotListedAndKeepsItsRank) {
    Snakes({{"a", 50}, {"b", 60}, {"c", 70}, {"d", 80}, {"e", 90}, {"me", 1}}, 5);
    // The human is sixth, so the update finds no rank for it and this earlier value has to stay.
    board().playerRank = 4;
    Refresh();
    EXPECT_EQ(board().PlainLines().size(), 5u);
    for (const std::string& line : board().PlainLines()) EXPECT_NE(line, "me");
    EXPECT_EQ(board().playerRank, 4);
}

TEST_F(LeaderboardTest, RefreshesOnceASecondAndNeedsTwoSnakes) {
    Snakes({{"solo", 5}});
    board().updateTime = 0.0f;
    // The timer has run out, but a single snake is not enough to write a list.
    board().MyUpdate();
    EXPECT_TRUE(board().PlainLines().empty());
    Snakes({{"duo", 6}});
    board().updateTime = 1.0f;
    // With frames of a sixtieth of a second, 58 calls stay just under the full second, and the
    // three below carry it past.
    for (int i = 0; i < 58; ++i) board().MyUpdate();
    EXPECT_TRUE(board().PlainLines().empty());
    for (int i = 0; i < 3; ++i) board().MyUpdate();
    EXPECT_EQ(board().PlainLines().size(), 2u);
}

TEST_F(LeaderboardTest, ADeadPlayerIsNeverListedWhileTheRevivalIsOffered) {
    Snakes({{"a", 50}, {"me", 500}, {"b", 60}}, 1);
    Refresh();
    // Makes sure the human was listed first, so that its absence later means something.
    ASSERT_EQ(board().PlainLines().front(), "me");
    Input::PressKey(Key::Q);  // the player's snake dies and leaves the field
    Step();
    Input::ReleaseKey(Key::Q);
    ASSERT_EQ(gm->gameState, GameState::InGame);
    // The match state has not changed, so the human is missing because it left the manager's list.
    Refresh();
    for (const std::string& line : board().PlainLines()) EXPECT_NE(line, "me");
    EXPECT_EQ(board().PlainLines().size(), 2u);
}

}  // namespace
}  // namespace hs
