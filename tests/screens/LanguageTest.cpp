// The game in its eight languages: the number the platform reports, the
// captions each language takes (buttons in English, titles in the player's
// language), every word a player can see on every screen, and the language
// data file with its copy in the profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ads/MyAdsManager.h"
#include "ads/TranslationTable.h"
#include "app/GameSession.h"
#include "app/HeadlessReport.h"
#include "app/ScreenTour.h"
#include "app/SystemLanguage.h"
#include "match/nameScript.h"
#include "platform/core/AppFiles.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Utf8.h"
#include "platform/store/DiskFiles.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "screens/GUiManager.h"
#include "screens/LanguageData.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

// Collects the log's lines while it lives.
class LogLines {
public:
    LogLines() : m_old(Log::SetSink([this](std::string_view l) { lines.emplace_back(l); })) {}
    ~LogLines() { Log::SetSink(std::move(m_old)); }
    bool Has(std::string_view part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(std::string_view line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
    std::vector<std::string> lines;

private:
    Log::Sink m_old;
};

TEST(LanguageNumber, OnlyTheEightDigitsNameALanguageAndAnythingElseIsEnglish) {
    struct Case { const char* text; int language; };
    const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7},
                          {"9", 1}, {"", 1},  {"abc", 1}, {" 1", 1}, {"1.0", 1}, {"07", 1}, {"-0", 1}, {"8", 1}};
    for (const Case& c : cases) {
        LogLines log;
        MyAdsManager ads;
        ads.languageType = 3;  // whatever it was, the report replaces it
        ads.GetJudgeLanguageType(c.text);
        EXPECT_EQ(ads.languageType, c.language) << '"' << c.text << '"';
        EXPECT_EQ(log.Count(std::string("当前系统语言种类") + c.text), 1) << '"' << c.text << '"';
    }
}

TEST(LanguageNumber, TheSystemsLanguageMapsToTheGamesNumber) {
    struct Case { const char* code; int language; };
    const Case cases[] = {{"zh", 0}, {"en", 1}, {"ru", 2}, {"fr", 3}, {"de", 4}, {"ar", 5}, {"id", 6}, {"es", 7},
                          {"in", 6}, {"ZH", 0}, {"zh-Hans", 0}, {"pt_BR", 1}, {"ja", 1}, {"", 1}, {"e", 1}};
    for (const Case& c : cases) EXPECT_EQ(LanguageForLocale(c.code), c.language) << c.code;
    EXPECT_EQ(LanguageForLocales({}), 1);
    EXPECT_EQ(LanguageForLocales({"de", "en"}), 4) << "the most preferred language counts";
}

TEST(TranslationFields, TheAdManagersRowsAreTheTableFromCreation) {
    const MyAdsManager ads;
    for (int r = 0; r < MyAdsManager::kRowCount; ++r)
        for (int c = 0; c < kLanguageCount; ++c)
            ASSERT_EQ(ads.Row(r)[static_cast<size_t>(c)], TranslationRows()[static_cast<size_t>(r)][static_cast<size_t>(c)])
                << "lan_" << r << " column " << c;
    EXPECT_EQ(&ads.Row(14), &ads.lan_14);
    EXPECT_EQ(&ads.Row(45), &ads.lan_45);
    EXPECT_TRUE(ads.Row(46)[1].empty());
    EXPECT_TRUE(ads.Row(-1)[1].empty());
}

// A fresh arena in one language, as the platform reported it.
class LanguageScene : public ArenaFixture, public ::testing::WithParamInterface<int> {
protected:
    LanguageScene() : ArenaFixture(5, 20, std::to_string(GetParam())) {}
};

TEST_P(LanguageScene, ButtonsReadEnglishAndTitlesThePlayersLanguage) {
    Step();
    const GUiManager& gui = *GUiManager::instance;
    const MyAdsManager& ads = *MyAdsManager::_instance;
    const size_t column = static_cast<size_t>(GetParam());
    ASSERT_EQ(ads.languageType, GetParam());
    // Buttons.
    EXPECT_EQ(gui.boosterTxt->text, "The props");
    EXPECT_EQ(gui.playTxt->text, "start");
    EXPECT_EQ(gui.sureTxt->text, "determine");
    EXPECT_EQ(gui.resurgrnceTxt->text, "Resurrection");
    EXPECT_EQ(gui.ghostGameTxt->text, "Ghost");
    EXPECT_EQ(gui.freeHitTxt->text, "Free");
    // Titles and captions, with their tabs.
    EXPECT_EQ(gui.title->text, TranslationRows()[6][column]);
    EXPECT_EQ(gui.resurgenceTitle->text, "\t\t" + std::string(TranslationRows()[14][column]));
    EXPECT_EQ(gui.dec_1->text, "\t" + std::string(TranslationRows()[15][column]));
    EXPECT_EQ(gui.lifeTimeTxt->text, TranslationRows()[33][column]);
    EXPECT_EQ(gui.unLockSkinTitle->text, "\t\t" + std::string(TranslationRows()[20][column]));
    // The skin tiles take theirs as the catalogue makes them.
    ASSERT_FALSE(SkinManager::instance->premiumSkinItems.empty());
    const SkinGridItem& tile = *SkinManager::instance->premiumSkinItems.front();
    EXPECT_EQ(tile.useTxt->text, "use");
    EXPECT_EQ(tile.cancelTxt->text, "cancel");
    EXPECT_EQ(tile.freeTxt->text, "Free");
    // The logos show the other-language emblem.
    EXPECT_EQ(gui.logo_1->sprite, gui.logoArr[1]);
    EXPECT_EQ(gui.logo_2->sprite, gui.logoArr[1]);
}

TEST_P(LanguageScene, TheLanguageIsSaidOnceNotEveryFrame) {
    Step(120);
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "给游戏中文字变语言"), 1);
}

INSTANTIATE_TEST_SUITE_P(OtherLanguages, LanguageScene, ::testing::Range(1, 8));

// A session in one language, one frame in.
struct SessionIn {
    explicit SessionIn(const char* language) {
        SessionOptions o;
        o.language = language;
        session = std::make_unique<GameSession>(o);
        session->Step(1);
    }
    LogLines log;
    std::unique_ptr<GameSession> session;
};

// The examples players of two languages would see.
TEST(LanguageCaptions, GermanAndSpanishReadAsWritten) {
    {
        SessionIn german("4");
        EXPECT_EQ(GUiManager::instance->title->text, "Die Requisiten");
        EXPECT_EQ(GUiManager::instance->boosterTxt->text, "The props");
    }
    SessionIn spanish("7");
    EXPECT_EQ(GUiManager::instance->resurgenceTitle->text, "\t\t¡Te comieron!");
}

TEST(LanguageCaptions, TheHeadlessLineSaysTheLanguageTaken) {
    for (const auto& [given, taken] : {std::pair{"4", 4}, std::pair{"9", 1}, std::pair{"0", 0}}) {
        SessionIn run(given);
        const std::string line = HeadlessReport(*run.session, std::nullopt, std::nullopt);
        EXPECT_NE(line.find(",\"language\":" + std::to_string(taken) + ","), std::string::npos) << line;
    }
}

TEST(LanguageCaptions, ChineseKeepsTheScenesOwnCaptions) {
    SessionIn chinese("0");
    chinese.session->Step(60);
    const GUiManager& gui = *GUiManager::instance;
    EXPECT_EQ(gui.playTxt->text, "开始游戏");
    EXPECT_EQ(gui.title->text, "道具");
    EXPECT_EQ(gui.resurgenceTitle->text, "再来一次？");
    EXPECT_EQ(gui.logo_1->sprite, gui.logoArr[0]);
    EXPECT_FALSE(chinese.log.Has("给游戏中文字变语言"));
}

// Whatever is drawn in the scene in these words is not the screens' own:
// the computer snakes' nicknames (on the field and in the top five), which
// stay as they are in every language, and the few fixed texts other parts of
// the game keep in every language (the seconds of the survival time, the
// full-width colon of the free-coin countdown).
bool IsChinese(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

std::string WithoutKeptWords(std::string text) {
    std::vector<std::string> kept = {" 秒", "：", "剩余："};
    if (const nameScript* names = nameScript::instance)
        for (const std::string& nickname : names->textList_1) kept.push_back(nickname);
    for (const std::string& word : kept)
        for (size_t at = text.find(word); !word.empty() && at != std::string::npos; at = text.find(word, at))
            text.erase(at, word.size());
    return text;
}

class EveryScreen : public ::testing::TestWithParam<int> {};

TEST_P(EveryScreen, NoWordOnAnyScreenStaysChinese) {
    LogLines quiet;
    int checked = 0;
    VisitScreenTour(
        HORNSNAKE_ASSET_DIR,
        [&](GameSession& session, const std::string& screen) {
            for (const auto& object : session.GetScene().Objects()) {
                const UIText* text = object->GetComponent<UIText>();
                if (!text || !object->ActiveInHierarchy() || text->text.empty()) continue;
                ++checked;
                const std::string words = WithoutKeptWords(text->text);
                for (size_t i = 0; i < words.size();)
                    if (IsChinese(DecodeUtf8(words, i))) {
                        ADD_FAILURE() << screen << ": \"" << text->text << "\" at " << object->name << " is Chinese";
                        break;
                    }
            }
        },
        std::to_string(GetParam()));
    EXPECT_GT(checked, 300);
}

INSTANTIATE_TEST_SUITE_P(OtherLanguages, EveryScreen, ::testing::Range(1, 8));

// The language data: the packaged copy (with its byte-order mark), the
// profile's copy made from it and read back, and what happens to each when
// it is damaged.
constexpr const char* kGood = R"([["零","zero","2","3","4","5","6","7"],["一","one","2","3","4","5","6","7"]])";

class LanguageData : public ::testing::Test {
protected:
    void SetUp() override { AppFiles::current = &files; }
    void TearDown() override { AppFiles::current = nullptr; }
    // Loads as the game does at launch and prints the one cell.
    void Load() {
        gui.AndroidLoadJSON();
        gui.ReadJson();
    }
    LogLines log;
    MemoryFiles files;
    GUiManager gui;
};

TEST_F(LanguageData, TheFirstLaunchCopiesThePackagedDataAndTheNextReadsTheCopy) {
    files.packaged[kLanguageDataPath] = "\xEF\xBB\xBF" + std::string(kGood);
    Load();
    EXPECT_EQ(gui.json.TextAt(1, 1), "one");
    EXPECT_EQ(files.persistent[kLanguageDataPath], kGood) << "the copy is the data, without the mark";
    EXPECT_EQ(files.persistent[kLanguageDumpPath], gui.json.Dump());
    EXPECT_TRUE(log.Has("语言jSON++++packaged"));
    EXPECT_TRUE(log.Has("语言jSONone"));
    // The next launch reads the profile's copy, not the packaged one.
    files.persistent[kLanguageDataPath] = R"([["a","b","c","d","e","f","g","h"],["i","mine","k","l","m","n","o","p"]])";
    GUiManager next;
    next.AndroidLoadJSON();
    EXPECT_EQ(next.json.TextAt(1, 1), "mine");
}

TEST_F(LanguageData, ADamagedCopyIsReplacedFromThePackagedOne) {
    const char* damaged[] = {"", "{ not json", "[1, 2]", R"([["a","b"]])", "\xEF\xBB\xBF", R"("[[\"a\"]]")"};
    files.packaged[kLanguageDataPath] = kGood;
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        files.persistent[kLanguageDataPath] = bytes;
        log.lines.clear();
        Load();
        EXPECT_EQ(gui.json.TextAt(1, 1), "one");
        EXPECT_EQ(files.persistent[kLanguageDataPath], kGood);
        EXPECT_TRUE(log.Has("is damaged")) << "the bad copy is said in the log";
    }
}

TEST_F(LanguageData, OnlyARealByteOrderMarkIsSkipped) {
    files.packaged[kLanguageDataPath] = kGood;  // no mark: its first three bytes are data
    Load();
    EXPECT_EQ(gui.json.TextAt(0, 0), "零");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(WithoutByteOrderMark("[[x"), "[[x");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

TEST_F(LanguageData, WithoutAProfileThePackagedCopyIsReadAndNothingWritten) {
    files.hasPersistent = false;
    files.packaged[kLanguageDataPath] = kGood;
    Load();
    EXPECT_EQ(gui.json.TextAt(1, 1), "one");
    EXPECT_EQ(files.writes, 0);
}

TEST_F(LanguageData, AFullDiskKeepsTheDataAndSaysSo) {
    files.packaged[kLanguageDataPath] = kGood;
    files.failWrites = true;
    Load();
    EXPECT_EQ(gui.json.TextAt(1, 1), "one");
    EXPECT_TRUE(log.Has("cannot keep a copy in the profile"));
    EXPECT_FALSE(files.persistent.count(kLanguageDataPath));
}

TEST_F(LanguageData, AMissingOrMisshapenDocumentIsSaidNotRead) {
    Load();  // nothing packaged
    EXPECT_TRUE(gui.json.Empty());
    EXPECT_TRUE(log.Has("is not usable"));
    EXPECT_TRUE(log.Has("no text at element 1 of element 1"));
    // A document of another shape is refused whole, before anything reads a cell of it.
    JsonDocument doc;
    EXPECT_FALSE(ParseLanguageData(R"([["a","b","c","d","e","f","g","h"],5])", doc).empty());
    EXPECT_TRUE(doc.Empty());
    EXPECT_FALSE(ParseLanguageData(R"({"1": ["a"]})", doc).empty());
    EXPECT_FALSE(ParseLanguageData(std::string(100, '['), doc).empty());
}

// The file the game ships holds the table the screens use, cell for cell.
TEST(PackagedLanguageData, IsTheTranslationTable) {
    const DiskFiles disk(HORNSNAKE_ASSET_DIR, "");
    const std::optional<std::string> bytes =
        disk.Read(AppFiles::Root::Packaged, kLanguageDataPath, JsonDocument::kMaxBytes);
    ASSERT_TRUE(bytes) << "no " << kLanguageDataPath << " in the assets";
    JsonDocument doc;
    ASSERT_EQ(ParseLanguageData(*bytes, doc), "");
    ASSERT_EQ(doc.Size(), kTranslationRowCount);
    for (size_t r = 0; r < kTranslationRowCount; ++r)
        for (size_t c = 0; c < static_cast<size_t>(kLanguageCount); ++c)
            EXPECT_EQ(doc.TextAt(r, c), std::string(TranslationRows()[r][c])) << "row " << r << " column " << c;
}

TEST(DiskFiles, PathsStayInsideTheirFolder) {
    struct Case { const char* path; bool safe; };
    const Case cases[] = {{"JSON/languageData.json", true}, {"newjson.txt", true}, {"../x", false},
                          {"JSON/../../x", false},          {"/etc/passwd", false}, {"", false},
                          {"JSON//x", false},               {"./x", false},         {"a\\b", false}};
    for (const Case& c : cases) EXPECT_EQ(DiskFiles::IsSafeRelative(c.path), c.safe) << c.path;
    const std::string folder = ::testing::TempDir() + "/disk-files";
    std::filesystem::remove_all(folder);
    DiskFiles disk("", folder);
    EXPECT_EQ(disk.Write("JSON/a.json", "[]"), "");
    EXPECT_EQ(disk.Read(AppFiles::Root::Persistent, "JSON/a.json", 10), "[]");
    EXPECT_EQ(disk.Read(AppFiles::Root::Persistent, "JSON/a.json", 1), std::nullopt) << "past the cap";
    EXPECT_NE(disk.Write("../escape.json", "[]"), "");
    EXPECT_FALSE(std::filesystem::exists(folder + "/../escape.json"));
    EXPECT_FALSE(disk.HasRoot(AppFiles::Root::Packaged));
}

}  // namespace
}  // namespace hs
