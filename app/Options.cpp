/*
 * Reads the command line into an Options value and prints the help, both driven by one table of
 * entries. Each entry names an option, its kind, its limits and the Options member it fills, so
 * parsing and help cannot disagree about them. ParseOptions looks up each word with Find, sets
 * flags itself and passes other values to Store, which checks and writes them. UsageText walks the
 * same table, then the settings table, and lays out each row with AppendRow. Errors travel back as
 * text, where an empty string means success.
 */
#include "app/Options.h"

#include <array>
#include <charconv>

#include "app/Settings.h"

namespace hs {

namespace {

using K = OptionKind;

// g++ 12 counts a member left to its default in a designated initializer as
// missing; the entries name only what they set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::array kOptions = {
    OptionEntry{.name = "--headless",
                .help = "run without window or audio (1/60 s a frame) and print the arena as one line of "
                        "JSON when the frames are done",
                .field = &Options::headless},
    OptionEntry{.name = "--frames", .kind = K::Integer, .value = "N", .needs = "a number of frames", .min = 0,
                .max = 100'000'000, .defaultValue = "600 headless, endless in the window",
                .help = "stop after N frames; the most, 100 000 000, is about 19 days of game time at 60 frames a second",
                .field = &Options::frames},
    OptionEntry{.name = "--seed", .kind = K::Unsigned, .value = "S", .needs = "a number",
                .defaultValue = "1 headless, a fresh one in the window",
                .help = "seed of the game's random numbers",
                .field = &Options::seed},
    OptionEntry{.name = "--date", .kind = K::DateTime, .value = "\"YYYY-MM-DD HH:MM:SS\"",
                .needs = "a date and time", .defaultValue = "2026-01-01 12:00:00 headless, the local time in the window",
                .help = "the local date and time the day's rules count by (videos a day), standing still for "
                        "the whole run",
                .field = &Options::date},
    OptionEntry{.name = "--play",
                .help = "press the start button on the first frame and let an autopilot steer the snake "
                        "with the movement stick",
                .field = &Options::play},
    OptionEntry{.name = "--events", .kind = K::OptionalInteger, .value = "[N]", .needs = "a number of events",
                .min = 1, .max = 100000, .defaultValue = "20",
                .help = "print the last N analytics events of the profile (events.jsonl in the profile folder) "
                        "and exit",
                .field = &Options::events},
    OptionEntry{.name = "--matches", .kind = K::Integer, .value = "N", .needs = "a number of matches", .min = 1,
                .max = 1000, .defaultValue = "none, --play then stops at the first revival offer",
                .help = "with --play, play N whole matches through their buttons: take the revival in every "
                        "second match, decline it in the others, take the plain experience, close the "
                        "pop-ups, start the next one; headless, the run ends when the last one is over "
                        "(at most an hour of game time a match without --frames)",
                .field = &Options::matches},
    OptionEntry{.name = "--screenshot", .kind = K::File, .value = "FILE", .needs = "a file name",
                .mayBeEmpty = false, .help = "after the frames, draw the frame offscreen into FILE (PNG); needs no display",
                .field = &Options::screenshot},
    OptionEntry{.name = "--screens", .kind = K::Folder, .value = "DIR", .needs = "a folder",
                .help = "render the launch overlay, menu, HUD, revival offer, statistics and level-up "
                        "screens into PNG files in DIR; needs no display",
                .field = &Options::screens},
    OptionEntry{.name = "--shapes",
                .help = "with --screens, also render every screen at 960x540, 540x960, 1080x2400 and 320x480 "
                        "into DIR/shapes/WxH/",
                .field = &Options::shapes},
    OptionEntry{.name = "--languages",
                .help = "with --screens, also render the menu, HUD, statistics, skin panel and booster pop-up in "
                        "each of the eight languages into DIR/<language>/",
                .field = &Options::languages},
    OptionEntry{.name = "--set", .kind = K::Text, .value = "KEY=VALUE", .needs = "key=value",
                .help = "override a setting of settings.json in the profile folder (the settings are "
                        "listed below); may be given more than once",
                .field = &Options::settings},
    OptionEntry{.name = "--width", .kind = K::Integer, .value = "W", .needs = "a size in pixels", .min = 64,
                .max = 8192, .help = "width of the window or screenshot in pixels",
                .field = &Options::width},
    OptionEntry{.name = "--height", .kind = K::Integer, .value = "H", .needs = "a size in pixels", .min = 64,
                .max = 8192, .help = "height of the window or screenshot in pixels",
                .field = &Options::height},
    OptionEntry{.name = "--opponents", .kind = K::Integer, .value = "N", .needs = "a number", .min = 0,
                .max = 5000, .help = "number of computer snakes, for stress runs",
                .field = &Options::opponents},
    OptionEntry{.name = "--profile", .kind = K::Folder, .value = "DIR", .needs = "a folder", .mayBeEmpty = false,
                .help = "keep the saved profile (profile.db) in DIR; without it the window uses the "
                        "per-user data folder and headless runs a fresh profile in memory",
                .field = &Options::profile},
    OptionEntry{.name = "--assets", .kind = K::Folder, .value = "DIR", .needs = "a folder", .mayBeEmpty = false,
                .help = "read the game's assets from DIR; without it the game looks in the assets folder "
                        "next to the executable, then in the source tree",
                .field = &Options::assets},
    OptionEntry{.name = "--verbose",
                .help = "show every log line on the terminal, the developer's notes too; without it the "
                        "terminal shows warnings and errors only, and every line goes to hornsnake.log in "
                        "the profile folder",
                .field = &Options::verbose},
    OptionEntry{.name = "--help", .alias = "-h", .help = "show this text", .field = &Options::help},
};
#pragma GCC diagnostic pop

// The whole text must be the number: "12x" fails because reading stops at the x, and empty text, a
// leading space or a plus sign fails too. A minus sign is refused for unsigned types, and a value
// too large for T is an error, not a wrapped number.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Words the accepted values for an error message, from the same limits that Store checks. Text,
// file and folder options do not use it; their errors come from the entry's needs text.
std::string RangeText(const OptionEntry& e) {
    if (e.kind == K::Unsigned) return "a whole number of 0 or more";
    if (e.kind == K::DateTime) return "a date and time of the calendar as YYYY-MM-DD HH:MM:SS";
    if (!e.max) return "a whole number of " + std::to_string(e.min) + " or more";
    return "a whole number from " + std::to_string(e.min) + " to " + std::to_string(*e.max);
}

// Reads `value` into the entry's field; an error text when the entry does not accept it.
std::string Store(const OptionEntry& e, const std::string& value, Options& o) {
    // For example, --matches 0 gives "--matches needs a whole number from 1 to 1000, not '0'".
    const std::string bad = std::string(e.name) + " needs " + RangeText(e) + ", not '" + value + "'";
    switch (e.kind) {
    // Flags take no value and are set in ParseOptions, so there is nothing to store.
    case K::Flag:
        break;
    case K::Integer:
    case K::OptionalInteger: {
        long long n = 0;
        // The number is read as long long and checked against the limits before it is narrowed.
        // Each integer entry in the table has a maximum that fits an int, so the cast below keeps
        // the value; a new entry needs one as well.
        if (!ParseNumber(value, n) || n < e.min || (e.max && n > *e.max)) return bad;
        // The field is a variant of member pointers and get_if gives null for the types it does
        // not hold, so just the matching line writes. A member of a type not listed under its kind
        // would be left unset without an error.
        if (auto f = std::get_if<int Options::*>(&e.field)) o.*(*f) = static_cast<int>(n);
        if (auto f = std::get_if<std::optional<long long> Options::*>(&e.field)) o.*(*f) = n;
        break;
    }
    case K::Unsigned: {
        uint64_t n = 0;
        if (!ParseNumber(value, n)) return bad;
        if (auto f = std::get_if<std::optional<uint64_t> Options::*>(&e.field)) o.*(*f) = n;
        break;
    }
    case K::DateTime: {
        const std::optional<LocalDateTime> at = LocalClock::FromText(value);
        if (!at) return bad;
        if (auto f = std::get_if<std::optional<LocalDateTime> Options::*>(&e.field)) o.*(*f) = at;
        break;
    }
    case K::Text:
    case K::File:
    case K::Folder:
        // Entries marked as not allowing an empty value refuse one here: --profile "" gives
        // "--profile needs a folder".
        if (!e.mayBeEmpty && value.empty()) return std::string(e.name) + " needs " + std::string(e.needs);
        // A repeated option of this type overwrites the earlier value, so the last one wins.
        if (auto f = std::get_if<std::string Options::*>(&e.field)) o.*(*f) = value;
        // A list member collects every use in the order given, which is how --set can be repeated.
        // The KEY=VALUE text is kept whole; nothing here splits it or checks the key.
        if (auto f = std::get_if<std::vector<std::string> Options::*>(&e.field)) (o.*(*f)).push_back(value);
        break;
    }
    return {};
}

// Matches the whole word, so "--frames=10" is not found; the value has to be a separate word. The
// result points into the constant table and stays valid, and null means an unknown option.
const OptionEntry* Find(const std::string& spelled) {
    for (const OptionEntry& e : kOptions)
        if (spelled == e.name || (!e.alias.empty() && spelled == e.alias)) return &e;
    return nullptr;
}

// The range and the default of an option, as its help line ends.
std::string Details(const OptionEntry& e, const Options& defaults) {
    std::string range;
    // Only these two kinds show a range. --events takes an optional number and so shows just
    // "default: 20".
    if (e.kind == K::Integer && e.max) range = std::to_string(e.min) + " to " + std::to_string(*e.max);
    else if (e.kind == K::Integer || e.kind == K::Unsigned) range = std::to_string(e.min) + " or more";
    std::string shown(e.defaultValue);
    // An int option without its own default text shows the value a fresh Options holds, so the
    // help follows a change of that default.
    if (auto f = std::get_if<int Options::*>(&e.field); f && shown.empty()) shown = std::to_string(defaults.*(*f));
    if (shown.empty()) return range;
    // Gives, for example, "1 to 1000; default: " and the default's text for --matches. A flag has
    // neither part and returns empty text.
    return range.empty() ? "default: " + shown : range + "; default: " + shown;
}

// The help's two columns: the left one padded to kHelpColumn, the right one
// wrapped at word ends to fit kHelpWidth (a left part too long for its
// column puts the text on the next line).
constexpr size_t kHelpColumn = 23;
// The text column therefore has 79 - 23 = 56 characters a line.
constexpr size_t kHelpWidth = 79;

void AppendRow(std::string& out, const std::string& left, const std::string& text) {
    std::string line = "  " + left;
    // One space must remain between the columns, so the left part may have at most 20 characters
    // after its indent of two. The --date row has 28, which makes 30 with the indent, and its help
    // starts on the next line.
    if (line.size() + 1 > kHelpColumn) {
        out += line + "\n";
        line.clear();
    }
    auto pad = [&] { line.resize(kHelpColumn, ' '); };
    pad();
    // Remembers where the text column begins; a line longer than this already holds a word.
    size_t lineStart = line.size();
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        // The extra 1 is the space before the word. The first test keeps a word on an empty line
        // even if it is too wide, so an overlong word sticks out and no blank line is written
        // before it.
        if (line.size() > lineStart && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n";
            line.clear();
            pad();
        }
        if (line.size() > lineStart) line += ' ';
        line += word;
        i = end + 1;
    }
    out += line + "\n";
}

}  // namespace

// The span refers to the constant table itself, not a copy, and stays usable for the whole run.
std::span<const OptionEntry> OptionTable() { return kOptions; }

std::string UsageText() {
    std::string out = "Usage: hornsnake [options]\n\n";
    // A default-built Options supplies the defaults that the table does not spell out.
    const Options defaults;
    for (const OptionEntry& e : kOptions) {
        std::string left(e.name);
        if (!e.value.empty()) left += " " + std::string(e.value);
        if (!e.alias.empty()) left += ", " + std::string(e.alias);
        std::string text(e.help);
        // Options without a range or default, such as the flags, get no brackets.
        if (std::string details = Details(e, defaults); !details.empty()) text += " (" + details + ")";
        AppendRow(out, left, text);
    }
    out += "\nSettings, for --set KEY=VALUE or as keys of settings.json in the profile folder:\n\n";
    const Settings settingDefaults;
    for (const SettingEntry& s : SettingTable()) {
        std::string text(s.help);
        std::string shown = s.Show(settingDefaults);
        // The bracket opened here is closed after the optional note below. A setting whose default
        // prints as nothing is shown as "empty".
        text += " (" + s.ValueText() + "; default: " + (shown.empty() ? "empty" : shown);
        if (!s.noEffectYet.empty()) text += "; no effect yet: " + std::string(s.noEffectYet);
        text += ")";
        AppendRow(out, std::string(s.name), text);
    }
    return out;
}

// Reads the words from left to right and stops at the first error. The options set before it
// remain in the result, so callers must look at the error before using them.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionEntry* e = Find(a);
        if (!e) {
            r.error = "unknown option '" + a + "'";
            return r;
        }
        if (e->kind == K::Flag) {
            if (auto f = std::get_if<bool Options::*>(&e->field)) r.options.*(*f) = true;
            continue;
        }
        if (e->kind == K::OptionalInteger) {
            // The number may be left out; the next word is the number only when it is one.
            long long n = 0;
            // "--events 5" takes the 5, while "--events --play" leaves --play to be read as an
            // option and uses 20. "--events 0" does count as given, and Store then refuses it for
            // being below 1.
            const bool given = i + 1 < args.size() && ParseNumber(args[i + 1], n);
            // The default goes through Store like typed text, so an entry of this kind needs a
            // defaultValue that is a plain number within its limits.
            r.error = Store(*e, given ? args[++i] : std::string(e->defaultValue), r.options);
            if (!r.error.empty()) return r;
            continue;
        }
        // Reached only by kinds that must have a value, when the option is the last word.
        if (i + 1 >= args.size()) {
            r.error = a + " needs " + std::string(e->needs);
            return r;
        }
        // The next word is taken as the value even if it looks like an option: "--profile --play"
        // names a folder "--play", and "--frames --play" fails as a bad number. The increment
        // keeps the loop from reading the value again as an option.
        r.error = Store(*e, args[++i], r.options);
        if (!r.error.empty()) return r;
    }
    return r;
}

}  // namespace hs
