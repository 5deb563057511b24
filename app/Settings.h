#pragma once
// The settings the build leaves open, read from settings.json in the profile
// folder and overridable on the command line with --set key=value. The
// defaults keep the game fully playable offline. RunGame loads them before
// the session starts and hands the ones in effect to the game.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hs {

struct Settings {
    std::string socialPage = "https://example.com/hornsnake/community";  // the menu's social button
    std::string advertServer;              // base address of the house advert; empty: none
    std::string leaderboardId = "hornsnake.classic";
    int adStrategy = 1;                    // the strategy value the store kit reports
    // The desktop store kit of the window.
    int videoSeconds = 5;                  // a rewarded video's length
    std::string videoFill = "always";      // always, never, random: whether a video has an advert
    int interstitialInterval = 60;         // seconds at least between two interstitials shown
    std::string moreGamesPage = "https://example.com/hornsnake/more-games";
    // The language number as text, as the platform reports it; absent: the
    // system's language in the window, Chinese in headless runs.
    std::optional<std::string> language;

    // Reads `folder`/settings.json when it exists. A bad file or value is
    // reported in the log and leaves the defaults.
    // The file is read up to a size cap; a folder, an unreadable or too big
    // file is reported and gives the defaults.
    static Settings Load(const std::string& folder);
    // Reads the text of a settings file; `origin` names it in the log. Bad
    // values keep their defaults, unknown keys are reported in one line,
    // nesting past a few levels is refused before it is parsed.
    static Settings Parse(std::string_view text, std::string_view origin);
    // Applies "key=value" overrides; returns an error text for a bad one.
    std::string Override(const std::vector<std::string>& assignments);
};

enum class SettingKind { Text, Integer };

// One setting: its key in settings.json and for --set, where its value lands
// in Settings and what it accepts. Load, Override, --help and the README's
// table all go by the one table of these (SettingTable).
struct SettingEntry {
    using Field = std::variant<std::string Settings::*, int Settings::*, std::optional<std::string> Settings::*>;
    // A setting's own reading of its value, for a setting whose values are
    // more than a kind and a range: stores the value and says whether it
    // took it.
    using Rule = bool (*)(Settings& settings, const std::string& value);

    std::string_view name;
    SettingKind kind = SettingKind::Text;
    int min = 0;                   // Integer without a rule: the accepted range
    int max = 0;
    Rule rule = nullptr;           // set: decides alone what is accepted
    std::string_view accepts;      // with a rule: what it accepts, for the help
    std::string_view help;
    std::string_view noEffectYet;  // not empty: the game does not use the value yet, and why
    Field field;

    // Stores `value` in `settings`; false when the setting does not accept it.
    bool Assign(Settings& settings, const std::string& value) const;
    // The value as --set would spell it.
    std::string Show(const Settings& settings) const;
    // What the setting accepts, for the help: "text", "-1000 to 1000".
    std::string ValueText() const;
};

// Every setting, in the order --help lists them.
std::span<const SettingEntry> SettingTable();

}  // namespace hs
