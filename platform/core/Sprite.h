#pragma once
// Pictures the game draws: an RGBA image painted at start-up and a sprite that
// says how big it is in world units and where its pivot lies.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector.h"

namespace hs {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
class Image {
public:
    Image(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), 0u) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<uint32_t>& Pixels() const { return m_pixels; }
    // 0xAABBGGRR in memory order R, G, B, A.
    uint32_t Get(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }
    void Set(int x, int y, uint32_t rgba) { m_pixels[static_cast<size_t>(y * m_width + x)] = rgba; }
    // Backends re-upload a texture when this changes.
    uint32_t Version() const { return m_version; }
    void Touch() { ++m_version; }

    static uint32_t Pack(Color c);
    static Color Unpack(uint32_t rgba);
    // Mean colour of the pixels, weighted by their alpha.
    Color AverageColor() const;

private:
    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;
    uint32_t m_version = 0;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Image> image;
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};  // normalized, (0, 0) = bottom left
    Color averageColor = Color::White();  // of the opaque pixels, for effects that match the picture

    Vector2 WorldSize() const {
        return image ? Vector2{static_cast<float>(image->Width()) / pixelsPerUnit,
                               static_cast<float>(image->Height()) / pixelsPerUnit}
                     : Vector2{};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace hs
