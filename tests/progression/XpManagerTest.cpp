/*
 * Checks how experience is earned, turned into levels and saved. A threshold table is loaded into
 * the manager, a match or a preset amount supplies earnedXP, and CalculateXPlevel adds it to the
 * stored progress, paying level after level out of the sum and updating coins, veteran skins and
 * pop-ups along the way. The tests read the results back through Items, which works on the current
 * key-value store, and through the shared GUiManager. Table, store and managers are shared state,
 * so a test sets the level and the gathered experience it needs before applying more. The last
 * fixture repeats a level-up in child processes that end partway, to check what reaches the
 * profile file.
 */
#include "progression/XpManager.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "ads/MyAdsManager.h"
#include "platform/core/Time.h"
#include "platform/store/SqliteStore.h"
#include "progression/Items.h"
#include "progression/SkinManager.h"
#include "screens/GUiManager.h"
#include "tests/match/QuietArena.h"
#include "tests/progression/ProfileFixture.h"

namespace hs {
namespace {

// Runs on a live arena because levelling touches the GUI and the skins as well as the stored
// numbers. Entry n of a loaded table is the price of leaving level n, so entry 0 never takes part
// in levelling.
class XpManagerTest : public QuietArena {
protected:
    XpManager& xp() { return *XpManager::instance; }
    GUiManager& gui() { return *GUiManager::instance; }
    // A table whose entries 1, 2, 3 are 100, 150, 200, then 250 onwards.
    void SmallTable() { ASSERT_TRUE(xp().LoadLimits("50\n100\n150\n200\n250\n250\n250\n250\n250\n250\n250\n250\n250")); }
    // Puts the amount straight into earnedXP, bypassing the match formula in CalculateXPtoAdd, and
    // then runs the level pass. The result also depends on the level and experience already
    // stored, so successive calls build on each other.
    void Apply(int earned, bool isDouble = false) {
        xp().earnedXP = earned;
        xp().CalculateXPlevel(isDouble);
    }
};

// Entry 0 belongs to no level, so 106 entries reach at least level 105. The last check shows that
// the "next" label holds the price of leaving level 1, not the number of the next level.
TEST_F(XpManagerTest, TheShippedTableCoversEveryVeteranLevel) {
    EXPECT_GE(xp().xpLevelLimits.size(), 106u);
    for (size_t i = 1; i < xp().xpLevelLimits.size(); ++i) {
        EXPECT_GT(xp().xpLevelLimits[i], 0);
        EXPECT_GE(xp().xpLevelLimits[i], xp().xpLevelLimits[i - 1]);  // rising gently
    }
    EXPECT_EQ(gui().currentXpLevelText->text, "1");
    EXPECT_EQ(gui().nextXpLevelText->text, std::to_string(xp().xpLevelLimits[1]));
}

// Reading the table is the manager's own business: it needs no arena.
class XpTable : public ProfileFixture {
protected:
    XpManager& xp() { return m_xp; }

private:
    XpManager& m_xp = Alone<XpManager>();
};

// One manager loads all the texts in turn, so the exact comparisons also prove that a load
// replaces the old table instead of appending to it. A refused text still leaves the entries read
// before its bad line: "10\nx\n30" returns false and keeps {10}. Spaces and carriage returns
// around a number are ignored, a blank line in the middle is an error, and 2.5 is refused rather
// than cut to 2.
TEST_F(XpTable, LoadingSkipsATrailingLineFeedAndStopsAtABadLine) {
    struct Case { const char* text; bool ok; std::vector<int> entries; };
    const Case cases[] = {{"10\n20\n30", true, {10, 20, 30}},
                          {"10\n20\n30\n", true, {10, 20, 30}},
                          {" 10\r\n20 \r\n30", true, {10, 20, 30}},
                          {"10\nx\n30", false, {10}},
                          {"10\n\n30", false, {10}},
                          {"10\n2.5", false, {10}}};
    for (const Case& c : cases) {
        EXPECT_EQ(xp().LoadLimits(c.text), c.ok) << c.text;
        EXPECT_EQ(xp().xpLevelLimits, c.entries) << c.text;
    }
}

TEST_F(XpManagerTest, AMatchEarnsFromSurvivalAndKillsAndShowsTheStatistics) {
    struct Case { float seconds; int kills; int eaten; int xp; const char* shown; };
    // The figures fit 1.2 experience per whole second plus 10 per kill: 100 seconds and 3 kills
    // make 120 + 30 = 150, while 10.9 seconds count as 10 and give 12. Eaten mass is shown in the
    // statistics without adding to the sum.
    const Case cases[] = {{0.0f, 0, 0, 0, "0 秒"}, {10.9f, 0, 3, 12, "10 秒"}, {100.0f, 3, 7, 150, "100 秒"}};
    for (const Case& c : cases) {
        // The cases share one manager, so the kills and eaten mass of the previous case have to be
        // cleared first.
        xp().ResetValuesForStart();
        // Moves the start of the match back instead of stepping the arena, so the survival time is
        // exact and no real play can add kills or mass.
        xp().gameStartTime = static_cast<float>(Time::time) - c.seconds;
        for (int k = 0; k < c.kills; ++k) xp().AddKill();
        for (int e = 0; e < c.eaten; ++e) xp().AddEatableMass();
        xp().CalculateXPtoAdd();
        EXPECT_EQ(xp().earnedXP, c.xp) << c.seconds;
        EXPECT_TRUE(gui().statisticsPopUp->ActiveSelf());
        EXPECT_EQ(gui().survivalTime->text, c.shown);
        EXPECT_EQ(gui().eatenEnemy->text, std::to_string(c.kills));
        EXPECT_EQ(gui().eatenMass->text, std::to_string(c.eaten));
        // The offer opens even when the match earned 0, as the first case does.
        EXPECT_TRUE(gui().doubleXpPopup->ActiveSelf());
        EXPECT_EQ(gui().earnedXPTxtOnDoublePopup->text, "+" + std::to_string(c.xp) + " 经验");
        EXPECT_EQ(gui().yesDoubleXpTxt->text, "+" + std::to_string(2 * c.xp));
        EXPECT_EQ(gui().noDoubleXpTxt->text, "+" + std::to_string(c.xp));
    }
}

TEST_F(XpManagerTest, OtherLanguagesPutTheirWordRightAfterTheNumber) {
    // The language lives in the shared ads manager, so it is put back at the end. The check in
    // between is an EXPECT, which lets the reset run even when the text differs.
    MyAdsManager::_instance->languageType = 1;
    gui().SetDoubleXpPopUp(true, 150);
    EXPECT_EQ(gui().earnedXPTxtOnDoublePopup->text, "+150 experience");
    MyAdsManager::_instance->languageType = 0;
}

TEST_F(XpManagerTest, NoExperienceOnceEveryVeteranSkinIsReached) {
    // A veteran skin is due every fifth level, so five times the number of skins is the level at
    // which the last one is reached. This relies on the shipped table being loaded: a shorter one
    // would clamp the level when it is read.
    Items::currentXpLevel(5 * static_cast<int>(SkinManager::instance->skinsVeteran.size()));
    xp().ResetValuesForStart();
    // A hundred seconds would normally earn experience, so the zero below can come only from the
    // level reached. The statistics still appear, but there is nothing to double and the offer
    // stays closed.
    xp().gameStartTime -= 100.0f;
    xp().CalculateXPtoAdd();
    EXPECT_EQ(xp().earnedXP, 0);
    EXPECT_TRUE(gui().statisticsPopUp->ActiveSelf());
    EXPECT_FALSE(gui().doubleXpPopup->ActiveSelf());
}

TEST_F(XpManagerTest, LevelsRiseAsFarAsTheThresholdsAllowAndTheRestCarriesOver) {
    SmallTable();
    Items::currentInterXp(80);
    int coins = Items::coinCountPlayerHas();
    // After two levels 130 is left, which does not exceed the 200 that level 3 costs, so the pass
    // stops there. The bar is then measured against that same entry.
    Apply(300);
    EXPECT_EQ(Items::currentXpLevel(), 3);
    EXPECT_EQ(Items::currentInterXp(), 130);  // 380 - 100 - 150
    EXPECT_TRUE(gui().popUpxpLevelReached->ActiveSelf());
    EXPECT_EQ(gui().reachedXpLevelText->text, "3");
    EXPECT_EQ(Items::coinCountPlayerHas(), coins + 50);  // once, however many levels
    EXPECT_EQ(gui().currentXpLevelText->text, "3");
    EXPECT_FLOAT_EQ(gui().currentInterXpProgresImage->fillAmount, 130.0f / 200.0f);
}

// A level is paid for only when the experience exceeds its threshold. 100 of 100 stays in level 1
// with a full bar; one more makes 101, which buys level 2 and leaves 1.
TEST_F(XpManagerTest, ExactlyTheThresholdFillsTheBarWithoutALevelUp) {
    SmallTable();
    Apply(100);
    EXPECT_EQ(Items::currentXpLevel(), 1);
    EXPECT_EQ(Items::currentInterXp(), 100);
    EXPECT_FALSE(gui().popUpxpLevelReached->ActiveSelf());
    Step(60 * 4);  // the flying label refreshes the bar as it lands, then goes
    EXPECT_FLOAT_EQ(gui().currentInterXpProgresImage->fillAmount, 1.0f);
    EXPECT_FALSE(gui().earnedXpAnimGo->ActiveSelf());
    Apply(1);
    EXPECT_EQ(Items::currentXpLevel(), 2);
    EXPECT_EQ(Items::currentInterXp(), 1);
}

TEST_F(XpManagerTest, TheDoubleOfferDoublesWhatIsApplied) {
    SmallTable();
    Apply(30, true);
    EXPECT_EQ(Items::currentInterXp(), 60);
    EXPECT_FALSE(gui().doubleXpPopup->ActiveSelf());
}

// Skin ids in the store count from 1 while skinsVeteran counts from 0, so id 1 is skinsVeteran[0]
// and the next one on offer is skinsVeteran[1]. The unlocked list is a string of ids each followed
// by an underscore, and it starts as "0_".
TEST_F(XpManagerTest, VeteranSkinsUnlockOnceAndOnlyWhatIsMissing) {
    SmallTable();
    // Level 4 -> 5: skin 1, worn at once. 5 -> 6: no new skin. 9 -> 11: only skin 2.
    Items::currentXpLevel(4);
    Items::currentInterXp(0);
    // Level 4 costs 250 and the threshold must be exceeded, so 251 is the least that buys exactly
    // one level.
    Apply(251);
    EXPECT_EQ(Items::currentXpLevel(), 5);
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_1_");
    EXPECT_TRUE(gui().earnedSkinImage->Object().ActiveSelf());
    EXPECT_FALSE(gui().xpLevelStarImage->ActiveSelf());
    EXPECT_EQ(Items::lastSelectedSkinID(), 1);
    EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), 1);
    EXPECT_EQ(SkinManager::instance->selectedSkin.Kafa, SkinManager::instance->skinsVeteran[0].Kafa);
    EXPECT_EQ(gui().earnedSkinImage->sprite, SkinManager::instance->skinsVeteran[0].Kafa);
    EXPECT_EQ(gui().newxtXpSkinImage->sprite, SkinManager::instance->skinsVeteran[1].Kafa);
    EXPECT_EQ(gui().nextXPSkinText->text, "10");

    Items::currentInterXp(0);
    Apply(251);
    EXPECT_EQ(Items::currentXpLevel(), 6);
    EXPECT_FALSE(gui().earnedSkinImage->Object().ActiveSelf());
    EXPECT_TRUE(gui().xpLevelStarImage->ActiveSelf());
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_1_");

    Items::currentXpLevel(9);
    Items::currentInterXp(0);
    // 501 pays 250 twice and leaves 1, taking the level from 9 through 10 to 11. The skin due at
    // 10 must be granted although the pass does not end there, and skin 1 must not be listed
    // twice.
    Apply(501);
    EXPECT_EQ(Items::currentXpLevel(), 11);
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_1_2_");
}

TEST_F(XpManagerTest, APassPastTheEndOfTheTableStopsAtItsLastLevel) {
    // Four entries give levels 1 to 3. 1000 pays 10 for level 1 and 10 for level 2; level 3 is the
    // last index, so its own entry is never charged and 980 remains.
    ASSERT_TRUE(xp().LoadLimits("10\n10\n10\n10"));
    Apply(1000);
    EXPECT_EQ(Items::currentXpLevel(), 3);
    EXPECT_EQ(Items::currentInterXp(), 980);
    // A zero threshold is refused; with no table left the bar shows full
    // instead of dividing by zero.
    EXPECT_FALSE(xp().LoadLimits("0\n0\n0"));
    ASSERT_TRUE(xp().xpLevelLimits.empty());
    Items::currentXpLevel(1);
    Items::currentInterXp(0);
    xp().PrintXpProgressValues();
    EXPECT_FLOAT_EQ(gui().currentInterXpProgresImage->fillAmount, 1.0f);
}

TEST_F(XpManagerTest, ThresholdsArePositiveAndATableTooShortToLevelUpSaysSo) {
    struct Case { const char* text; bool ok; std::vector<int> entries; const char* says; };
    const Case cases[] = {{"10\n-5\n30", false, {10}, "line 2"},
                          {"10\n20\n0\n30", false, {10, 20}, "line 3"},
                          {"10\n20", true, {10, 20}, "no level"},
                          {"10", true, {10}, "no level"},
                          {"10\n20\n30", true, {10, 20, 30}, nullptr}};
    for (const Case& c : cases) {
        logLines.clear();
        EXPECT_EQ(xp().LoadLimits(c.text), c.ok) << c.text;
        EXPECT_EQ(xp().xpLevelLimits, c.entries) << c.text;
        if (!c.says) {
            EXPECT_TRUE(logLines.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(logLines.size(), 1u) << c.text;
        EXPECT_NE(logLines[0].find(c.says), std::string::npos) << logLines[0];
    }
    // Too short to level up: experience gathers in level 1 and nothing breaks.
    ASSERT_TRUE(xp().LoadLimits("10\n20"));
    Apply(500);
    EXPECT_EQ(Items::currentXpLevel(), 1);
    EXPECT_EQ(Items::currentInterXp(), 500);
}

TEST_F(XpManagerTest, AbsurdStoredValuesAreClampedOnReadWithOneLineEach) {
    SmallTable();  // levels 1 to 12
    struct Case { const char* key; int stored; int (*get)(); int shown; };
    // The upper bound of the level comes from the loaded table, 13 entries making 12 the last
    // level, so 100000 reads as 12. Coins and experience are bounded below by 0 only, and INT_MAX
    // passes unchanged.
    const Case cases[] = {{"coinCountPlayerHas", -5, Items::coinCountPlayerHas, 0},
                          {"coinCountPlayerHas", INT_MIN, Items::coinCountPlayerHas, 0},
                          {"currentXpLevel", 100000, Items::currentXpLevel, 12},
                          {"currentXpLevel", 0, Items::currentXpLevel, 1},
                          {"currentXpLevel", -3, Items::currentXpLevel, 1},
                          {"currentInterXp", -7, Items::currentInterXp, 0},
                          {"coinCountPlayerHas", INT_MAX, Items::coinCountPlayerHas, INT_MAX},
                          {"currentInterXp", INT_MAX, Items::currentInterXp, INT_MAX},
                          {"currentXpLevel", 12, Items::currentXpLevel, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored as " + std::to_string(c.stored));
        // Writes to the store directly, so the bad value gets there without passing through the
        // Items setters.
        store.SetInt(c.key, c.stored);
        logLines.clear();
        EXPECT_EQ(c.get(), c.shown);
        // The second read must give the same value without a second log line. A different bad
        // value under the same key is reported again, as the three wrong levels in a row show.
        EXPECT_EQ(c.get(), c.shown);
        EXPECT_EQ(logLines.size(), c.shown == c.stored ? 0u : 1u) << "one line however often it is read";
        EXPECT_EQ(store.GetInt(c.key, 0), c.stored) << "reading wrote the value";
    }
}

TEST_F(XpManagerTest, CountersStopAtTheLimitInsteadOfTurningNegative) {
    SmallTable();
    Items::coinCountPlayerHas(INT_MAX);
    Items::currentInterXp(INT_MAX - 10);
    // The doubled 1200 on top of INT_MAX - 10 would overflow an int. The sum has to stop at
    // INT_MAX and still be usable for paying thresholds, which is why the level must rise and the
    // remainder must not be negative.
    Apply(600, true);  // the level's coins on top of the most coins there can be
    EXPECT_EQ(Items::coinCountPlayerHas(), INT_MAX);
    EXPECT_GE(Items::currentInterXp(), 0);
    EXPECT_GT(Items::currentXpLevel(), 1);

    Items::coinCountPlayerHas(INT_MAX - 1);
    Items::Set(StoreKeys::lookAudioTimesSave, INT_MAX);
    MyAdsManager::_instance->onVideoComplete(1);  // the free coins, and one more watched video
    EXPECT_EQ(Items::coinCountPlayerHas(), INT_MAX);
    EXPECT_EQ(Items::Get(StoreKeys::lookAudioTimesSave), INT_MAX);

    // The sum is clamped at either end and exact in between. INT_MAX + INT_MIN is an ordinary -1
    // and must not be mistaken for an overflow.
    struct Case { int value, more, sum; };
    for (const Case& c :
         {Case{INT_MAX, 1, INT_MAX}, Case{INT_MIN, -1, INT_MIN}, Case{5, -7, -2}, Case{INT_MAX, INT_MIN, -1}})
        EXPECT_EQ(Items::SaturatingAdd(c.value, c.more), c.sum) << c.value << " + " << c.more;
}

TEST_F(XpManagerTest, TheLevelPopUpLightsAPipPerLevelTowardsTheNextSkin) {
    struct Case { int level; bool newSkin; int lit; const char* next; };
    // The lit pips are the levels gained since the last multiple of five: level 8 lights 3 and
    // points to 10, while level 10 lights none and points to 15. The star stands in whenever no
    // new skin is shown.
    for (const Case& c : {Case{8, false, 3, "10"}, Case{5, true, 0, "10"}, Case{7, false, 2, "10"}, Case{10, true, 0, "15"}}) {
        gui().ShowXpLevelReachedPopUp(c.level, c.newSkin);
        int lit = 0;
        for (UIImage* pip : gui().newSkinProgresImages) lit += pip->color == gui().newSkinProgresActiveColor ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.level;
        EXPECT_EQ(gui().nextXPSkinText->text, c.next) << c.level;
        EXPECT_EQ(gui().xpLevelStarImage->ActiveSelf(), !c.newSkin);
    }
    // No frame has been stepped since the pop-up was last opened, so the close button is still
    // waiting for its delay.
    EXPECT_FALSE(gui().closeBtnLevelReached->ActiveSelf());
    Step(60);
    EXPECT_TRUE(gui().closeBtnLevelReached->ActiveSelf());  // a second later, with the coin burst
    EXPECT_TRUE(gui().coinParticleNewXpLevel->IsPlaying());
    // At level 100 no veteran skin lies ahead, so the whole next-skin block is hidden.
    gui().ShowXpLevelReachedPopUp(100, false);
    EXPECT_FALSE(gui().nextSkinGos->ActiveSelf());
}

TEST_F(XpManagerTest, ARevivalRestartsTheCountAndTheClock) {
    StartMatch();
    xp().AddKill();
    // Two seconds of play separate the old start time from the present, far more than the
    // tolerance below, so a clock that was not restarted would be noticed.
    Step(120);
    gm->myPlayer->maxScore = 10;
    PressKey(Key::Q);
    gm->Resurgence(true);
    EXPECT_EQ(xp().KillCount(), 0);
    EXPECT_NEAR(xp().gameStartTime, static_cast<float>(Time::time), 1e-3f);
}

// A level-up saved to a real profile file, with the game killed before each
// statement the store runs in turn: the file must hold the profile from
// before the level-up or the one after it, never a mix.
class LevelUpKilled : public XpManagerTest {
protected:
    // Gathers what a level-up may change, plus the video counter, so that one comparison can tell
    // a complete save from a partial one.
    struct Saved {
        int level, inter, coins, skin, skinType, videos;
        std::string veterans;
        bool operator==(const Saved& o) const {
            return std::tie(level, inter, coins, skin, skinType, videos, veterans) ==
                   std::tie(o.level, o.inter, o.coins, o.skin, o.skinType, o.videos, o.veterans);
        }
    };
    friend void PrintTo(const Saved& s, std::ostream* out) {
        *out << "level " << s.level << " / " << s.inter << ", " << s.coins << " coins, veterans " << s.veterans
             << ", skin " << s.skin << " of list " << s.skinType << ", " << s.videos << " videos watched";
    }
    // Distinct exit codes let the parent tell a finished change from a staged kill and from a
    // profile file that could not be opened.
    static constexpr int kFinished = 40, kKilled = 41, kNoFile = 42;

    // The changes killed: 600 experience declined or 300 doubled by the video.
    static void LevelUp(LevelUpKilled& t) { t.Apply(600); }
    // Reaches the same 600 as the plain level-up, but through the ads manager, which also counts
    // the watched video. Both saves have to land together.
    static void DoubleVideo(LevelUpKilled& t) {
        t.xp().earnedXP = 300;
        // The offer is open as the video ends: a late completion would grant nothing.
        if (GUiManager::instance) GUiManager::instance->SetDoubleXpPopUp(true, 300);
        MyAdsManager::_instance->onVideoComplete(3);
    }

    // mkdtemp fills in the X's inside the buffer it is given, so the pattern must be a writable
    // string and holds the real folder name only afterwards.
    void SetUp() override {
        XpManagerTest::SetUp();
        std::string pattern = ::testing::TempDir() + "hornsnake-levelup-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override {
        // The hook is static and would otherwise outlive this test.
        SqliteStore::statementHook = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        XpManagerTest::TearDown();
    }
    // Level 4 with 80 experience and 70 coins, no veteran skin yet.
    void WriteStart() {
        std::error_code ec;
        // A child killed during a transaction can leave a rollback journal behind. SQLite would
        // apply it to a new database of the same name, so both files have to go.
        for (const char* name : {"profile.db", "profile.db-journal"})
            std::filesystem::remove(m_folder + "/" + name, ec);
        // The store is closed again when this function returns. That matters because a SQLite
        // connection must not be carried across the fork that follows.
        std::unique_ptr<SqliteStore> file = SqliteStore::Open(m_folder);
        ASSERT_TRUE(file->IsPersistent());
        file->SetInt(StoreKeys::currentXpLevel.name, 4);
        file->SetInt(StoreKeys::currentInterXp.name, 80);
        file->SetInt(StoreKeys::coinCountPlayerHas.name, 70);
    }
    // Opens the file afresh, which lets SQLite roll back an unfinished transaction, and points the
    // current store at it because Items reads from there. The old store is restored before the
    // local one is destroyed. Levels are clamped by the table in memory, so that must be loaded
    // first.
    Saved Read() {
        std::unique_ptr<SqliteStore> file = SqliteStore::Open(m_folder);
        KeyValueStore* old = KeyValueStore::current;
        KeyValueStore::current = file.get();
        Saved s{Items::currentXpLevel(),     Items::currentInterXp(),
                Items::coinCountPlayerHas(), Items::lastSelectedSkinID(),
                Items::lastSelectedSkinTypeIndex(), Items::Get(StoreKeys::lookAudioTimesSave),
                Items::unlockedExperienceSkins()};
        KeyValueStore::current = old;
        return s;
    }
    // The experience gathered since level 1.
    int Total(const Saved& s) {
        // Adds back the price of each level already paid, which makes profiles at different levels
        // comparable. With the small table the start is 80 + 100 + 150 + 200 = 530, and the
        // finished level-up is 180 + 450 + 250 + 250 = 1130, exactly 600 more.
        int total = s.inter;
        for (int level = 1; level < s.level; ++level) total += xp().Threshold(level);
        return total;
    }
    // Makes the change in a child process over the profile file; the child
    // ends itself before its statement number killAt (0: never). The child's
    // exit code; *statements gets how many statements it ran.
    int ChangeInChild(void (*change)(LevelUpKilled&), int killAt, int* statements = nullptr) {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        // The child works on its own copy of the managers, so the parent's memory stays as it was
        // and the next run starts from the same state.
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            close(fds[0]);
            // Opened after the fork, so the connection belongs to the child alone. The hook is set
            // later still, which keeps the statements run by opening the file out of the count.
            std::unique_ptr<SqliteStore> file = SqliteStore::Open(m_folder);
            if (!file->IsPersistent()) _exit(kNoFile);
            KeyValueStore::current = file.get();
            int count = 0;
            SqliteStore::statementHook = [&](std::string_view) {
                // The count is raised before the comparison, so statement 1 is the first that can
                // be stopped and a killAt of 0 never matches. Leaving here means that statement is
                // not run.
                if (++count == killAt) _exit(kKilled);  // no destructor runs: as a kill
                return 0;
            };
            change(*this);
            SqliteStore::statementHook = nullptr;
            if (write(fds[1], &count, sizeof count) != sizeof count) _exit(1);
            // Leaves without unwinding, so the child never runs the fixture's teardown, which
            // would delete the folder the parent is about to read.
            _exit(kFinished);  // nothing but the level-up's own saves reach the file
        }
        // The parent must drop its own write end. Otherwise the read below would never see the end
        // of the pipe when the child is killed before writing, and would wait forever.
        close(fds[1]);
        int count = 0;
        // False for a killed child, which writes no count; *statements is then left untouched.
        const bool told = read(fds[0], &count, sizeof count) == sizeof count;
        close(fds[0]);
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        if (statements && told) *statements = count;
        return WEXITSTATUS(status);
    }

    std::string m_folder;
};

TEST_F(LevelUpKilled, TheProfileHoldsTheWholeChangeOrNoneOfIt) {
    SmallTable();
    struct Case {
        const char* name;
        void (*change)(LevelUpKilled&);
        Saved after;
    };
    const Case cases[] = {
        // 680 = 250 + 250 + 180: two levels, veteran skin 1 worn, the level's coins once.
        {"level-up", LevelUp, Saved{6, 180, 120, 1, 1, 0, "0_1_"}},
        // The double-experience video: the level-up and the watched video together.
        {"double video", DoubleVideo, Saved{6, 180, 120, 1, 1, 1, "0_1_"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteStart();
        const Saved before = Read();
        // A fresh profile has -1 as its selected skin and only "0_" unlocked, so wearing veteran
        // skin 1 shows up in three of the fields.
        ASSERT_EQ(before, (Saved{4, 80, 70, -1, 0, 0, "0_"}));
        int statements = 0;
        // The undisturbed run serves twice: it yields the complete result to compare with, and the
        // number of statements that sets how many kill points the loop below tries.
        ASSERT_EQ(ChangeInChild(c.change, 0, &statements), kFinished);
        const Saved after = Read();
        ASSERT_EQ(after, c.after);
        ASSERT_GT(statements, 0);
        ASSERT_LT(statements, 200) << "a level-up should take a handful of statements";
        for (int killAt = 1; killAt <= statements; ++killAt) {
            SCOPED_TRACE("killed before statement " + std::to_string(killAt) + " of " + std::to_string(statements));
            // Each kill point starts from a newly written file, so a partial save from the
            // previous round cannot influence this one.
            WriteStart();
            ASSERT_EQ(ChangeInChild(c.change, killAt), kKilled);
            const Saved left = Read();
            // Implied by the comparison below, but it names lost experience separately when that
            // is what went wrong.
            EXPECT_GE(Total(left), Total(before)) << "experience was lost";
            EXPECT_TRUE(left == before || left == after) << ::testing::PrintToString(left);
        }
    }
}

}  // namespace
}  // namespace hs
