#pragma once
// Paints the game's own art into images (when a picture is first needed):
// anti-aliased circles, ellipses, rounded boxes, capsules and polygons, with
// flat or computed colours. Coordinates are pixels, y down, measured to pixel
// centres + 0.5.

#include <functional>
#include <vector>

#include "platform/core/Sprite.h"

namespace hs {

class Painter {
public:
    using Distance = std::function<float(Vector2 p)>;  // signed distance in pixels, < 0 inside
    using Paint = std::function<Color(Vector2 p)>;

    explicit Painter(Image& image) : m_image(image) {}

    void Clear(Color c);
    void FillCircle(Vector2 center, float radius, Color c);
    void StrokeCircle(Vector2 center, float radius, float width, Color c);
    void FillEllipse(Vector2 center, Vector2 radii, Color c);
    void FillRoundedRect(Vector2 min, Vector2 max, float radius, Color c);
    void FillCapsule(Vector2 a, Vector2 b, float radius, Color c);
    void FillPolygon(const std::vector<Vector2>& points, Color c);
    // Any shape: `distance` decides coverage, `paint` the colour at each pixel.
    void Fill(Vector2 min, Vector2 max, const Distance& distance, const Paint& paint);

    // Signed distances, usable to combine shapes in Fill.
    static float CircleDistance(Vector2 p, Vector2 center, float radius);
    static float EllipseDistance(Vector2 p, Vector2 center, Vector2 radii);
    static float RoundedRectDistance(Vector2 p, Vector2 min, Vector2 max, float radius);
    static float CapsuleDistance(Vector2 p, Vector2 a, Vector2 b, float radius);
    static float PolygonDistance(Vector2 p, const std::vector<Vector2>& points);

    static Color Mix(Color a, Color b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

private:
    void Blend(int x, int y, Color c, float coverage);
    Image& m_image;
};

}  // namespace hs
