/*
 * Keeps SDL textures keyed by image address. Get checks that the entry under an address still
 * belongs to the same image at the same version and calls Upload when it does not. Textures of
 * destroyed images stay until Sweep, Clear or a new image at that address replaces them.
 */
#include "platform/sdl/ImageTextureCache.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace hs {

SDL_Texture* ImageTextureCache::Get(const std::shared_ptr<Image>& image) {
    if (!image || image->Width() <= 0 || image->Height() <= 0) return nullptr;
    Entry& e = m_entries[image.get()];
    // The entry's weak reference keeps its control block alive, so a different
    // image at the same address never shares it.
    bool same = !e.image.owner_before(image) && !image.owner_before(e.image);
    if (!same || !e.texture || e.version != image->Version()) {
        if (!same) e.image = image;
        if (!Upload(e, *image)) return nullptr;
    }
    return e.texture.get();
}

bool ImageTextureCache::Upload(Entry& e, const Image& image) {
    // A repaint at the same size refills the existing texture. If creation fails, the entry is
    // left without one, so the next Get tries again.
    bool fresh = !e.texture || e.width != image.Width() || e.height != image.Height();
    if (fresh) {
        // Packed 0xAABBGGRR: bytes R, G, B, A in memory, straight alpha.
        e.texture.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                          image.Width(), image.Height()));
        if (!e.texture) {
            Log::Write(std::string("render: cannot make a texture: ") + SDL_GetError());
            return false;
        }
        e.width = image.Width();
        e.height = image.Height();
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
    }
    // Rows are four bytes a pixel without padding: an image 100 pixels wide has a pitch of 400.
    SDL_UpdateTexture(e.texture.get(), nullptr, image.Pixels().data(), image.Width() * 4);
    e.version = image.Version();
    ++m_uploads;
    return true;
}

void ImageTextureCache::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.image.expired())
            it = m_entries.erase(it);
        else
            ++it;
    }
}

}  // namespace hs
