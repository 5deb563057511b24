#include "platform/core/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hs {

namespace {
uint32_t ToByte(float v) {
    float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint32_t>(c * 255.0f + 0.5f);
}
// Below half opacity a pixel counts as outside the shape.
constexpr uint32_t kInsideAlpha = 128;

// The rim of `from`'s shape, `thickness` pixels deep, into `canvas` (same
// size): each pixel of the shape takes its distance to the nearest pixel
// outside it (the picture's border counts as outside; the first pixel in is
// 1 away), and a pixel partly deeper than the rim is partly covered, so the
// rim's inner edge stays smooth where the shape curves.
void PaintRim(const Image& from, Image& canvas, int thickness) {
    const int w = from.Width();
    const int h = from.Height();
    const std::vector<uint32_t>& src = from.Pixels();
    auto alphaAt = [&](int x, int y) { return src[static_cast<size_t>(y * w + x)] >> 24; };
    const float depth = static_cast<float>(thickness) + 1.0f;
    // The offsets that can matter, nearest first, so a search stops at the
    // first pixel outside; all lie within `thickness` on both axes.
    struct Offset {
        int dx;
        int dy;
        float distance;
    };
    std::vector<Offset> offsets;
    for (int dy = -thickness; dy <= thickness; ++dy)
        for (int dx = -thickness; dx <= thickness; ++dx) {
            const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (d < depth) offsets.push_back({dx, dy, d});
        }
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](const Offset& a, const Offset& b) { return a.distance < b.distance; });
    // Pixels outside the shape, summed over every rectangle from the corner:
    // a pixel whose square of reach holds none lies deep inside and is
    // passed over without a search, which leaves only the band along the edge.
    const int sw = w + 1;
    std::vector<int> outside(static_cast<size_t>(sw * (h + 1)), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            outside[static_cast<size_t>((y + 1) * sw + x + 1)] = (alphaAt(x, y) < kInsideAlpha ? 1 : 0) +
                                                                  outside[static_cast<size_t>(y * sw + x + 1)] +
                                                                  outside[static_cast<size_t>((y + 1) * sw + x)] -
                                                                  outside[static_cast<size_t>(y * sw + x)];
    auto outsideIn = [&](int x0, int y0, int x1, int y1) {  // inclusive corners
        return outside[static_cast<size_t>((y1 + 1) * sw + x1 + 1)] - outside[static_cast<size_t>(y0 * sw + x1 + 1)] -
               outside[static_cast<size_t>((y1 + 1) * sw + x0)] + outside[static_cast<size_t>(y0 * sw + x0)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = alphaAt(x, y);
            if (a == 0) continue;
            const bool nearBorder = x < thickness || y < thickness || x + thickness >= w || y + thickness >= h;
            if (!nearBorder && outsideIn(x - thickness, y - thickness, x + thickness, y + thickness) == 0) continue;
            float nearest = depth;
            for (const Offset& o : offsets) {
                const int nx = x + o.dx;
                const int ny = y + o.dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || alphaAt(nx, ny) < kInsideAlpha) {
                    nearest = o.distance;
                    break;
                }
            }
            const float cover = std::clamp(depth - nearest, 0.0f, 1.0f);
            const auto rimAlpha = static_cast<uint32_t>(std::lround(static_cast<float>(a) * cover));
            if (rimAlpha > 0) canvas.Set(x, y, 0x00FFFFFFu | (rimAlpha << 24));
        }
}

}  // namespace

int Sprite::RimPixels() const {
    if (!image) return 0;
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(std::min(image->Width(), image->Height())) / 16.0f)));
}

const std::shared_ptr<Image>& Sprite::Rim() const {
    if (!m_rim && image) {
        const std::shared_ptr<Image> from = image;
        const int thickness = RimPixels();
        m_rim = std::make_shared<Image>(from->Width(), from->Height(),
                                        [from, thickness](Image& canvas) { PaintRim(*from, canvas, thickness); });
    }
    return m_rim;
}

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
