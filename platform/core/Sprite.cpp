#include "platform/core/Sprite.h"

#include <cmath>
#include <utility>

namespace hs {

namespace {
uint32_t ToByte(float v) {
    float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint32_t>(c * 255.0f + 0.5f);
}
}  // namespace

uint32_t Image::Pack(Color c) {
    return ToByte(c.r) | (ToByte(c.g) << 8) | (ToByte(c.b) << 16) | (ToByte(c.a) << 24);
}

Color Image::Unpack(uint32_t v) {
    return {static_cast<float>(v & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 24) & 0xFF) / 255.0f};
}

void Image::PaintNow() const {
    // The painting works on a canvas of its own, an eager image, and the
    // result moves in: what it paints is exactly what it would paint into a
    // fresh image, Touch counts included.
    Painting paint = std::move(m_paint);
    m_paint = nullptr;
    Image canvas(m_width, m_height);
    paint(canvas);
    m_pixels = std::move(canvas.m_pixels);
    m_version = canvas.m_version;
}

Color Image::AverageColor() const {
    double r = 0, g = 0, b = 0, w = 0;
    for (uint32_t v : Pixels()) {
        Color c = Unpack(v);
        r += c.r * c.a;
        g += c.g * c.a;
        b += c.b * c.a;
        w += c.a;
    }
    if (w <= 0.0) return Color::White();
    return {static_cast<float>(r / w), static_cast<float>(g / w), static_cast<float>(b / w), 1.0f};
}

}  // namespace hs
