#include "app/Options.h"

#include <charconv>

namespace hs {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out, T min) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min;
}
}  // namespace

std::string UsageText() {
    return "Usage: hornsnake [options]\n"
           "\n"
           "  --headless           run without window or audio (1/60 s a frame) and print the\n"
           "                       arena as one line of JSON when the frames are done\n"
           "  --frames N           stop after N frames (headless default: 600)\n"
           "  --seed S             seed of the game's random numbers (headless default: 1)\n"
           "  --play               press the start button on the first frame and let an\n"
           "                       autopilot steer the snake with the movement stick\n"
           "  --screenshot FILE    after the frames, draw the frame offscreen into FILE (PNG);\n"
           "                       needs no display\n"
           "  --screens DIR        render the launch overlay, menu, HUD, revival offer, statistics\n"
           "                       and level-up screens into PNG files in DIR; needs no display\n"
           "  --set KEY=VALUE      override a setting of settings.json in the profile folder:\n"
           "                       socialPage, advertServer, leaderboardId, adStrategy, language\n"
           "  --width W, --height H  window or screenshot size in pixels (default 540 x 960)\n"
           "  --opponents N        number of computer snakes, for stress runs (default 20)\n"
           "  --profile DIR        keep the saved profile (profile.db) in DIR; without it the\n"
           "                       window uses the per-user data folder and headless runs a\n"
           "                       fresh profile in memory\n"
           "  --help               show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--play") {
            o.play = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            long long n = 0;
            if (!v) return r;
            if (!ParseNumber(*v, n, 0LL)) {
                r.error = "--frames needs a whole number of 0 or more, not '" + *v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            uint64_t s = 0;
            if (!v) return r;
            if (!ParseNumber(*v, s, uint64_t{0})) {
                r.error = "--seed needs a whole number of 0 or more, not '" + *v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return r;
            o.screenshot = *v;
        } else if (a == "--screens") {
            const std::string* v = value("a folder");
            if (!v) return r;
            o.screens = *v;
        } else if (a == "--set") {
            const std::string* v = value("key=value");
            if (!v) return r;
            o.settings.push_back(*v);
        } else if (a == "--profile") {
            const std::string* v = value("a folder");
            if (!v) return r;
            if (v->empty()) {
                r.error = "--profile needs a folder";
                return r;
            }
            o.profile = *v;
        } else if (a == "--width" || a == "--height") {
            const std::string* v = value("a size in pixels");
            int n = 0;
            if (!v) return r;
            if (!ParseNumber(*v, n, 64) || n > 8192) {
                r.error = a + " needs a size from 64 to 8192 pixels, not '" + *v + "'";
                return r;
            }
            (a == "--width" ? o.width : o.height) = n;
        } else if (a == "--opponents") {
            const std::string* v = value("a number");
            int n = 0;
            if (!v) return r;
            if (!ParseNumber(*v, n, 0) || n > 5000) {
                r.error = "--opponents needs a number from 0 to 5000, not '" + *v + "'";
                return r;
            }
            o.opponents = n;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

}  // namespace hs
