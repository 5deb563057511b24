#pragma once
// The settings the build leaves open, read from settings.json in the profile
// folder and overridable on the command line with --set key=value. The
// defaults keep the game fully playable offline.

#include <string>
#include <vector>

namespace hs {

struct Settings {
    std::string socialPage = "https://example.com/hornsnake/community";  // the menu's social button
    std::string advertServer;              // base address of the house advert; empty: none
    std::string leaderboardId = "hornsnake.classic";
    int adStrategy = 1;                    // the simulated store kit's strategy value
    int language = 0;                      // 0 Chinese ... 7 Spanish

    // Reads `folder`/settings.json when it exists. A bad file or value is
    // reported in the log and leaves the defaults.
    static Settings Load(const std::string& folder);
    // Applies "key=value" overrides; returns an error text for a bad one.
    std::string Override(const std::vector<std::string>& assignments);
};

}  // namespace hs
