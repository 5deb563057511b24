#pragma once
// Draws a scene into a PNG file without any window or display, at the given
// size in pixels. Screen::width and Screen::height are that size while it
// draws and are put back afterwards.

#include <string>

namespace hs {

class Scene;

// False (with a line in the log) when the picture cannot be made or written.
bool RenderScreenshot(Scene& scene, int width, int height, const std::string& pngPath);

}  // namespace hs
