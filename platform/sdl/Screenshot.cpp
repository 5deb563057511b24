/*
 * Draws one scene through an SdlRenderer onto a SoftwareTarget and saves the pixels as a PNG, with
 * the global Screen size swapped for the duration of the drawing.
 */
#include "platform/sdl/Screenshot.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace hs {

bool RenderScreenshot(Scene& scene, int width, int height, const std::string& pngPath, const FileOpener& open) {
    SoftwareTarget target(width, height);
    if (!target.Ok()) {
        Log::Error("screenshot: " + target.Error());
        return false;
    }
    const int oldWidth = Screen::width;
    const int oldHeight = Screen::height;
    Screen::width = width;
    Screen::height = height;
    {
        // The inner scope destroys the renderer while the target it draws on still exists, before
        // the picture is saved.
        SdlRenderer renderer(target.Renderer());
        renderer.Draw(scene);
        target.Flush();
    }
    Screen::width = oldWidth;
    Screen::height = oldHeight;
    if (!target.SavePng(pngPath, open)) {
        Log::Error("screenshot: " + target.Error());
        return false;
    }
    return true;
}

}  // namespace hs
