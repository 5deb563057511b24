#pragma once
// An off-screen picture with SDL's software renderer drawing into it: no
// window and no display needed. Screenshots and tests draw scenes here.

#include <cstdint>
#include <string>

#include "platform/core/FileReplace.h"
#include "platform/sdl/SdlDeleter.h"

namespace hs {

class SoftwareTarget {
public:
    SoftwareTarget(int width, int height);
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // False when the picture or its renderer could not be made; Error() says why.
    bool Ok() const { return m_renderer != nullptr; }
    const std::string& Error() const { return m_error; }
    SDL_Renderer* Renderer() const { return m_renderer.get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Finishes the drawing queued on the renderer.
    void Flush();
    // A pixel as packed 0xAABBGGRR, like Image; 0 outside the picture.
    uint32_t Pixel(int x, int y) const;
    // The picture as the bytes of a PNG file.
    bool EncodePng(std::string& out);
    // Writes the PNG whole or not at all (see FileReplace.h); `open` opens
    // the file written to, for tests.
    bool SavePng(const std::string& path, const FileOpener& open = {});

private:
    int m_width;
    int m_height;
    SurfacePtr m_surface;
    RendererPtr m_renderer;  // after the surface: destroyed first
    std::string m_error;
};

}  // namespace hs
