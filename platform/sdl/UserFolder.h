#pragma once

#include <string>

namespace hs {

// The per-user folder the game keeps its profile in (SDL's preference path),
// or an empty text when the platform has none.
std::string UserDataFolder();

}  // namespace hs
