#pragma once
// The game's language number for the system's language: the window asks the
// system which languages its player prefers and reports the first one's
// number to the game, as text, when no language setting says otherwise.

#include <string>
#include <string_view>
#include <vector>

namespace hs {

// zh 0, en 1, ru 2, fr 3, de 4, ar 5, id 6, es 7; any other language 1.
// The code is compared without case; "in" is the old code of Indonesian.
int LanguageForLocale(std::string_view language);

// The number for the most preferred language, or 1 when the list is empty.
int LanguageForLocales(const std::vector<std::string>& preferred);

}  // namespace hs
