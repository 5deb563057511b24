#pragma once
// The command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hs {

struct Options {
    bool headless = false;
    std::optional<long long> frames;   // stop after this many frames
    std::optional<uint64_t> seed;      // none: headless runs use 1, the window a fresh seed
    bool play = false;                 // press start and let the autopilot steer
    std::string screenshot;            // render the last frame to this PNG, offscreen
    int width = 540;
    int height = 960;
    int opponents = 20;                // benchmarks and stress runs only
    std::string screens;               // render the screen tour into this folder
    std::string profile;               // folder of the saved profile; empty: the per-user folder
    std::vector<std::string> settings; // --set key=value overrides of settings.json
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace hs
