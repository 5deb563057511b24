/*
 * Holds the clock as one optional fixed time; while that is empty, Now reads the installed source
 * instead. Advance turns a date into seconds since 1970-01-01, adds, and turns the sum back into
 * fields, so carries across months and leap years need no special cases. Times from a caller, the
 * source or a text pass IsValid before they are used.
 */
#include "platform/core/LocalClock.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"

namespace hs {

namespace {

constexpr long long kSecondsPerDay = 24LL * 60 * 60;

// A century year is a leap year only when 400 divides it: 2000 is one, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a date on the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil): counting in whole 400-year eras keeps every month length right.
long long DaysFromCivil(int year, int month, int day) {
    // The year is taken to start in March, which puts the leap day at its very end; January and
    // February count to the year before.
    const long long y = year - (month <= 2 ? 1 : 0);
    // Integer division cuts towards zero, so a negative year is shifted first to round down: -1
    // gives era -1 and year 399 of it.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // With March as 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April (155 /
    // 5), 61 for May (308 / 5).
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which
    // therefore comes out as 0.
    return era * 146097 + dayOfEra - 719468;
}

// The date of a day counted as DaysFromCivil counts it.
void CivilFromDays(long long days, LocalDateTime& at) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // The leap days passed so far are taken out before dividing by 365. Day 1460 is the leap day
    // that ends the fourth year: 1459 / 365 gives year 3, where 1460 / 365 would already give 4.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
    at.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    at.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February go back to the calendar year they belong to, undoing the shift in
    // DaysFromCivil.
    at.year = static_cast<int>(yearOfEra + era * 400 + (at.month <= 2 ? 1 : 0));
}

long long SecondsSinceEpoch(const LocalDateTime& at) {
    return DaysFromCivil(at.year, at.month, at.day) * kSecondsPerDay + at.hour * 3600LL + at.minute * 60LL +
           at.second;
}

LocalDateTime FromSecondsSinceEpoch(long long seconds) {
    LocalDateTime at;
    long long days = seconds / kSecondsPerDay;
    long long ofDay = seconds % kSecondsPerDay;
    // The remainder has the sign of `seconds`, so a time before 1970 borrows a day: -1 becomes day
    // -1 with 86399 seconds, 1969-12-31 23:59:59.
    if (ofDay < 0) {
        ofDay += kSecondsPerDay;
        --days;
    }
    CivilFromDays(days, at);
    at.hour = static_cast<int>(ofDay / 3600);
    at.minute = static_cast<int>(ofDay / 60 % 60);
    at.second = static_cast<int>(ofDay % 60);
    return at;
}

// Pads but never cuts: 7 at width 2 gives "07", and a longer value is written whole, so Set can
// also log a time that is out of range.
void AppendPadded(std::string& out, int value, size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The number of `width` digits at `at`, or nothing when any of them is not a digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
    // Indexes without a bounds check: the caller makes sure that `at + width` lies within the
    // text.
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<LocalDateTime> LocalClock::s_fixed = LocalClock::kDefault;

// A local static is built on first use, so a source can be installed whatever the order in which
// globals are initialized.
LocalClock::Source& LocalClock::CurrentSource() {
    static Source source;
    return source;
}

LocalDateTime LocalClock::Now() {
    if (s_fixed) return *s_fixed;
    const Source& source = CurrentSource();
    if (!source) return kDefault;
    // A platform whose local time cannot be had hands back nonsense rather
    // than stopping the game; a day rule then sees the default day.
    const LocalDateTime at = source();
    return IsValid(at) ? at : kDefault;
}

void LocalClock::Set(const LocalDateTime& at) {
    if (!IsValid(at)) {
        Log::Warn("local clock: not a date and time on the calendar, clock left as it was: " + ToText(at));
        return;
    }
    s_fixed = at;
}

void LocalClock::Advance(long long seconds) {
    static const long long first = SecondsSinceEpoch({kFirstYear, 1, 1, 0, 0, 0});
    static const long long last = SecondsSinceEpoch({kLastYear, 12, 31, 23, 59, 59});
    // Clamped before adding, so that no count of seconds overflows the sum.
    const long long span = last - first;
    // The sum lies at most one span outside the years allowed, and the second clamp brings it back
    // to the first or last second.
    const long long moved = SecondsSinceEpoch(Now()) + std::clamp(seconds, -span, span);
    s_fixed = FromSecondsSinceEpoch(std::clamp(moved, first, last));
}

void LocalClock::UseSystem() { s_fixed.reset(); }

bool LocalClock::IsFixed() { return s_fixed.has_value(); }

LocalClock::Source LocalClock::SetSource(Source source) {
    // The old source is moved out before its place is overwritten. An empty one may be installed;
    // Now then gives kDefault.
    Source old = std::move(CurrentSource());
    CurrentSource() = std::move(source);
    return old;
}

std::string LocalClock::ToText(const LocalDateTime& at) {
    std::string out;
    out.reserve(19);
    AppendPadded(out, at.year, 4);
    out += '-';
    AppendPadded(out, at.month, 2);
    out += '-';
    AppendPadded(out, at.day, 2);
    out += ' ';
    AppendPadded(out, at.hour, 2);
    out += ':';
    AppendPadded(out, at.minute, 2);
    out += ':';
    AppendPadded(out, at.second, 2);
    return out;
}

std::optional<LocalDateTime> LocalClock::FromText(std::string_view text) {
    // "YYYY-MM-DD HH:MM:SS": the separators where they belong, digits everywhere else.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // The length test above has to come first, as it keeps these reads inside the text.
    const std::optional<int> fields[] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                                         Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    for (const std::optional<int>& f : fields)
        if (!f) return std::nullopt;
    const LocalDateTime at{*fields[0], *fields[1], *fields[2], *fields[3], *fields[4], *fields[5]};
    // A text can have the right shape and still name no real day, such as February 30th.
    if (!IsValid(at)) return std::nullopt;
    return at;
}

int LocalClock::DaysInMonth(int year, int month) {
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

// The month has no test of its own: outside 1 to 12 its length is 0, and no day is both at least 1
// and at most 0.
bool LocalClock::IsValid(const LocalDateTime& at) {
    return at.year >= kFirstYear && at.year <= kLastYear && at.day >= 1 && at.day <= DaysInMonth(at.year, at.month) &&
           at.hour >= 0 && at.hour <= 23 && at.minute >= 0 && at.minute <= 59 && at.second >= 0 && at.second <= 59;
}

bool LocalClock::SameDay(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

void LocalClock::ResetStatics() { s_fixed = kDefault; }

HS_RESETS_WITH_SESSION(LocalClock)

}  // namespace hs
