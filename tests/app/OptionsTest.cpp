/*
 * Feeds command lines to ParseOptions and compares the filled options or the exact error text with
 * what is expected. Further tests walk the option and setting tables themselves, so an entry added
 * there is checked without a new case: each option must change a field of Options, and each option
 * and setting must have its row in the help. HelpRow cuts such a row out of the usage text for
 * these checks. No session is needed, as it all works on strings and plain values.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "platform/core/LocalClock.h"

namespace hs {
namespace {

// Lines the parser takes, with what they leave in the options.
TEST(OptionsTest, AcceptedLinesFillTheirFields) {
    // Many numbers sit on the ends of their ranges: 1000 matches, 0 frames, width 64, height 8192,
    // 5000 opponents and the largest 64-bit seed. An empty --screens is accepted, 2024-02-29 is a
    // real leap day, and -h is the short form of the help option.
    ParseResult r = ParseOptions({"--headless", "--play", "--matches", "1000", "--frames", "0", "--seed",
                                  "18446744073709551615", "--width", "64", "--height", "8192", "--opponents", "5000",
                                  "--screenshot", "a.png", "--screens", "", "--profile", "p", "--assets", "a", "--set",
                                  "language=1", "--set", "adStrategy=2", "--date", "2024-02-29 23:59:59", "-h"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.play);
    EXPECT_EQ(o.matches, 1000);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.width, 64);
    EXPECT_EQ(o.height, 8192);
    EXPECT_EQ(o.opponents, 5000);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.screens, "");
    EXPECT_EQ(o.profile, "p");
    EXPECT_EQ(o.assets, "a");
    // --set may be repeated; its values are gathered in the order given.
    EXPECT_EQ(o.settings, (std::vector<std::string>{"language=1", "adStrategy=2"}));
    EXPECT_EQ(o.date, (LocalDateTime{2024, 2, 29, 23, 59, 59}));
    EXPECT_TRUE(o.help);

    // With no arguments the optional fields stay unset. An unset frames is not the same as
    // --frames 0, which is a value of its own.
    Options defaults = ParseOptions({}).options;
    EXPECT_FALSE(defaults.frames || defaults.seed || defaults.matches || defaults.date || defaults.help);
    EXPECT_EQ(defaults.width, 540);
    EXPECT_EQ(defaults.height, 960);
    EXPECT_EQ(defaults.opponents, 20);
}

TEST(OptionsTest, RejectedLinesSayWhy) {
    struct Case { std::vector<std::string> args; std::string error; };
    // The range cases lie one step outside, as 63 and 8193 do for the limits 64 and 8192. The seed
    // 18446744073709551616 is one more than 64 bits hold, and 2026 has no 29th of February.
    // Trailing spaces, single-digit months and hour 24 are refused too, and an option at the end
    // of the line without its value has a message of its own.
    const Case cases[] = {
        {{"--width", "63"}, "--width needs a whole number from 64 to 8192, not '63'"},
        {{"--height", "8193"}, "--height needs a whole number from 64 to 8192, not '8193'"},
        {{"--opponents", "5001"}, "--opponents needs a whole number from 0 to 5000, not '5001'"},
        {{"--opponents", "-1"}, "--opponents needs a whole number from 0 to 5000, not '-1'"},
        {{"--matches", "0"}, "--matches needs a whole number from 1 to 1000, not '0'"},
        {{"--matches", "1001"}, "--matches needs a whole number from 1 to 1000, not '1001'"},
        {{"--frames", "-1"}, "--frames needs a whole number from 0 to 100000000, not '-1'"},
        {{"--frames", "x"}, "--frames needs a whole number from 0 to 100000000, not 'x'"},
        {{"--frames", "10 "}, "--frames needs a whole number from 0 to 100000000, not '10 '"},
        {{"--frames", "99999999999999"}, "--frames needs a whole number from 0 to 100000000, not '99999999999999'"},
        {{"--frames", "100000001"}, "--frames needs a whole number from 0 to 100000000, not '100000001'"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number of 0 or more, not '18446744073709551616'"},
        {{"--seed", "-1"}, "--seed needs a whole number of 0 or more, not '-1'"},
        {{"--profile", ""}, "--profile needs a folder"},
        {{"--assets", ""}, "--assets needs a folder"},
        {{"--date", "2026-02-29 10:00:00"},
         "--date needs a date and time of the calendar as YYYY-MM-DD HH:MM:SS, not '2026-02-29 10:00:00'"},
        {{"--date", "2026-1-05 10:00:00"},
         "--date needs a date and time of the calendar as YYYY-MM-DD HH:MM:SS, not '2026-1-05 10:00:00'"},
        {{"--date", "2026-01-05 24:00:00"},
         "--date needs a date and time of the calendar as YYYY-MM-DD HH:MM:SS, not '2026-01-05 24:00:00'"},
        {{"--date", "2026-01-05"}, "--date needs a date and time of the calendar as YYYY-MM-DD HH:MM:SS, not '2026-01-05'"},
        {{"--date", ""}, "--date needs a date and time of the calendar as YYYY-MM-DD HH:MM:SS, not ''"},
        {{"--headless", "--date"}, "--date needs a date and time"},
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--headless", "--set"}, "--set needs key=value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"headless"}, "unknown option 'headless'"},
    };
    // The full text is compared, so rewording a message or moving a limit means changing the case
    // here.
    for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
}

// A table entry whose kind does not fit its field would be read and dropped.
TEST(OptionsTest, EveryOptionOfTheTableLandsInOptions) {
    const Options defaults;
    for (const OptionEntry& e : OptionTable()) {
        std::vector<std::string> args{std::string(e.name)};
        // An integer option gets its smallest allowed value, which therefore has to differ from
        // its default: --width gets 64 against 540, --opponents 0 against 20. The kinds that are
        // neither integer, date nor flag get the text 5.
        if (e.kind == OptionKind::Integer) args.push_back(std::to_string(e.min));
        else if (e.kind == OptionKind::DateTime) args.push_back("2026-01-01 12:00:00");
        else if (e.kind != OptionKind::Flag) args.push_back("5");
        ParseResult r = ParseOptions(args);
        ASSERT_EQ(r.error, "") << e.name;
        const Options& o = r.options;
        // This lists the fields by hand. A new option whose field is not added here fails the test
        // even when it is parsed correctly.
        const bool changed = o.headless != defaults.headless || o.frames != defaults.frames || o.seed != defaults.seed ||
                             o.play != defaults.play || o.matches != defaults.matches ||
                             o.screenshot != defaults.screenshot ||
                             o.width != defaults.width || o.height != defaults.height ||
                             o.opponents != defaults.opponents || o.screens != defaults.screens ||
                             o.shapes != defaults.shapes || o.languages != defaults.languages ||
                             o.profile != defaults.profile || o.assets != defaults.assets ||
                             o.settings != defaults.settings || o.date != defaults.date ||
                             o.events != defaults.events ||
                             o.verbose != defaults.verbose ||
                             o.help != defaults.help;
        EXPECT_TRUE(changed) << e.name;
    }
}

// The help's row of `name`: its first line and the indented lines after it.
std::string HelpRow(const std::string& help, const std::string& name) {
    // A row starts on a new line with two spaces, so the character after the name is at + 3 + its
    // length. It must be a space, a comma or a line end; otherwise the name is only the beginning
    // of a longer one, as --screens is of --screenshot, and the search goes on.
    size_t at = help.find("\n  " + name);
    while (at != std::string::npos && std::string(" ,\n").find(help[at + 3 + name.size()]) == std::string::npos)
        at = help.find("\n  " + name, at + 1);
    if (at == std::string::npos) return {};
    // The row ends at the first newline that is not followed by four spaces; lines indented that
    // far still belong to it.
    size_t end = help.find('\n', at + 1);
    while (end != std::string::npos && help.compare(end, 5, "\n    ") == 0) end = help.find('\n', end + 1);
    // Leaves out the newline on either side: with at 10 and end 50 it takes the 39 characters from
    // 11 to 49.
    return help.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

TEST(OptionsTest, TheHelpListsEveryOptionAndSetting) {
    const std::string help = UsageText();
    for (const OptionEntry& e : OptionTable()) EXPECT_NE(HelpRow(help, std::string(e.name)), "") << e.name;
    for (const SettingEntry& s : SettingTable()) {
        const std::string row = HelpRow(help, std::string(s.name));
        ASSERT_NE(row, "") << s.name;
        // Checked both ways: a setting without effect must say so in the help, and one that has an
        // effect must not.
        EXPECT_EQ(row.find("no effect yet") != std::string::npos, !s.noEffectYet.empty()) << row;
    }
    // The default day the help names is the clock's.
    EXPECT_NE(HelpRow(help, "--date").find(LocalClock::ToText(LocalClock::kDefault)), std::string::npos)
        << HelpRow(help, "--date");
    size_t longest = 0;
    // Walks the text line by line: a newline found at 12 gives a first line of 12 and the next
    // start at 13. It counts on the help ending with a newline, because only then does each search
    // find one.
    for (size_t start = 0, end; start < help.size(); start = end + 1) {
        end = help.find('\n', start);
        longest = std::max(longest, end - start);
    }
    // The length is counted in bytes, so a character outside ASCII counts more than once.
    EXPECT_LE(longest, 80u);
}

}  // namespace
}  // namespace hs
