/*
 * Lets SDL's software renderer draw into a 32-bit surface in memory and reads the result back as
 * single pixels or as PNG bytes. A construction that fails leaves the renderer null and the reason
 * in m_error. Drawing waits in the renderer's queue until a flush: encoding flushes by itself,
 * reading a pixel does not, so call Flush first. Saving encodes into a string and passes only
 * finished bytes to ReplaceFile.
 */
#include "platform/sdl/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/FileReplace.h"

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
    // The renderer draws straight into the surface's pixels through a plain pointer, so the
    // surface must outlive it.
    m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer) m_error = std::string("cannot make a software renderer: ") + SDL_GetError();
}

void SoftwareTarget::Flush() {
    if (m_renderer) SDL_RenderFlush(m_renderer.get());
}

uint32_t SoftwareTarget::Pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    // Rows are stepped by the pitch, since SDL may pad them beyond width * 4 bytes.
    const auto* row = static_cast<const unsigned char*>(m_surface->pixels) + static_cast<ptrdiff_t>(y) * m_surface->pitch;
    uint32_t v = 0;
    std::memcpy(&v, row + static_cast<ptrdiff_t>(x) * 4, sizeof v);
    return v;
}

namespace {

// An SDL stream that appends what is written to a byte string: the PNG is
// made in memory and written to its file in one go.
SDL_RWops* StringStream(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only asking where the end is: PNG writing never goes back.
        if (whence != RW_SEEK_END && whence != RW_SEEK_CUR) return -1;
        // The offset is ignored: a question for the current place, a seek by 0 from it, gets the
        // bytes written so far.
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        // SDL counts items here, not bytes: size 1 and count 8 append 8 bytes and return 8.
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool SoftwareTarget::EncodePng(std::string& out) {
    out.clear();
    if (!m_surface) return false;
    Flush();
    SDL_RWops* rw = StringStream(out);
    if (!rw) {
        m_error = std::string("cannot make a stream: ") + SDL_GetError();
        return false;
    }
    // The 1 hands the stream to SDL_image to close, which frees it through the close callback; the
    // string stays the caller's.
    if (IMG_SavePNG_RW(m_surface.get(), rw, 1) != 0) {
        m_error = std::string("cannot encode the PNG: ") + IMG_GetError();
        return false;
    }
    return true;
}

bool SoftwareTarget::SavePng(const std::string& path, const FileOpener& open) {
    std::string png;
    if (!EncodePng(png)) return false;
    if (std::string error = ReplaceFile(path, png, open); !error.empty()) {
        m_error = error;
        return false;
    }
    return true;
}

}  // namespace hs
