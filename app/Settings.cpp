/*
 * Turns a JSON settings file and key=value assignments into Settings values, both by way of the
 * one table kSettings. Load finds and bounds the file and hands its text to Parse, which starts
 * from the defaults and overlays the keys it accepts; Override changes an existing object in
 * place. Both look keys up with Find and write through SettingEntry::Assign, so a value meets the
 * same checks from either source. They differ on bad input: the file path logs a warning and
 * carries on, while Override stops and returns an error text. Load builds a fresh object, so
 * assignments win over the file only when applied to its result.
 */
#include "app/Settings.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonDocument.h"
#include "platform/core/Log.h"

namespace hs {

namespace {

// Takes the text only if the whole of it is a number in range: "12x" stops short of the end, and
// an empty text, a leading space or a plus sign fails in from_chars, as does a number too large
// for int. `out` is written last, so a refused text leaves the setting as it was. With 1 to 60,
// "60" is stored and "61" is not.
bool ParseInt(const std::string& text, int& out, int lo, int hi) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// The language: any text is taken and handed to the game as the platform's
// language number would be; the game reads "0" to "7" as its languages and
// anything else as English.
bool AcceptLanguage(Settings& s, const std::string& value) {
    s.language = value;
    return true;
}

// The match is exact, so "Always" is refused, and the field is untouched unless one of the three
// words is given.
bool AcceptVideoFill(Settings& s, const std::string& value) {
    if (value != "always" && value != "never" && value != "random") return false;
    s.videoFill = value;
    return true;
}

using K = SettingKind;

// g++ 12 counts a member left to its default in a designated initializer as
// missing; the entries name only what they set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::array kSettings = {
    SettingEntry{.name = "socialPage",
                 .help = "the page the menu's social button opens in the browser",
                 .field = &Settings::socialPage},
    SettingEntry{.name = "advertServer",
                 .help = "base address of the house-advert server (http or https); empty: no house advert",
                 .field = &Settings::advertServer},
    SettingEntry{.name = "leaderboardId",
                 .help = "the platform leaderboard's identifier, kept by the game services; no platform "
                         "service is connected, so the best score stays on the device",
                 .field = &Settings::leaderboardId},
    SettingEntry{.name = "adStrategy", .kind = K::Integer, .min = -1000, .max = 1000,
                 .help = "the store kit's advertising strategy: 0 no videos, no revival and no interstitials; "
                         "1 interstitials at fixed points; 2 and 3 also after a declined double experience "
                         "(10 s and 5 s apart); 4 also every 30 s; any other value no videos or revival",
                 .field = &Settings::adStrategy},
    SettingEntry{.name = "videoSeconds", .kind = K::Integer, .min = 1, .max = 60,
                 .help = "seconds a rewarded video of the window's store kit plays before its reward can be claimed",
                 .field = &Settings::videoSeconds},
    SettingEntry{.name = "videoFill", .rule = AcceptVideoFill, .accepts = "always, never or random",
                 .help = "whether the window's store kit has a video to show: always, never (the game says no "
                         "video is there), or random (about half the time)",
                 .field = &Settings::videoFill},
    SettingEntry{.name = "interstitialInterval", .kind = K::Integer, .min = 0, .max = 3600,
                 .help = "seconds at least between two interstitials the window's store kit shows",
                 .field = &Settings::interstitialInterval},
    SettingEntry{.name = "moreGamesPage",
                 .help = "the page the store kit's more-games request opens in the browser (http or https only)",
                 .field = &Settings::moreGamesPage},
    SettingEntry{.name = "language", .kind = K::Integer, .rule = AcceptLanguage, .accepts = "any text",
                 .help = "0 Chinese, 1 English, 2 Russian, 3 French, 4 German, 5 Arabic, 6 Indonesian, "
                         "7 Spanish; any other text is English; absent: the system's language in the window, "
                         "Chinese in headless runs",
                 .field = &Settings::language},
};
#pragma GCC diagnostic pop

// Compares names exactly, case included. The pointer leads into the constant table and stays valid
// for the whole run; null means an unknown key.
const SettingEntry* Find(const std::string& name) {
    for (const SettingEntry& e : kSettings)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

std::span<const SettingEntry> SettingTable() { return kSettings; }

// A rule replaces the checks below: language has kind Integer, yet its rule takes any text and the
// bounds are never looked at. Without a rule the type of the field decides, not `kind`, and a
// field that is neither a string nor an int is refused.
bool SettingEntry::Assign(Settings& s, const std::string& value) const {
    if (rule) return rule(s, value);
    if (auto f = std::get_if<std::string Settings::*>(&field)) {
        s.*(*f) = value;
        return true;
    }
    if (auto f = std::get_if<int Settings::*>(&field)) return ParseInt(value, s.*(*f), min, max);
    return false;
}

// An optional text that is not set shows as "absent", which can't be told from one set to that
// very word; this is for messages, not for reading back.
std::string SettingEntry::Show(const Settings& s) const {
    if (auto f = std::get_if<std::string Settings::*>(&field)) return s.*(*f);
    if (auto f = std::get_if<int Settings::*>(&field)) return std::to_string(s.*(*f));
    if (auto f = std::get_if<std::optional<std::string> Settings::*>(&field)) return (s.*(*f)).value_or("absent");
    return {};
}

// A rule's own wording comes first, because the entry's bounds say nothing about what the rule
// takes. A ranged entry such as adStrategy gives "-1000 to 1000".
std::string SettingEntry::ValueText() const {
    if (rule) return std::string(accepts);
    if (kind == K::Integer) return std::to_string(min) + " to " + std::to_string(max);
    return "text";
}

namespace {

// A settings file is a handful of short lines; anything past this is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;
// The file is a flat object of plain values; deeper nesting is refused before
// it can exhaust the stack of the parser or of a dump.
constexpr int kMaxSettingsDepth = 16;
// Unknown keys named in the one line that reports them.
constexpr size_t kUnknownNamesShown = 10;
// A value or key quoted in a log line is cut to this many bytes.
constexpr size_t kQuotedBytes = 60;

// Counts bytes, not characters: 60 bytes pass whole, while 61 become the first 60 and three dots.
std::string Quote(std::string text) {
    if (text.size() > kQuotedBytes) {
        text.resize(kQuotedBytes);
        text += "...";
    }
    return text;
}


}  // namespace

Settings Settings::Parse(std::string_view text, std::string_view origin) {
    Settings s;
    const std::string where(origin);
    if (JsonDocument::NestingDepth(text, kMaxSettingsDepth) > kMaxSettingsDepth) {
        Log::Warn("settings: " + where + " nests deeper than " + std::to_string(kMaxSettingsDepth) +
                   " levels; using the defaults");
        return s;
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // Valid JSON such as a list or a bare number is refused too, since only an object has keys to
    // look up.
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warn("settings: " + where + " is not a JSON object; using the defaults");
        return s;
    }
    std::vector<std::string> unknown;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const SettingEntry* e = Find(it.key());
        if (!e) {
            unknown.push_back(it.key());
            continue;
        }
        // A text setting takes only a JSON string; a number or object there
        // is a mistake, not a text.
        const bool textKind = e->kind == K::Text;
        bool taken = false;
        // The type test must come first: get<std::string> throws on a value that is not a string.
        if (textKind) taken = it->is_string() && e->Assign(s, it->get<std::string>());
        else if (it->is_number_integer()) taken = e->Assign(s, it->dump());
        else if (it->is_string()) taken = e->Assign(s, it->get<std::string>());
        // A failed Assign has changed nothing, so Show gives the value that stays in force.
        if (!taken)
            Log::Warn("settings: ignoring \"" + it.key() + "\" = " +
                       Quote(it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) + " in " + where +
                       " (it takes " + e->ValueText() + "); keeping " + Quote(e->Show(s)));
    }
    if (!unknown.empty()) {
        std::string names;
        // With 12 unknown keys, ten are quoted and the line ends in "and 2 more".
        for (size_t i = 0; i < unknown.size() && i < kUnknownNamesShown; ++i)
            names += (i ? ", \"" : "\"") + Quote(unknown[i]) + "\"";
        if (unknown.size() > kUnknownNamesShown)
            names += " and " + std::to_string(unknown.size() - kUnknownNamesShown) + " more";
        Log::Warn("settings: ignoring " + std::to_string(unknown.size()) + " unknown key" +
                   (unknown.size() == 1 ? "" : "s") + " in " + where + ": " + names);
    }
    return s;
}

Settings Settings::Load(const std::string& folder) {
    if (folder.empty()) return {};
    const std::string path = folder + "/settings.json";
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // The file is optional, so its absence gives the defaults without a word in the log.
    if (ec || !std::filesystem::exists(status)) return {};
    // Checked before opening, since a folder or a pipe can't be read as a file of known length.
    if (!std::filesystem::is_regular_file(status)) {
        Log::Warn("settings: " + path + " is not a file; using the defaults");
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxSettingsBytes) {
        Log::Warn("settings: " + path + " is " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(kMaxSettingsBytes) + " a settings file may have; using the defaults");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than the limit, so that a file which grew after the size check, or whose size
    // could not be had, still shows itself as too long: 65536 bytes read is allowed, 65537 is not.
    std::string text(kMaxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Tests bad() and not fail(), because any file shorter than the buffer ends the read with the
    // fail bit set.
    if (in.bad()) {
        Log::Warn("settings: cannot read " + path + "; using the defaults");
        return {};
    }
    // Cuts off the unread zero bytes, which the parser would reject as trailing garbage.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxSettingsBytes) {
        Log::Warn("settings: " + path + " is more than the " + std::to_string(kMaxSettingsBytes) +
                   " bytes a settings file may have; using the defaults");
        return {};
    }
    return Parse(text, path);
}

// Works through the list in order, so a later assignment to the same key wins. It stops at the
// first bad one, with those before it already applied; an empty result means all were taken.
std::string Settings::Override(const std::vector<std::string>& assignments) {
    for (const std::string& a : assignments) {
        // Splits at the first equals sign, so the value may hold more of them: "socialPage=a=b"
        // sets "a=b". Nothing after the sign is an empty value, which a text setting takes and an
        // integer refuses.
        size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0) return "--set needs key=value, not '" + a + "'";
        const SettingEntry* e = Find(a.substr(0, eq));
        if (!e || !e->Assign(*this, a.substr(eq + 1))) return "--set: unknown setting or bad value in '" + a + "'";
    }
    return {};
}

}  // namespace hs
