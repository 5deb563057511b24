#pragma once
// Runs the game as the command line asks: in a window, headless, or to a
// screenshot. Returns the process exit code.

#include <string>

#include "app/Options.h"

namespace hs {

// `argv0` is how the executable was started, for finding its folder.
int RunGame(const Options& options, const std::string& argv0);

}  // namespace hs
