#include "app/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace hs {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hornsnake-settings-XXXXXX";
        folder = mkdtemp(tmpl);
        old = Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink(std::move(old));
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& text) { std::ofstream(folder + "/settings.json") << text; }
    std::string folder;
    std::vector<std::string> lines;
    Log::Sink old;
};

TEST_F(SettingsTest, DefaultsWithoutAFileAndValuesFromOne) {
    Settings d = Settings::Load(folder);
    EXPECT_EQ(d.adStrategy, 1);
    EXPECT_EQ(d.language, std::nullopt);  // absent: the system's language decides
    EXPECT_TRUE(d.advertServer.empty());
    EXPECT_EQ(d.videoSeconds, 5);
    EXPECT_EQ(d.videoFill, "always");
    EXPECT_EQ(d.interstitialInterval, 60);
    EXPECT_EQ(d.moreGamesPage.rfind("https://", 0), 0u);
    Write(R"({"socialPage": "https://example.org/x", "adStrategy": 3, "language": 5})");
    Settings s = Settings::Load(folder);
    EXPECT_EQ(s.socialPage, "https://example.org/x");
    EXPECT_EQ(s.adStrategy, 3);
    EXPECT_EQ(s.language, "5");  // a number in the file is its decimal text
    EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsTest, ABadFileOrValueIsReportedAndLeavesTheDefaults) {
    Write("{ not json");
    Settings s = Settings::Load(folder);
    EXPECT_EQ(s.language, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    lines.clear();
    Write(R"({"language": true, "colour": "red", "adStrategy": 2})");
    s = Settings::Load(folder);
    EXPECT_EQ(s.language, std::nullopt);
    EXPECT_EQ(s.adStrategy, 2);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(SettingsTest, TheCommandLineOverridesOneByOne) {
    Settings s;
    EXPECT_EQ(s.Override({"language=1", "advertServer=http://127.0.0.1:8080"}), "");
    EXPECT_EQ(s.language, "1");
    EXPECT_EQ(s.advertServer, "http://127.0.0.1:8080");
    EXPECT_NE(s.Override({"language"}), "");
    EXPECT_NE(s.Override({"nosuch=1"}), "");
    // The language takes any text; the game reads it as a language number.
    EXPECT_EQ(s.Override({"language=eight"}), "");
    EXPECT_EQ(s.language, "eight");
}

// Files a careless or hostile hand may leave in place of settings.json: each
// gives the defaults (or keeps the good values beside the bad one) and says
// so in exactly one short line, without aborting or crashing the game.
TEST_F(SettingsTest, EachBadFileGivesOneShortLineAndTheDefaults) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* lineHas;
    };
    auto text = [](std::string t) { return [t](const std::string& p) { std::ofstream(p, std::ios::binary) << t; }; };
    // Deep enough to crash a recursive dump, small enough to pass the size cap.
    std::string deep = std::string(30000, '[') + std::string(30000, ']');
    std::string manyKeys = "{";
    for (int i = 0; i < 5000; ++i) manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    manyKeys += "}";
    const Case cases[] = {
        {"a folder in its place", [](const std::string& p) { std::filesystem::create_directory(p); }, "not a file"},
        {"deep nesting", text("{\"x\":" + deep + "}"), "nests deeper"},
        {"deep nesting alone", text(deep), "nests deeper"},
        {"a number for a text setting", text(R"({"socialPage": 5})"), "socialPage"},
        {"an object for a text setting", text(R"({"leaderboardId": {"a": [1, 2]}})"), "leaderboardId"},
        {"5000 unknown keys", text(manyKeys), "and 4990 more"},
        {"too big a file", text("{\"socialPage\": \"" + std::string(70000, 'x') + "\"}"), "bytes"},
        {"not an object", text("[1, 2, 3]"), "not a JSON object"},
        {"invalid UTF-8", text("{\"socialPage\": \"\xff\xfe\"}"), "not a JSON object"},
        {"garbage bytes", text(std::string("\x00\x01\x9c{{}", 6)), "not a JSON object"},
    };
    const Settings defaults;
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder + "/settings.json");
        c.make(folder + "/settings.json");
        lines.clear();
        Settings s = Settings::Load(folder);
        EXPECT_EQ(s.socialPage, defaults.socialPage) << c.what;
        EXPECT_EQ(s.leaderboardId, defaults.leaderboardId) << c.what;
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find(c.lineHas), std::string::npos) << c.what << ": " << lines[0];
        EXPECT_LT(lines[0].size(), 400u) << c.what;
    }
}

// The parser alone, as a fuzzer calls it, past the loader's size cap.
TEST_F(SettingsTest, TheParserAloneRefusesDeepNestingAndListsUnknownKeysOnce) {
    std::string manyKeys = "{";
    for (int i = 0; i < 300000; ++i) manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    manyKeys += "}";
    const std::pair<std::string, const char*> cases[] = {
        {"{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "nests deeper"},
        {std::string(100000, '{'), "nests deeper"},
        {manyKeys, "and 299990 more"},
    };
    for (const auto& [text, lineHas] : cases) {
        lines.clear();
        Settings::Parse(text, "test");
        ASSERT_EQ(lines.size(), 1u) << lineHas;
        EXPECT_NE(lines[0].find(lineHas), std::string::npos) << lines[0];
        EXPECT_LT(lines[0].size(), 400u);
    }
}

// The parser the loader hands the text to: a text
// setting refuses a number, an integer one takes a number or its spelling.
TEST(SettingsParse, ValuesOfTheWrongKindKeepTheirDefault) {
    std::vector<std::string> lines;
    Log::Sink old = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    Settings s = Settings::Parse(R"({"socialPage": 5, "adStrategy": 7, "language": "3"})", "test");
    Log::SetSink(std::move(old));
    EXPECT_EQ(s.socialPage, Settings().socialPage);
    EXPECT_EQ(s.adStrategy, 7);
    EXPECT_EQ(s.language, "3");
    EXPECT_EQ(lines.size(), 1u);
}

// The desktop store kit's settings as a settings file has them; a fill that
// is not a word of its three keeps the default.
TEST(SettingsParse, TheStoreKitsSettingsFromAFile) {
    std::vector<std::string> lines;
    Log::Sink old = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    Settings s = Settings::Parse(
        R"({"videoSeconds": 3, "videoFill": "random", "interstitialInterval": 0, "moreGamesPage": "https://x.org"})",
        "test");
    Settings bad = Settings::Parse(R"({"videoFill": 1, "videoSeconds": 90})", "test");
    Log::SetSink(std::move(old));
    EXPECT_EQ(s.videoSeconds, 3);
    EXPECT_EQ(s.videoFill, "random");
    EXPECT_EQ(s.interstitialInterval, 0);
    EXPECT_EQ(s.moreGamesPage, "https://x.org");
    EXPECT_EQ(bad.videoFill, "always");
    EXPECT_EQ(bad.videoSeconds, 5);
    EXPECT_EQ(lines.size(), 2u);
}

// What each setting takes: the language by its own rule, the strategy in its
// range, the texts anything.
TEST(SettingsValues, EachSettingTakesWhatItsEntryAccepts) {
    struct Case { const char* assignment; bool accepted; };
    const Case cases[] = {{"language=0", true},        {"language=7", true},       {"language=8", true},
                          {"language=-1", true},       {"language=en", true},      {"language=", true},
                          {"adStrategy=-1000", true},  {"adStrategy=1000", true},  {"adStrategy=1001", false},
                          {"adStrategy=1.5", false},   {"socialPage=", true},      {"leaderboardId=a=b", true},
                          {"advertServer=http://x", true}, {"=1", false},          {"Language=1", false},
                          {"videoSeconds=1", true},    {"videoSeconds=60", true},  {"videoSeconds=0", false},
                          {"videoSeconds=61", false},  {"videoFill=always", true}, {"videoFill=never", true},
                          {"videoFill=random", true},  {"videoFill=Never", false}, {"videoFill=", false},
                          {"interstitialInterval=0", true}, {"interstitialInterval=3600", true},
                          {"interstitialInterval=3601", false}, {"interstitialInterval=-1", false},
                          {"moreGamesPage=https://example.org/more", true}};
    for (const Case& c : cases) {
        Settings s;
        EXPECT_EQ(s.Override({c.assignment}).empty(), c.accepted) << c.assignment;
    }
    Settings s;
    ASSERT_EQ(s.Override({"language=7", "adStrategy=-1000", "leaderboardId=a=b", "socialPage="}), "");
    EXPECT_EQ(s.language, "7");
    EXPECT_EQ(s.adStrategy, -1000);
    EXPECT_EQ(s.leaderboardId, "a=b");
    EXPECT_EQ(s.socialPage, "");
    // A refused value leaves the one before.
    EXPECT_NE(s.Override({"adStrategy=1001"}), "");
    EXPECT_EQ(s.adStrategy, -1000);
}

}  // namespace
}  // namespace hs
