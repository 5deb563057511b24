/*
 * Decodes a PNG or JPEG held in memory into an Image: wrap the bytes, decode, convert to RGBA32,
 * copy pixel by pixel. A step that fails ends in nullptr.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>


namespace hs {

std::shared_ptr<Image> DecodeWithSdlImage(std::string_view bytes, ImageHeader header) {
    // SDL takes the length as an int; a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // Only the format the header named: SDL_image would try every format it knows.
    const char* type = header.format == ImageHeader::Format::Png ? "PNG" : "JPG";
    // The 1 hands rw over: SDL_image closes it, on failure too.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::shared_ptr<Image> image;
    // An empty or oversized picture leaves image null, yet its surface is still freed.
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= ImageDecoder::kMaxSide && rgba->h <= ImageDecoder::kMaxSide) {
        image = std::make_shared<Image>(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows lie pitch bytes apart, which can exceed 4 * w through padding.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                uint32_t px = 0;
                std::memcpy(&px, row + static_cast<size_t>(x) * 4, 4);
                image->Set(x, y, px);
            }
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace hs
