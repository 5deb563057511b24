/*
 * Tests the process-wide local clock: its text form, its calendar arithmetic, and whether it
 * stands fixed or follows an installed source. Texts become dates through FromText, Set puts a
 * date on the clock, Advance moves it, and Now is read back and compared. The clock's state
 * outlives a test, so those that change it use a fixture that saves and restores the source and
 * the log sink. The last test starts game sessions one after another to see which clock state each
 * begins with.
 */
#include "platform/core/LocalClock.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "platform/core/Log.h"

namespace hs {

// Dates in failure messages as the game writes them.
void PrintTo(const LocalDateTime& at, std::ostream* os) { *os << LocalClock::ToText(at); }

namespace {

// The clock is process-wide: every test leaves it fixed at the default,
// without a source, as a session starts it.
class LocalClockTest : public ::testing::Test {
protected:
    // SetSink and SetSource hand back what was installed before, which is kept for TearDown. The
    // empty sink swallows log output during the test, and the empty source leaves the clock with
    // nothing to follow.
    void SetUp() override {
        m_oldSink = Log::SetSink([](std::string_view) {});
        m_oldSource = LocalClock::SetSource({});
        LocalClock::ResetStatics();
    }
    // The sink goes back last, so anything logged while the clock is being restored is still
    // swallowed.
    void TearDown() override {
        LocalClock::SetSource(std::move(m_oldSource));
        LocalClock::ResetStatics();
        Log::SetSink(std::move(m_oldSink));
    }
    Log::Sink m_oldSink;
    LocalClock::Source m_oldSource;
};

TEST(LocalClockText, AcceptedTextsReadBackAsWritten) {
    struct Case { const char* text; LocalDateTime at; };
    const Case cases[] = {
        {"2026-01-01 12:00:00", {2026, 1, 1, 12, 0, 0}},
        {"2024-02-29 00:00:00", {2024, 2, 29, 0, 0, 0}},    // leap year
        {"2000-02-29 23:59:59", {2000, 2, 29, 23, 59, 59}}, // leap: divisible by 400
        {"2026-12-31 23:59:59", {2026, 12, 31, 23, 59, 59}},
        {"2026-04-30 07:05:09", {2026, 4, 30, 7, 5, 9}},
        {"0001-01-01 00:00:00", {1, 1, 1, 0, 0, 0}},
        {"9999-12-31 23:59:59", {9999, 12, 31, 23, 59, 59}},
        {"0042-03-07 01:02:03", {42, 3, 7, 1, 2, 3}},
    };
    // Both directions are checked, so a mistake shared by reader and writer cannot cancel out. The
    // year is padded to four digits: year 42 is written 0042.
    for (const Case& c : cases) {
        const std::optional<LocalDateTime> read = LocalClock::FromText(c.text);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.at) << c.text;
        EXPECT_EQ(LocalClock::ToText(c.at), c.text);
    }
}

TEST(LocalClockText, RefusesAnythingButARealDateInTheExactForm) {
    // These are std::string and not char pointers because one case holds a zero byte. Its 18
    // visible characters and the zero make the full 19, so the length alone does not give it away;
    // as a plain C string it would end at 18.
    const std::string cases[] = {
        "2023-02-29 12:00:00",  // not a leap year
        "2100-02-29 12:00:00",  // divisible by 100, not by 400
        "1900-02-29 12:00:00",
        "2026-02-30 12:00:00",
        "2026-04-31 12:00:00",
        "2026-13-01 12:00:00",
        "2026-00-10 12:00:00",
        "2026-01-00 12:00:00",
        "2026-01-32 12:00:00",
        "0000-01-01 00:00:00",  // no year 0
        "2026-01-05 24:00:00",
        "2026-01-05 23:60:00",
        "2026-01-05 23:59:60",
        "2026-1-05 12:00:00",
        "2026-01-5 12:00:00",
        "2026-01-05 1:00:00",
        "2026-01- 5 12:00:00",  // a space inside a number
        "2026-01-05 12:00:00 ",
        " 2026-01-05 12:00:00",
        "2026-01-05 12:00:001",
        "2026-01-05 12:00",
        "2026-01-05",
        "2026-01-05T12:00:00",
        "2026/01/05 12:00:00",
        "2026-01-05  2:00:00",
        "+026-01-05 12:00:00",
        "-026-01-05 12:00:00",
        "2026-01-05 12:00:0x",
        std::string("2026-01-05 12:00:0\0", 19),
        "",
        "garbage",
        "yyyy-mm-dd hh:mm:ss",
    };
    for (const std::string& text : cases) EXPECT_FALSE(LocalClock::FromText(text).has_value()) << "'" << text << "'";
}

// Each step of one day from 0001-01-01 lands on the next day of the calendar
// that DaysInMonth describes, and a 400-year cycle has 146097 days.
TEST_F(LocalClockTest, DayStepsWalkTheCalendarMonthByMonth) {
    // The time 06:30:00 is carried through the walk, so a step that disturbed the time of day
    // would show as well.
    LocalClock::Set({1, 1, 1, 6, 30, 0});
    LocalDateTime before = LocalClock::Now();
    // 400 * 365 days plus 97 leap days (100 fourth years, less 4 centuries, plus the one divisible
    // by 400) make 146097, so the walk ends on 0401-01-01.
    for (int step = 0; step < 146097; ++step) {
        LocalClock::Advance(24 * 60 * 60);
        const LocalDateTime at = LocalClock::Now();
        ASSERT_TRUE(LocalClock::IsValid(at)) << LocalClock::ToText(before);
        // DaysInMonth serves as the yardstick for Advance here; its own values are pinned
        // separately in the MonthLengths test.
        const bool lastOfMonth = before.day == LocalClock::DaysInMonth(before.year, before.month);
        LocalDateTime expected = before;
        if (!lastOfMonth) ++expected.day;
        else if (before.month < 12) expected = {before.year, before.month + 1, 1, 6, 30, 0};
        else expected = {before.year + 1, 1, 1, 6, 30, 0};
        // ASSERT stops at the first wrong day; otherwise one slip could be reported again for many
        // of the days after it.
        ASSERT_EQ(at, expected) << "a day after " << LocalClock::ToText(before);
        before = at;
    }
    EXPECT_EQ(LocalClock::Now(), (LocalDateTime{401, 1, 1, 6, 30, 0}));
}

TEST(LocalClockCalendar, MonthLengths) {
    struct Case { int year, month, days; };
    // Months 0 and 13 have 0 days, so no day number from 1 up can fit in them.
    const Case cases[] = {{2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {2000, 2, 29}, {2100, 2, 28},
                          {2026, 4, 30}, {2026, 12, 31}, {2026, 0, 0},  {2026, 13, 0}};
    for (const Case& c : cases) EXPECT_EQ(LocalClock::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(LocalClockCalendar, SameDayIgnoresOnlyTheTimeOfDay) {
    struct Case { LocalDateTime a, b; bool same; };
    const Case cases[] = {
        {{2026, 3, 4, 0, 0, 0}, {2026, 3, 4, 23, 59, 59}, true},
        {{2026, 3, 4, 12, 0, 0}, {2026, 3, 4, 12, 0, 0}, true},
        {{2026, 3, 4, 23, 59, 59}, {2026, 3, 5, 0, 0, 0}, false},
        {{2026, 3, 4, 12, 0, 0}, {2026, 4, 4, 12, 0, 0}, false},
        {{2026, 3, 4, 12, 0, 0}, {2027, 3, 4, 12, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalClock::SameDay(c.a, c.b), c.same) << LocalClock::ToText(c.a) << " / " << LocalClock::ToText(c.b);
        // The answer must not depend on which date comes first.
        EXPECT_EQ(LocalClock::SameDay(c.b, c.a), c.same);
    }
    // Dates compare from the year down to the second: a late time on the 4th is still before
    // midnight of the 5th, and February 28 is before March 1 although 28 is the larger day number.
    EXPECT_LT((LocalDateTime{2026, 3, 4, 23, 59, 59}), (LocalDateTime{2026, 3, 5, 0, 0, 0}));
    EXPECT_LT((LocalDateTime{2026, 2, 28, 0, 0, 0}), (LocalDateTime{2026, 3, 1, 0, 0, 0}));
}

TEST_F(LocalClockTest, AdvanceRollsOverDaysMonthsAndYears) {
    // Moves past either end of the calendar stop at the first or last second of years 1 to 9999:
    // an hour added to 9999-12-31 23:59:00 gives 23:59:59. The LLONG_MAX and LLONG_MIN rows need
    // the same result, so the sum must not overflow on the way. In the second row 23:00:00 plus
    // 7261 seconds passes midnight and ends at 01:01:01.
    struct Case { const char* from; long long seconds; const char* to; };
    const Case cases[] = {
        {"2026-03-04 23:59:59", 1, "2026-03-05 00:00:00"},
        {"2026-03-04 23:00:00", 2 * 3600 + 61, "2026-03-05 01:01:01"},
        {"2026-01-31 23:59:30", 45, "2026-02-01 00:00:15"},
        {"2026-02-28 23:59:59", 1, "2026-03-01 00:00:00"},
        {"2024-02-28 23:59:59", 1, "2024-02-29 00:00:00"},
        {"2100-02-28 12:00:00", 86400, "2100-03-01 12:00:00"},
        {"2000-02-28 12:00:00", 86400, "2000-02-29 12:00:00"},
        {"2026-04-30 18:00:00", 6 * 3600, "2026-05-01 00:00:00"},
        {"2026-12-31 23:59:59", 1, "2027-01-01 00:00:00"},
        {"2026-03-01 00:00:00", 365LL * 86400, "2027-03-01 00:00:00"},
        {"2027-01-01 00:00:00", -1, "2026-12-31 23:59:59"},
        {"2024-03-01 00:00:00", -86400, "2024-02-29 00:00:00"},
        {"2026-03-05 10:00:00", 0, "2026-03-05 10:00:00"},
        {"9999-12-31 23:59:00", 3600, "9999-12-31 23:59:59"},
        {"0001-01-01 00:00:10", -3600, "0001-01-01 00:00:00"},
        {"2026-03-05 10:00:00", LLONG_MAX, "9999-12-31 23:59:59"},
        {"2026-03-05 10:00:00", LLONG_MIN, "0001-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        const std::optional<LocalDateTime> from = LocalClock::FromText(c.from);
        ASSERT_TRUE(from.has_value()) << c.from;
        // Set gives each row its own start, so the result of the row before does not carry over.
        LocalClock::Set(*from);
        LocalClock::Advance(c.seconds);
        EXPECT_EQ(LocalClock::ToText(LocalClock::Now()), c.to) << c.from << " + " << c.seconds << " s";
    }
}

TEST_F(LocalClockTest, FixedUntilToldToFollowTheSource) {
    EXPECT_TRUE(LocalClock::IsFixed());
    EXPECT_EQ(LocalClock::Now(), LocalClock::kDefault);
    // Following the system without a source is allowed; readings then fall back to the default
    // day.
    LocalClock::UseSystem();
    EXPECT_FALSE(LocalClock::IsFixed());
    EXPECT_EQ(LocalClock::Now(), LocalClock::kDefault) << "no source installed";

    LocalDateTime system{2031, 7, 8, 9, 10, 11};
    // The source captures the variable by reference, so changing a field below acts like time
    // passing on the system clock.
    LocalClock::SetSource([&] { return system; });
    EXPECT_EQ(LocalClock::Now(), system);
    system.second = 12;
    EXPECT_EQ(LocalClock::Now(), system) << "every reading asks the source";

    const LocalDateTime fixed{2026, 5, 6, 7, 8, 9};
    // Set takes the clock off the source but leaves the source installed, which is why UseSystem
    // further down can return to it without another SetSource.
    LocalClock::Set(fixed);
    EXPECT_TRUE(LocalClock::IsFixed());
    system.minute = 40;
    EXPECT_EQ(LocalClock::Now(), fixed);
    // February 30 fails validation, and a refused Set leaves the earlier fixed time in place.
    LocalClock::Set({2026, 2, 30, 7, 8, 9});
    EXPECT_EQ(LocalClock::Now(), fixed) << "a day off the calendar is refused";
    LocalClock::UseSystem();
    EXPECT_EQ(LocalClock::Now(), system);

    // Moving a clock that follows the system fixes it.
    LocalClock::Advance(60);
    EXPECT_TRUE(LocalClock::IsFixed());
    system.minute = 50;
    // Advance started from the source's reading, 09:40:12, and added 60 seconds. The source's
    // later jump to minute 50 no longer shows.
    EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2031, 7, 8, 9, 41, 12}));

    // A source that cannot tell the time gives the default day, not nonsense.
    LocalClock::SetSource([] { return LocalDateTime{0, 0, 0, 0, 0, 0}; });
    // The Advance above fixed the clock, so it has to be told to follow again before the new
    // source is asked.
    LocalClock::UseSystem();
    EXPECT_EQ(LocalClock::Now(), LocalClock::kDefault);
    LocalClock::SetSource({});
    EXPECT_EQ(LocalClock::Now(), LocalClock::kDefault);
}

// A session starts at the default day whatever the one before did to the
// clock, unless its options say otherwise; the source stays installed.
TEST_F(LocalClockTest, ASessionStartsFromTheDefaultOrItsOptions) {
    const LocalDateTime system{2031, 7, 8, 9, 10, 11};
    LocalClock::SetSource([&] { return system; });
    LocalClock::Set({2030, 1, 2, 3, 4, 5});
    {
        // Starting a session discards the 2030 date set above. The block ends this session before
        // the next one starts, and the day added in it leaves the clock off the default for the
        // next session to deal with.
        GameSession session;
        EXPECT_TRUE(LocalClock::IsFixed());
        EXPECT_EQ(LocalClock::Now(), LocalClock::kDefault);
        LocalClock::Advance(86400);
    }
    SessionOptions dated;
    // With both options given the date wins: the clock reads the date and not the source.
    dated.date = LocalDateTime{2027, 3, 4, 23, 59, 0};
    dated.systemClock = true;  // a date holds the clock even in the window
    {
        GameSession session(dated);
        EXPECT_EQ(LocalClock::Now(), *dated.date);
        session.Step(120);
        EXPECT_EQ(LocalClock::Now(), *dated.date) << "game time does not move the local clock";
    }
    SessionOptions window;
    window.systemClock = true;
    {
        GameSession session(window);
        EXPECT_FALSE(LocalClock::IsFixed());
        // Reading the system time here also shows that the source survived the two sessions before
        // this one.
        EXPECT_EQ(LocalClock::Now(), system);
    }
    // With default options the clock no longer follows the source, although the session before did
    // and the source is still installed.
    GameSession next;
    EXPECT_EQ(LocalClock::Now(), LocalClock::kDefault);
}

}  // namespace
}  // namespace hs
