#include "app/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
    EXPECT_TRUE(d.advertServer.empty());
    Write(R"({"socialPage": "https://example.org/x", "adStrategy": 3, "language": 5})");
    Settings s = Settings::Load(folder);
    EXPECT_EQ(s.socialPage, "https://example.org/x");
    EXPECT_EQ(s.adStrategy, 3);
    EXPECT_EQ(s.language, 5);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsTest, ABadFileOrValueIsReportedAndLeavesTheDefaults) {
    Write("{ not json");
    Settings s = Settings::Load(folder);
    EXPECT_EQ(s.language, 0);
    ASSERT_EQ(lines.size(), 1u);
    lines.clear();
    Write(R"({"language": 9, "colour": "red", "adStrategy": 2})");
    s = Settings::Load(folder);
    EXPECT_EQ(s.language, 0);
    EXPECT_EQ(s.adStrategy, 2);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(SettingsTest, TheCommandLineOverridesOneByOne) {
    Settings s;
    EXPECT_EQ(s.Override({"language=1", "advertServer=http://127.0.0.1:8080"}), "");
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.advertServer, "http://127.0.0.1:8080");
    EXPECT_NE(s.Override({"language"}), "");
    EXPECT_NE(s.Override({"nosuch=1"}), "");
    EXPECT_NE(s.Override({"language=eight"}), "");
}

// What each setting takes: the language by its own rule, the strategy in its
// range, the texts anything.
TEST(SettingsValues, EachSettingTakesWhatItsEntryAccepts) {
    struct Case { const char* assignment; bool accepted; };
    const Case cases[] = {{"language=0", true},        {"language=7", true},       {"language=8", false},
                          {"language=-1", false},      {"language=en", false},     {"language=", false},
                          {"adStrategy=-1000", true},  {"adStrategy=1000", true},  {"adStrategy=1001", false},
                          {"adStrategy=1.5", false},   {"socialPage=", true},      {"leaderboardId=a=b", true},
                          {"advertServer=http://x", true}, {"=1", false},          {"Language=1", false}};
    for (const Case& c : cases) {
        Settings s;
        EXPECT_EQ(s.Override({c.assignment}).empty(), c.accepted) << c.assignment;
    }
    Settings s;
    ASSERT_EQ(s.Override({"language=7", "adStrategy=-1000", "leaderboardId=a=b", "socialPage="}), "");
    EXPECT_EQ(s.language, 7);
    EXPECT_EQ(s.adStrategy, -1000);
    EXPECT_EQ(s.leaderboardId, "a=b");
    EXPECT_EQ(s.socialPage, "");
    // A refused value leaves the one before.
    EXPECT_NE(s.Override({"language=8"}), "");
    EXPECT_EQ(s.language, 7);
}

}  // namespace
}  // namespace hs
