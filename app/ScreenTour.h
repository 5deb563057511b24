#pragma once
// Renders the game's screens one after another into PNG files, offscreen:
// the launch overlay, the main menu, the HUD in a match, the revival offer,
// the end-of-match statistics with the double-experience offer and the
// level-reached pop-up. For `make screenshots` and for reviewing the look.

#include <string>

namespace hs {

// Returns the number of screens that could not be written (0 when all were).
int RunScreenTour(const std::string& folder, int width, int height, const std::string& assetFolder);

}  // namespace hs
