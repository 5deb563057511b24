#pragma once
// The contact sheet of the skins: every look of the catalogue (the default,
// premium 1 to 15, veteran 1 to 24) laid out as a short snake heading right,
// as the field shows it, over the field's green, with its number under it.
// `make screenshots` writes it beside the screen tour's pictures, so a
// change to a skin's design can be judged against all the others at once.

#include <string>

namespace hs {

// Draws the sheet into `pngPath` at width x height pixels; false (with a
// line in the log) when it cannot be written.
bool RenderSkinSheet(const std::string& assetFolder, int width, int height, const std::string& pngPath);

}  // namespace hs
