#include "platform/net/OpenAddress.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace hs {

bool OpenAddressInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Write("browser: could not open " + address + " (" + SDL_GetError() + ")");
    return false;
}

}  // namespace hs
