/*
 * Copies the language codes from SDL's list, which ends at a null language, before freeing it in
 * one call.
 */
#include "platform/sdl/Locale.h"

#include <SDL.h>

namespace hs {

std::vector<std::string> PreferredLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return languages;
    for (const SDL_Locale* l = locales; l->language; ++l) languages.emplace_back(l->language);
    SDL_free(locales);
    return languages;
}

}  // namespace hs
