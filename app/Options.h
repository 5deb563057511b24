#pragma once
// The command line: the Options a run is started with, and the one table of
// options that ParseOptions reads the line by, UsageText prints as --help and
// the README lists (a test holds the two together). main() parses; RunGame
// reads the Options.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/LocalClock.h"

namespace hs {

struct Options {
    bool headless = false;
    std::optional<long long> frames;   // stop after this many frames
    std::optional<uint64_t> seed;      // none: headless runs use 1, the window a fresh seed
    bool play = false;                 // press start and let the autopilot steer
    std::optional<long long> matches;  // --play plays this many whole matches; none: up to the first revival offer
    std::string screenshot;            // render the last frame to this PNG, offscreen
    int width = 540;
    int height = 960;
    int opponents = 20;                // benchmarks and stress runs only
    std::string screens;               // render the screen tour into this folder
    bool shapes = false;               // --screens also pictures every screen at the tour's odd window shapes
    bool languages = false;            // --screens also pictures five screens in each of the eight languages
    std::string profile;               // folder of the saved profile; empty: the per-user folder
    std::string assets;                // folder of the text assets; empty: looked for (see AssetFolder.h)
    std::vector<std::string> settings; // --set key=value overrides of settings.json
    std::optional<LocalDateTime> date; // the local clock stands at this time; none: see RunGame
    std::optional<long long> events;   // print this many of the profile's last events and exit
    bool verbose = false;              // every log line on the terminal, not only warnings and errors
    bool help = false;
};

// What an option's value is. The kind decides how the value is read and
// checked; the help and the README name it.
enum class OptionKind {
    Flag,      // no value
    Integer,   // a whole number from min to max
    Unsigned,  // any whole number that fits 64 bits without a sign
    Text,
    File,
    Folder,
    DateTime,  // a local date and time, "YYYY-MM-DD HH:MM:SS" (LocalClock::FromText)
    OptionalInteger,  // a whole number from min to max, or none given: the default
};

// One option of the command line. `field` is where the value lands in
// Options; a Flag sets its bool, a text option given twice keeps the last
// one, except into a list, which collects them all.
struct OptionEntry {
    using Field = std::variant<bool Options::*, int Options::*, std::optional<long long> Options::*,
                               std::optional<uint64_t> Options::*, std::string Options::*,
                               std::vector<std::string> Options::*, std::optional<LocalDateTime> Options::*>;
    std::string_view name;          // "--frames"
    std::string_view alias;         // a second spelling ("-h"), or empty
    OptionKind kind = OptionKind::Flag;
    std::string_view value;         // the value's placeholder in the help ("N", "DIR")
    std::string_view needs;         // what is missing when the value is: "a number of frames"
    long long min = 0;              // Integer only
    std::optional<long long> max;   // Integer only; none: no upper end
    bool mayBeEmpty = true;         // text kinds: false rejects an empty value
    std::string_view defaultValue;  // as the help shows it; empty: an int field's value in Options{}, else none
    std::string_view help;
    Field field;
};

// Every option, in the order --help lists them.
std::span<const OptionEntry> OptionTable();

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The --help text: the options, then the settings --set takes.
std::string UsageText();

}  // namespace hs
