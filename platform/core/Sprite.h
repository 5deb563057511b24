#pragma once
// Pictures the game draws: an RGBA image and a sprite that says how big it is
// in world units and where its pivot lies.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector.h"

namespace hs {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
//
// An image made with a painting is painted the first time anything reads or
// writes its pixels (or asks its version), not when it is made: a process
// that never draws a picture never pays for painting it. Its size is known
// from the start. Painting happens on whatever reads first, so, like the rest
// of the scene, an image is used from the main thread only.
class Image {
public:
    using Painting = std::function<void(Image& canvas)>;

    Image(int width, int height) : m_width(width), m_height(height), m_pixels(PixelCount(), 0u) {}
    // `paint` gets a transparent canvas of this size and paints it, once.
    Image(int width, int height, Painting paint) : m_width(width), m_height(height), m_paint(std::move(paint)) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Painted() const { return !m_paint; }
    const std::vector<uint32_t>& Pixels() const {
        PaintIfPending();
        return m_pixels;
    }
    // 0xAABBGGRR in memory order R, G, B, A.
    uint32_t Get(int x, int y) const {
        PaintIfPending();
        return m_pixels[static_cast<size_t>(y * m_width + x)];
    }
    void Set(int x, int y, uint32_t rgba) {
        PaintIfPending();
        m_pixels[static_cast<size_t>(y * m_width + x)] = rgba;
    }
    // Backends re-upload a texture when this changes.
    uint32_t Version() const {
        PaintIfPending();
        return m_version;
    }
    void Touch() {
        PaintIfPending();
        ++m_version;
    }

    static uint32_t Pack(Color c);
    static Color Unpack(uint32_t rgba);
    // Mean colour of the pixels, weighted by their alpha.
    Color AverageColor() const;

private:
    size_t PixelCount() const { return static_cast<size_t>(m_width * m_height); }
    void PaintIfPending() const {
        if (m_paint) PaintNow();
    }
    void PaintNow() const;

    int m_width;
    int m_height;
    // Filled in by the painting on first use; an image is otherwise never
    // changed behind a const reference.
    mutable std::vector<uint32_t> m_pixels;
    mutable uint32_t m_version = 0;
    mutable Painting m_paint;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Image> image;
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};  // normalized, (0, 0) = bottom left
    // A panel that stretches to any size keeps its corners: the outer
    // `slicePixels` of the picture on every side are drawn `sliceUnits`
    // canvas units wide whatever the element's size, only the middle stretches.
    float slicePixels = 0.0f;
    float sliceUnits = 0.0f;

    // Of the opaque pixels, for effects that match the picture: the image's
    // average the first time it is asked (which paints the image), white
    // without an image. A sprite's picture does not change once painted.
    Color AverageColor() const {
        if (!m_averageColor) m_averageColor = image ? image->AverageColor() : Color::White();
        return *m_averageColor;
    }

    // The rim of the picture's opaque shape: white, as opaque as the picture
    // where it lies within RimPixels() of the shape's edge and clear inside,
    // for a renderer to tint and lay over the sprite when the sprite itself is
    // drawn see-through. Made on the first call and painted when first drawn
    // (its pixels are first read), once per sprite: only sprites that are
    // ever drawn translucent pay for one.
    const std::shared_ptr<Image>& Rim() const;
    // How thick the rim is in picture pixels: a sixteenth of the picture's
    // shorter side, at least two, so it reads the same at any size.
    int RimPixels() const;

    Vector2 WorldSize() const {
        return image ? Vector2{static_cast<float>(image->Width()) / pixelsPerUnit,
                               static_cast<float>(image->Height()) / pixelsPerUnit}
                     : Vector2{};
    }

private:
    mutable std::optional<Color> m_averageColor;
    mutable std::shared_ptr<Image> m_rim;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace hs
