#pragma once
// The player's local date and time, for the rules that count by calendar day
// (so many videos a day for a booster, a day's first visit). Game code asks
// LocalClock::Now() and never the system clock: the web build has no
// localtime of its own, and tests and headless runs need a day that does not
// depend on when they run.
//
// The clock is fixed unless told otherwise: a fresh process, and every new
// session (ProcessState), stands at kDefault. Tests and --date fix it with
// Set and move it with Advance; the window calls UseSystem, and from then on
// Now() asks the Source the app installed (the machine's local time). The
// source is a platform hook like the text assets' source: a session's reset
// leaves it installed, it is only read while the clock follows the system.

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

// A date and time on the local calendar, to the second. Compares in time
// order. Its text form is "YYYY-MM-DD HH:MM:SS" (LocalClock::ToText).
struct LocalDateTime {
    int year = 1;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to the month's length
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
public:
    using Source = std::function<LocalDateTime()>;

    // Where a session's clock stands until something sets it.
    static constexpr LocalDateTime kDefault{2026, 1, 1, 12, 0, 0};
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;

    // The local date and time: the fixed time, else the source's, else kDefault.
    static LocalDateTime Now();
    // Fixes the clock at `at` until changed. A time that is not on the
    // calendar (February 30th, hour 24) leaves the clock as it was and says
    // so in the log.
    static void Set(const LocalDateTime& at);
    // Moves the clock on by `seconds` (back when negative), across days,
    // months and years; a clock following the system is fixed at its time
    // now plus `seconds`. Stops at the first and the last second of years
    // 1 to 9999.
    static void Advance(long long seconds);
    // Follows the installed source from now on (kDefault while there is none).
    static void UseSystem();
    // True while the clock stands still (Set, Advance, or a fresh session).
    static bool IsFixed();
    // Installs where the system's local time comes from; returns the source
    // it replaces, for a test to put back. Installed by the app, not the game.
    static Source SetSource(Source source);

    // "YYYY-MM-DD HH:MM:SS", every field zero-padded (the year to four digits).
    static std::string ToText(const LocalDateTime& at);
    // Reads exactly the form ToText writes, of a real date and time (leap
    // years, month lengths, years 1 to 9999); nothing for any other text.
    static std::optional<LocalDateTime> FromText(std::string_view text);
    // Whether `at` is a real date and time in the years 1 to 9999.
    static bool IsValid(const LocalDateTime& at);
    // The same calendar day, whatever the time of day.
    static bool SameDay(const LocalDateTime& a, const LocalDateTime& b);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1 to 12

    // Back at kDefault and fixed: run by ProcessState when a session starts.
    static void ResetStatics();

private:
    static Source& CurrentSource();
    static std::optional<LocalDateTime> s_fixed;  // none: following the source
};

}  // namespace hs
