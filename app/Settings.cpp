#include "app/Settings.h"

#include <array>
#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace hs {

namespace {

bool ParseInt(const std::string& text, int& out, int lo, int hi) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// The language: the number of one of the eight languages of the game's
// translation rows (MyAdsManager's lan_ tables).
bool AcceptLanguage(Settings& s, const std::string& value) { return ParseInt(value, s.language, 0, 7); }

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
                 .help = "base address of the house-advert server; empty: no house advert",
                 .noEffectYet = "the house advert comes later",
                 .field = &Settings::advertServer},
    SettingEntry{.name = "leaderboardId",
                 .help = "the platform leaderboard's identifier",
                 .noEffectYet = "the platform leaderboard comes later",
                 .field = &Settings::leaderboardId},
    SettingEntry{.name = "adStrategy", .kind = K::Integer, .min = -1000, .max = 1000,
                 .help = "the strategy value the simulated store kit reports",
                 .noEffectYet = "the simulated store kit comes later",
                 .field = &Settings::adStrategy},
    SettingEntry{.name = "language", .kind = K::Integer, .rule = AcceptLanguage, .accepts = "0 to 7",
                 .help = "0 Chinese, 1 English, 2 Russian, 3 French, 4 German, 5 Arabic, 6 Indonesian, "
                         "7 Spanish",
                 .field = &Settings::language},
};
#pragma GCC diagnostic pop

const SettingEntry* Find(const std::string& name) {
    for (const SettingEntry& e : kSettings)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

std::span<const SettingEntry> SettingTable() { return kSettings; }

bool SettingEntry::Assign(Settings& s, const std::string& value) const {
    if (rule) return rule(s, value);
    if (auto f = std::get_if<std::string Settings::*>(&field)) {
        s.*(*f) = value;
        return true;
    }
    if (auto f = std::get_if<int Settings::*>(&field)) return ParseInt(value, s.*(*f), min, max);
    return false;
}

std::string SettingEntry::Show(const Settings& s) const {
    if (auto f = std::get_if<std::string Settings::*>(&field)) return s.*(*f);
    if (auto f = std::get_if<int Settings::*>(&field)) return std::to_string(s.*(*f));
    return {};
}

std::string SettingEntry::ValueText() const {
    if (rule) return std::string(accepts);
    if (kind == K::Integer) return std::to_string(min) + " to " + std::to_string(max);
    return "text";
}

Settings Settings::Load(const std::string& folder) {
    Settings s;
    if (folder.empty()) return s;
    const std::string path = folder + "/settings.json";
    std::ifstream in(path);
    if (!in) return s;
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Write("settings: " + path + " is not a JSON object; using the defaults");
        return s;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::string value = it->is_string() ? it->get<std::string>() : it->dump();
        const SettingEntry* e = Find(it.key());
        if (!e || !e->Assign(s, value))
            Log::Write("settings: ignoring \"" + it.key() + "\" = " + it->dump() + " in " + path);
    }
    return s;
}

std::string Settings::Override(const std::vector<std::string>& assignments) {
    for (const std::string& a : assignments) {
        size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0) return "--set needs key=value, not '" + a + "'";
        const SettingEntry* e = Find(a.substr(0, eq));
        if (!e || !e->Assign(*this, a.substr(eq + 1))) return "--set: unknown setting or bad value in '" + a + "'";
    }
    return {};
}

}  // namespace hs
