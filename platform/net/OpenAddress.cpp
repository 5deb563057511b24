#include "platform/net/OpenAddress.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/core/Log.h"

namespace hs {

namespace {

// SDL hands the address to xdg-open in a process it does not wait for, and
// says it succeeded whether or not anything opened. Without the program on
// the PATH nothing can open, and the player is told so instead.
bool OpenerMissing() {
#if defined(__linux__)
    const char* path = std::getenv("PATH");
    if (!path) return true;
    std::string_view rest(path);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty()) continue;
        std::error_code ec;
        const std::filesystem::path candidate = std::filesystem::path(dir) / "xdg-open";
        if (std::filesystem::is_regular_file(candidate, ec)) return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

bool OpenAddressInBrowser(const std::string& address) {
    if (OpenerMissing()) {
        Log::Write("browser: could not open " + address + " (no xdg-open on this machine)");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Write("browser: could not open " + address + " (" + SDL_GetError() + ")");
    return false;
}

}  // namespace hs
