#pragma once
// Draws a scene onto an SDL renderer (a window's or a software one): the
// camera's background, the world's sprites in sorting order, the labels of
// world canvases, then the screen canvases in sorting order. The target's
// size is taken from Screen::width and Screen::height, which the caller keeps
// equal to the renderer's output in pixels. A RectMask clips its branch of a
// screen canvas with the renderer's clip rectangle, so a software target
// (screenshots) clips alike; elements wholly clipped away are not drawn.
// The renderer must outlive this object (it owns textures made on it).

#include <cstdint>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/sdl/ImageTextureCache.h"
#include "platform/sdl/TextRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hs {

class Scene;
class Camera;
class Canvas;
class SceneObject;
class SpriteRenderer;
class ParticleSystem;
class UIImage;
class UIRawImage;
class UIText;
class RectTransform;

class SdlRenderer {
public:
    struct FrameStats {
        int sprites = 0;  // simple sprites drawn
        int rims = 0;     // rims laid over see-through sprites
        int tiles = 0;    // tiles of tiled sprites drawn
        int culled = 0;   // sprites left out as off-screen
        int images = 0;   // UI images and raw images drawn
        int texts = 0;    // labels drawn
    };

    // One UI element of a screen canvas as a frame drew it; the layout check
    // reads these to find elements that leave the window or overlap.
    struct DrawnElement {
        enum class Kind { Image, RawImage, Text };
        const SceneObject* object = nullptr;
        Kind kind = Kind::Image;
        PixelRect rect;           // images: where the picture went, after preserveAspect; texts: the element's rectangle
        PixelRect textRect;       // texts: the laid-out block where its alignment puts it (its ink box)
        int fontPixels = 0;       // texts: the size the label was laid out at
        int sequence = 0;         // drawing order in the frame, from 0
        bool offScreen = false;   // an image left out as wholly outside the window (rect before preserveAspect)
        bool clipped = false;     // under a RectMask: only what lies inside `clip` shows
        PixelRect clip;           // the part the masks above it keep (all of them, intersected)
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the whole frame; presenting it is the caller's part.
    // Draws the scene as it stands after its BeforeDraw steps.
    void Draw(Scene& scene);

    TextRenderer& Text() { return m_text; }
    ImageTextureCache& Images() { return m_images; }
    const FrameStats& LastFrame() const { return m_stats; }
    // From the next Draw on, every frame's UI elements of the screen canvases
    // go into `into` (emptied first); nullptr, the default, records nothing.
    void RecordInto(std::vector<DrawnElement>* into) { m_record = into; }
    SDL_Renderer* Target() const { return m_renderer; }

    // Most tiles one tiled sprite may draw in a frame; beyond it the tiles are
    // too small to matter and the ground is left out.
    static constexpr int kMaxTiles = 20000;

private:
    struct View {
        float width = 0.0f;   // pixels
        float height = 0.0f;
        float pxPerUnit = 1.0f;
        Vector3 center;       // camera position in the world
    };
    void DrawOverlay(const View& view);
    void DrawSprites(const Scene& scene, const View& view);
    void DrawSimple(const SpriteRenderer& sr, SDL_Texture* texture, const View& view);
    void DrawFlecks(const ParticleSystem& ps, const View& view);
    // One sprite at a world place, turned by `rotation` degrees and scaled;
    // with a `rim` colour that is not clear, the sprite's rim goes over it.
    void DrawSpriteAt(const Sprite& sprite, SDL_Texture* texture, Vector3 p, float rotation, float scale, Color color,
                      const View& view, Color rim = Color::Clear());
    void DrawTiled(const SpriteRenderer& sr, SDL_Texture* texture, const View& view);
    void DrawWorldCanvas(const Canvas& canvas, const View& view);
    void DrawScreenCanvas(const Canvas& canvas);
    void DrawImage(const UIImage& image, const RectTransform& rt, Color modulate);
    // A panel stretched with its corners kept at `corner` pixels.
    void DrawSliced(SDL_Texture* texture, const Sprite& sprite, const PixelRect& dst, float corner);
    void DrawRawImage(const UIRawImage& image, const RectTransform& rt, Color modulate);
    void DrawText(const UIText& text, const RectTransform& rt, Color modulate);
    void Note(const SceneObject& object, DrawnElement::Kind kind, const PixelRect& rect, bool offScreen);
    // Masks: the clip of the branch being drawn is the last of m_clips.
    void PushClip(const SceneObject& owner, const PixelRect& rect);
    void PopClip(const SceneObject& owner);
    bool ClippedAway(const PixelRect& rect) const;

    SDL_Renderer* m_renderer;
    ImageTextureCache m_images;
    TextRenderer m_text;
    FrameStats m_stats;
    uint64_t m_frame = 0;
    // World things to draw this frame, by sorting order: a sprite, or the
    // flecks of a burst.
    struct WorldItem {
        int order;
        const SpriteRenderer* sprite;
        const ParticleSystem* burst;
    };
    std::vector<WorldItem> m_sorted;
    std::vector<const Canvas*> m_canvases;
    std::vector<DrawnElement>* m_record = nullptr;
    struct Clip {
        const SceneObject* owner;
        PixelRect rect;  // intersected with the masks above it
    };
    std::vector<Clip> m_clips;
};

}  // namespace hs
