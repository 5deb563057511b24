#pragma once
// Renders the game's screens one after another into PNG files, offscreen:
// the launch overlay, the main menu, the HUD in a match, the revival offer,
// the end-of-match statistics with the double-experience offer and the
// level-reached pop-up. For `make screenshots` and for reviewing the look.

#include <string>

namespace hs {

// Returns the number of screens that could not be written (0 when all were).
// Each file is written whole or not at all, like a screenshot; one that
// fails is said in the log and the tour goes on with the others.
int RunScreenTour(const std::string& folder, int width, int height, const std::string& assetFolder);

}  // namespace hs
