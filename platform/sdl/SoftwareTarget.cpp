#include "platform/sdl/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace hs {

SoftwareTarget::SoftwareTarget(int width, int height) : m_width(width), m_height(height) {
    if (width <= 0 || height <= 0) {
        m_error = "bad size " + std::to_string(width) + "x" + std::to_string(height);
        return;
    }
    // Packed 0xAABBGGRR, the same as Image, whatever the byte order.
    m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!m_surface) {
        m_error = std::string("cannot make a picture: ") + SDL_GetError();
        return;
    }
    m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer) m_error = std::string("cannot make a software renderer: ") + SDL_GetError();
}

void SoftwareTarget::Flush() {
    if (m_renderer) SDL_RenderFlush(m_renderer.get());
}

uint32_t SoftwareTarget::Pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const auto* row = static_cast<const unsigned char*>(m_surface->pixels) + static_cast<ptrdiff_t>(y) * m_surface->pitch;
    uint32_t v = 0;
    std::memcpy(&v, row + static_cast<ptrdiff_t>(x) * 4, sizeof v);
    return v;
}

bool SoftwareTarget::SavePng(const std::string& path) {
    if (!m_surface) return false;
    Flush();
    if (IMG_SavePNG(m_surface.get(), path.c_str()) != 0) {
        m_error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace hs
