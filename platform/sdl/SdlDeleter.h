#pragma once
// Frees SDL objects held in std::unique_ptr, so the platform's classes can
// own textures, surfaces and renderers without writing the clean-up by hand.
// Only forward declarations here: headers that include this stay free of SDL.

#include <memory>

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Window;

namespace hs {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Window* window) const;
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace hs
