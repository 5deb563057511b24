#pragma once
// The languages the player's system prefers, most preferred first, as the
// two- or three-letter codes of their locales ("en", "zh", "pt"). SDL reads
// them from the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux).
// Needs SDL's core set up; an empty list when the system says nothing.

#include <string>
#include <vector>

namespace hs {

std::vector<std::string> PreferredLanguages();

}  // namespace hs
