#pragma once
// Textures made from the game's images, one per image, uploaded on first use
// and again whenever the image is repainted (its version changes). An entry
// remembers its image weakly, so a new image that happens to reuse a freed
// one's address is never shown with the old picture.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/Sprite.h"
#include "platform/sdl/SdlDeleter.h"

struct SDL_Renderer;

namespace hs {

class ImageTextureCache {
public:
    explicit ImageTextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ImageTextureCache(const ImageTextureCache&) = delete;
    ImageTextureCache& operator=(const ImageTextureCache&) = delete;

    // The image's texture (blended, linearly filtered), or null if it cannot be made.
    SDL_Texture* Get(const std::shared_ptr<Image>& image);
    // Drops the textures of images that no longer exist.
    void Sweep();
    void Clear() { m_entries.clear(); }

    size_t Count() const { return m_entries.size(); }
    long long UploadCount() const { return m_uploads; }

private:
    struct Entry {
        std::weak_ptr<Image> image;
        TexturePtr texture;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
    };
    bool Upload(Entry& e, const Image& image);

    SDL_Renderer* m_renderer;
    std::unordered_map<const Image*, Entry> m_entries;
    long long m_uploads = 0;
};

}  // namespace hs
