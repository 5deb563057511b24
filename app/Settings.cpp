#include "app/Settings.h"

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

// One setting by name; false when the name or the value is not understood.
bool Assign(Settings& s, const std::string& key, const std::string& value) {
    if (key == "socialPage") s.socialPage = value;
    else if (key == "advertServer") s.advertServer = value;
    else if (key == "leaderboardId") s.leaderboardId = value;
    else if (key == "adStrategy") return ParseInt(value, s.adStrategy, -1000, 1000);
    else if (key == "language") return ParseInt(value, s.language, 0, 7);
    else return false;
    return true;
}
}  // namespace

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
        if (!Assign(s, it.key(), value))
            Log::Write("settings: ignoring \"" + it.key() + "\" = " + it->dump() + " in " + path);
    }
    return s;
}

std::string Settings::Override(const std::vector<std::string>& assignments) {
    for (const std::string& a : assignments) {
        size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0) return "--set needs key=value, not '" + a + "'";
        if (!Assign(*this, a.substr(0, eq), a.substr(eq + 1))) return "--set: unknown setting or bad value in '" + a + "'";
    }
    return {};
}

}  // namespace hs
