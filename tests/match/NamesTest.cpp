/*
 * Follows a player's name from the menu's text field through the store key playerName to the snake
 * and its label, and checks what the field does to typed text. The menu tests set the field first,
 * then call StartMatch and read gm->myPlayer, since the name is taken over at the start of the
 * match. The nickname list is tested apart from that path, by drawing from it directly.
 */
#include "match/nameScript.h"

#include <map>

#include "match/LeaderboardManager.h"
#include "platform/core/InputField.h"
#include "platform/core/RichText.h"
#include "platform/core/Random.h"
#include "tests/match/ArenaFixture.h"
#include "tests/progression/ProfileFixture.h"

namespace hs {
namespace {

using NamesTest = ArenaFixture;
// The names themselves, without the menu that shows them.
using NameListTest = ProfileFixture;

TEST_F(NamesTest, WithoutAStoredNameTheDefaultNameIsUsedAndTheFieldIsEmpty) {
    nameScript& names = *nameScript::instance;
    EXPECT_EQ(names.playerDefaultName, "Little Horn");
    EXPECT_EQ(session->Arena().nameField->text(), "");
    StartMatch();
    EXPECT_EQ(gm->myPlayer->name, "Little Horn");
    EXPECT_EQ(gm->myPlayer->nameTxt->text, "Little Horn");
    // Using the default does not write it to the store, so the next launch still finds no stored
    // name.
    EXPECT_FALSE(store.HasKey("playerName"));
}

TEST_F(NamesTest, ATypedNameIsStoredAtTheStartAndShownNextTime) {
    session->Arena().nameField->SetText("阿强");
    StartMatch();
    EXPECT_EQ(store.GetString("playerName", ""), "阿强");
    EXPECT_EQ(gm->myPlayer->name, "阿强");

    // The next launch shows it in the field; clearing the field keeps it.
    session.reset();
    SessionOptions o;
    o.store = &store;
    session = std::make_unique<GameSession>(o);
    // The old pointer went with the session that was reset, so it is fetched again. The shared
    // store is what carries the name across.
    gm = session->Arena().gameManager;
    EXPECT_EQ(session->Arena().nameField->text(), "阿强");
    session->Arena().nameField->SetText("");
    StartMatch();
    EXPECT_EQ(gm->myPlayer->name, "阿强");
}

TEST_F(NamesTest, AStoredNameEqualToTheDefaultLeavesTheFieldEmpty) {
    store.SetString("playerName", "Little Horn");
    // Start is run by hand so that the script reads the store after the value was put there.
    nameScript::instance->Start();
    EXPECT_EQ(session->Arena().nameField->text(), "");
}

TEST_F(NameListTest, EveryNicknameComesUpAndNamesRepeat) {
    nameScript& names = Alone<nameScript>();
    scene.Begin();
    ASSERT_EQ(nameScript::instance, &names);
    ASSERT_EQ(names.textList_1.size(), 114u);
    ASSERT_EQ(names.textList.size(), 504u);
    EXPECT_EQ(std::count(names.textList.begin(), names.textList.end(), ""), 1);
    std::map<std::string, int> seen;
    for (int i = 0; i < 5000; ++i) ++seen[names.getRandomName(false)];
    // 5000 draws over 114 names give about 44 each if even, so a name missing here cannot
    // practically be bad luck.
    EXPECT_EQ(seen.size(), 114u);
    EXPECT_EQ(names.getRandomName(true), names.getPlayerName());
}

TEST_F(NamesTest, TheFieldKeepsItsLimitInCharactersAndDropsControlCharacters) {
    InputField& field = *session->Arena().nameField;
    field.SetText("一二三四五六七八九十甲乙丙丁");
    // The limit counts code points, not bytes: 14 characters go in and 12 stay, which is 36 bytes
    // in UTF-8.
    EXPECT_EQ(InputField::CodePoints(field.text()), 12u);
    EXPECT_EQ(field.text(), "一二三四五六七八九十甲乙");
    field.SetText("line\nbreak\ttab");
    EXPECT_EQ(field.text(), "linebreaktab");
}

TEST_F(NamesTest, TypedMarkupIsShownLiterallyOnTheLabelAndTheBoard) {
    const std::string typed = "<color=red>红</color>";
    // The markup is 20 characters long, so a limit of 12 would cut it before it reached the label.
    session->Arena().nameField->characterLimit = 40;
    session->Arena().nameField->SetText(typed);
    StartMatch();
    EXPECT_EQ(gm->myPlayer->name, typed);
    EXPECT_FALSE(gm->myPlayer->nameTxt->richText);
    gm->myPlayer->length = 100000.0f;  // top of the board, also after it eats
    gm->myPlayer->score = 100000;
    gm->myPlayer->UseGhostBooster();  // and out of reach of bites meanwhile
    Step(61);
    LeaderboardManager& board = *LeaderboardManager::instance;
    ASSERT_FALSE(board.PlainLines().empty());
    EXPECT_EQ(board.PlainLines().front(), typed);
    std::vector<RichSpan> spans = RichText::Parse(board.leaderList->text);
    ASSERT_FALSE(spans.empty());
    // The board's own text is rich, so the typed tags must come through parsing as plain
    // characters. Were they interpreted, the span would hold just the one character between them.
    EXPECT_EQ(spans.front().text, typed);
    EXPECT_TRUE(spans.front().color.has_value());
}

}  // namespace
}  // namespace hs
