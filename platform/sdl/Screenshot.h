#pragma once
// Draws a scene into a PNG file without any window or display, at the given
// size in pixels. Screen::width and Screen::height are that size while it
// draws and are put back afterwards.

#include <string>

#include "platform/core/FileReplace.h"

namespace hs {

class Scene;

// False (with a line in the log) when the picture cannot be made or written.
// The file is written whole or not at all (FileReplace.h): a failed write
// leaves the old picture, if there was one, and no part of the new one.
// `open` opens the file written to; tests hand in one that fails.
bool RenderScreenshot(Scene& scene, int width, int height, const std::string& pngPath,
                      const FileOpener& open = {});

}  // namespace hs
