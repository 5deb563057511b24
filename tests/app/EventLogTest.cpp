// The local analytics sink: one line per event in the profile's
// events.jsonl, read back by --events, capped in size; and the events a
// player's actions send, in their order.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "ads/AnalyticLogManager.h"
#include "app/EventLog.h"
#include "app/Options.h"
#include "progression/Items.h"
#include "progression/StoreKeys.h"
#include "screens/GUiManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, made empty before it and removed after it, so the counts of
// lines start from nothing.
class EventFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart, and the test's name
        // keeps the tests of one program apart.
        folder = fs::temp_directory_path() / ("hs-events-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name; its lines would be
        // counted with the new ones.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(EventFolder, EventsAreKeptOneALineAndReadBackNewestLast) {
    {
        // The inner scope closes this log before the test itself appends to the same file.
        EventLog log(folder.string());
        log.DesignEvent("SessionCount", 1.0f);
        log.DesignEvent("ClassicMode:Score", 228.0f);
        EXPECT_EQ(log.Written(), 2);
    }
    // The first line is no JSON at all; the second is a JSON object that lacks its time and value.
    std::ofstream(folder / EventLog::kFileName, std::ios::app) << "not json\n{\"name\":\"x\"}\n";
    // A second log on the same folder has to append: the two events of the first are still
    // expected in front of its own.
    EventLog more(folder.string());
    more.DesignEvent("ReachedLevels:6", 1.0f);
    const std::vector<LoggedEvent> all = EventLog::ReadLast(folder.string(), 10);
    ASSERT_EQ(all.size(), 3u);  // the two bad lines skipped
    EXPECT_EQ(all[0].name, "SessionCount");
    EXPECT_EQ(all[1].value, 228.0);
    EXPECT_EQ(all[2].name, "ReachedLevels:6");
    // A time such as 2026-01-01 12:00:00 has 19 characters.
    EXPECT_EQ(all[2].time.size(), 19u);
    const std::vector<LoggedEvent> last = EventLog::ReadLast(folder.string(), 1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].name, "ReachedLevels:6");
}

TEST_F(EventFolder, TheFileDropsItsOldestHalfPastItsCap) {
    EventLog log(folder.string());
    // With lines of about 60 bytes, the cap divided by 60 fills the file and the 200 more lines
    // push it past the cap. Much shorter lines would never reach it, and the check on Event:0
    // would fail.
    const int n = static_cast<int>(EventLog::kMaxBytes / 60) + 200;
    for (int i = 0; i < n; ++i) log.DesignEvent("Event:" + std::to_string(i), 1.0f);
    // The size may stand a little over the cap, by about a line; 200 bytes leave room for that.
    EXPECT_LE(fs::file_size(folder / EventLog::kFileName), EventLog::kMaxBytes + 200);
    const std::vector<LoggedEvent> all = EventLog::ReadLast(folder.string(), 1000000);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().name, "Event:" + std::to_string(n - 1));  // the newest stay
    // The first event being gone shows that old lines were dropped at all.
    EXPECT_NE(all.front().name, "Event:0");
}

TEST(EventLogLines, OnlyWholeEventsParse) {
    EXPECT_TRUE(EventLog::ParseLine(R"({"time":"2026-01-01 12:00:00","name":"a","value":1})"));
    // In order: nothing, a cut-off object, an array, a time that is a number, a missing value, a
    // value given as text, and a JSON null.
    for (const char* bad : {"", "{", "[]", R"({"time":1,"name":"a","value":1})", R"({"time":"t","name":"a"})",
                            R"({"time":"t","name":"a","value":"1"})", "null"})
        EXPECT_FALSE(EventLog::ParseLine(bad)) << bad;
    // The quotes in the name must be escaped on writing and restored on reading. 2.5 has an exact
    // binary form, so it can be compared with plain equality.
    const LoggedEvent e{"2026-01-01 12:00:00", "名字 \"q\"", 2.5};
    const std::optional<LoggedEvent> back = EventLog::ParseLine(EventLog::FormatLine(e));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, e.name);
    EXPECT_EQ(back->value, 2.5);
}

TEST(EventsOption, TheCountMayBeLeftOut) {
    ParseResult given = ParseOptions({"--events", "5", "--profile", "p"});
    ASSERT_TRUE(given.error.empty()) << given.error;
    EXPECT_EQ(given.options.events, 5);
    // The word after --events is another option here, so it must not be taken as the count: the
    // count falls back to 20 and --profile still gets its p.
    ParseResult left = ParseOptions({"--events", "--profile", "p"});
    ASSERT_TRUE(left.error.empty()) << left.error;
    EXPECT_EQ(left.options.events, 20);
    EXPECT_EQ(left.options.profile, "p");
    EXPECT_FALSE(ParseOptions({"--events", "0"}).error.empty());
}

// Records the events the game sends.
class Recorder : public Analytics {
public:
    // The name arrives as a view, so it is copied into a string that outlives the call.
    void DesignEvent(std::string_view name, float value) override { events.emplace_back(name, value); }
    std::vector<std::pair<std::string, float>> events;
};

// Runs the arena with the recorder as the current analytics, from before the session is made until
// after it is torn down.
class GameEvents : public ArenaFixture {
protected:
    void SetUp() override {
        old = Analytics::current;
        // This has to come before the arena's own SetUp, or the events sent while the session
        // starts, SessionCount first, would be missed.
        Analytics::current = &recorder;
        ArenaFixture::SetUp();
    }
    void TearDown() override {
        // The arena goes first, so that whatever it sends on the way down still finds a living
        // recorder.
        ArenaFixture::TearDown();
        Analytics::current = old;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, value] : recorder.events) names.push_back(name);
        return names;
    }
    Recorder recorder;
    Analytics* old = nullptr;
};

TEST_F(GameEvents, ASessionCountsItselfAndTheLaunchIsCounted) {
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.front().first, "SessionCount");
    EXPECT_EQ(Items::Get(StoreKeys::gameOpenCount), 1);
    for (int launch = 2; launch <= 3; ++launch) {
        // The old session is destroyed before the next is built. Assigning alone would build the
        // new one first and then tear down the old one on top of it.
        session.reset();
        SessionOptions o;
        // The same store carries the count on: 1 from the fixture's session, then 2 and 3.
        o.store = &store;
        session = std::make_unique<GameSession>(o);
    }
    EXPECT_EQ(Items::Get(StoreKeys::gameOpenCount), 3);
    EXPECT_EQ(GameServicesController::instance->openCount, 3);
}

TEST_F(GameEvents, TheSkinsButtonCountsTheFirstShowingOnce) {
    Step(310);
    // Drops what the start and the 310 frames sent, so the lists below hold only what the tap
    // causes.
    recorder.events.clear();
    session->Tap(session->Arena().skinsButton->Object());
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"PanelShowCount:ShowSkinPanelFromIcon",
                                                 "PanelShowCount:FirstShowSkinPanelCount"}));
    // The panel is closed so that the second tap shows it anew; this time the first-showing event
    // must stay away.
    session->Tap(session->Arena().skinPanelCloseButton->Object());
    Step();
    recorder.events.clear();
    session->Tap(session->Arena().skinsButton->Object());
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"PanelShowCount:ShowSkinPanelFromIcon"}));
}

TEST_F(GameEvents, TheCoinDisplayOpensTheCoinPanel) {
    Step(310);
    recorder.events.clear();
    session->Tap(*GUiManager::instance->coinInterface);
    Step();
    EXPECT_TRUE(GUiManager::instance->coinBuyPanel->ActiveSelf());
    EXPECT_EQ(Names(), (std::vector<std::string>{"PanelShowCount:ShowCoinPanelFromIcon"}));
}

TEST_F(GameEvents, AMatchSendsItsStartAndItsGameOverTrio) {
    recorder.events.clear();
    StartMatch();
    Step(300);
    PressKey(Key::Q);
    Step(100);
    session->Tap(session->Arena().declineButton->Object());
    Step(70);
    const std::vector<std::string> names = Names();
    const std::vector<std::string> expected = {"ClassicMode:StartTime", "ClassicMode:Score",
                                               "ClassicMode:SurviveTime", "ClassicMode:KillCount"};
    // The whole list is compared, so an additional event or another order fails as well.
    EXPECT_EQ(names, expected);
    // The profile had no score before this match, so the match's score, the second event, is also
    // the best one.
    EXPECT_EQ(recorder.events[1].second, static_cast<float>(Items::bestScore()));
}

TEST(GameServices, PostingAScoreKeepsTheBestOnTheDevice) {
    MemoryStore store;
    KeyValueStore* before = KeyValueStore::current;
    // There is no session here to provide a store, so the test puts its own in place and restores
    // the former pointer at the end.
    KeyValueStore::current = &store;
    Items::bestScore(150);
    // 120 is below the 150 already kept and must change nothing; 180 then replaces it.
    GameServicesController::PostScoreToLeaderboard(120);
    EXPECT_EQ(Items::bestScore(), 150);
    GameServicesController::PostScoreToLeaderboard(180);
    EXPECT_EQ(Items::bestScore(), 180);
    KeyValueStore::current = before;
}

}  // namespace
}  // namespace hs
