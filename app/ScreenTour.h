#pragma once
// Walks the game through its screens one after another: the launch overlay,
// the main menu, the HUD in a match, the revival offer, the end-of-match
// statistics with the double-experience offer and the level-reached pop-up.
// Then the desktop store kit's overlays: a video, an interstitial, the exit
// dialog and the privacy page. At each stop a visitor gets the session and the screen's name; the PNG
// writer of `make screenshots` is one visitor, the layout check of the tests
// another, so a screen added to the tour is pictured and checked alike.

#include <functional>
#include <span>
#include <string>

namespace hs {

class GameSession;

// A window size the screens are pictured and checked at.
struct WindowShape {
    int width = 0;
    int height = 0;
};

// The odd shapes beside the usual portrait window: landscape, portrait, a
// tall phone and a small old one.
std::span<const WindowShape> TourShapes();

using ScreenVisitor = std::function<void(GameSession& session, const std::string& screen)>;

// Steps one session (seed 7, a fresh profile in memory, the language number
// `language` as the platform would report it) through the screens and calls
// `visit` at each, in the order above; the visitor may draw the scene but
// leaves the session to the tour.
void VisitScreenTour(const std::string& assetFolder, const ScreenVisitor& visit, const std::string& language = "0");

// The screens pictured in every language, and the folder name of each language.
std::span<const char* const> LanguageTourScreens();
std::span<const char* const> LanguageFolderNames();

struct ScreenTourRequest {
    std::string folder;
    int width = 0;
    int height = 0;
    bool shapes = false;     // also folder/shapes/WxH/NAME.png at every one of TourShapes()
    bool languages = false;  // also folder/<language>/NAME.png of LanguageTourScreens() in all eight
    std::string language = "0";
    std::string assetFolder;
};

// Writes each screen into folder/NAME.png at width x height, and the extras
// the request asks for. Returns the number of pictures that could not be
// written (0 when all were). Each file is written whole or not at all, like
// a screenshot; one that fails is said in the log and the tour goes on.
int RunScreenTour(const ScreenTourRequest& request);

}  // namespace hs
