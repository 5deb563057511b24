#pragma once
// The layout rules every screen of the game is held to, at any window shape,
// checked on what one frame drew (SdlRenderer::DrawnElement): nothing leaves
// the window, every label fits its box and is big enough to read, and no
// two elements of one screen overlap unless the layout says they may. The
// screen-layout test runs it at every stop of the screen tour and every
// shape of TourShapes(); a new screen joins by being in the tour.

#include <string>
#include <vector>

#include "platform/sdl/SdlRenderer.h"

namespace hs {

struct LayoutCheckOptions {
    std::string screen;     // the tour's name of the screen, for the failure lines
    int width = 0;          // the window the frame was drawn at, in pixels
    int height = 0;
    // When set: only the elements under this child of the canvas are checked
    // (an overlay that hides everything under it, like the launch screen).
    std::string onlyLayer;
    static constexpr float kEdgeSlack = 1.0f;     // pixels an element may reach past the window
    static constexpr float kTextSlack = 2.0f;     // pixels a label's ink may reach past its box
    static constexpr float kOverlapSlack = 1.0f;  // pixels two elements may share
    static constexpr int kMinTextPixels = 9;
};

// One line per broken rule, naming the screen, the shape, the objects by
// their path under the canvas and their rectangles in pixels; none when the
// frame keeps every rule.
//
// Elements under a RectMask (a scroll view's tiles) count by the part the
// masks keep; those wholly clipped away are left out.
//
// Layers: the elements are grouped by the child of the screen canvas they
// hang under (the menu panel, the HUD, each pop-up, the launch overlay).
// - Every element lies inside the window, but for backdrops that cover all of it.
// - Every label's laid-out block lies inside its element's rectangle, and its
//   font is at least kMinTextPixels.
// - Within a layer two elements (labels by their block, pictures by where
//   they went) overlap only when one is the other's ancestor, or their lowest
//   common ancestor's RectTransform has `overlapping` set, or one of them
//   flies with a particle system (the coins of a burst, which may also fly
//   out of the window).
// - A screen under a pop-up shows around the pop-up's card wherever it ends;
//   only the buttons of pop-ups are held to the rule below.
// - Across layers: a pop-up layer is one whose own picture is a translucent
//   dim over the whole window (a full-screen panel such as the skin shop is a
//   screen, not a pop-up); its cards are its direct children with a picture. A button of
//   a pop-up drawn before it is either wholly under such a card or wholly
//   clear of it, never half hidden.
std::vector<std::string> CheckLayout(const std::vector<SdlRenderer::DrawnElement>& drawn,
                                     const LayoutCheckOptions& options);

}  // namespace hs
