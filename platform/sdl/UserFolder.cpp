/*
 * Copies and frees SDL's path, then trims trailing slashes so names can be joined with "/".
 */
#include "platform/sdl/UserFolder.h"

#include <SDL.h>

namespace hs {

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("HornSnakeStudio", "hornsnake");
    if (!path) return {};
    std::string out(path);
    SDL_free(path);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace hs
