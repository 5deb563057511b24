#pragma once
// Runs the game as the command line asks: in a window, headless, or to a
// screenshot. Returns the process exit code.

#include "app/Options.h"

namespace hs {

int RunGame(const Options& options);

}  // namespace hs
