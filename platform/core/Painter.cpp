/*
 * Draws every shape the same way: a signed distance is taken at each pixel centre, Fill turns it
 * into coverage, and Blend mixes the colour into the image. The shape methods only choose a
 * bounding box and a distance function. Colours are not premultiplied by alpha. The image is
 * touched once, after all the pixels of a Clear or Fill are written.
 */
#include "platform/core/Painter.h"

#include <algorithm>
#include <cmath>

namespace hs {

void Painter::Clear(Color c) {
    uint32_t v = Image::Pack(c);
    for (int y = 0; y < m_image.Height(); ++y)
        for (int x = 0; x < m_image.Width(); ++x) m_image.Set(x, y, v);
    m_image.Touch();
}

void Painter::Blend(int x, int y, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0.0f) return;
    uint32_t under = m_image.Get(x, y);
    // Over a fully transparent pixel the colour is stored unmixed with its own alpha, so the
    // hidden colour underneath does not tint soft edges.
    if ((under >> 24) == 0 || a >= 1.0f) {  // nothing to mix with
        m_image.Set(x, y, Image::Pack(c.WithAlpha(a)));
        return;
    }
    Color d = Image::Unpack(under);
    // Alpha adds up as "over": 0.5 on 0.5 gives 0.75. The colour sum is weighted by alpha and so
    // divided by it again: white on black then gives 0.5 / 0.75, about 0.67.
    float outA = a + d.a * (1.0f - a);
    if (outA <= 0.0f) return;
    Color o{(c.r * a + d.r * d.a * (1.0f - a)) / outA, (c.g * a + d.g * d.a * (1.0f - a)) / outA,
            (c.b * a + d.b * d.a * (1.0f - a)) / outA, outA};
    m_image.Set(x, y, Image::Pack(o));
}

void Painter::Fill(Vector2 min, Vector2 max, const Distance& distance, const Paint& paint) {
    // The box grows by a pixel for the soft edge and is clipped to the image, which keeps Blend's
    // reads and writes in bounds. A shape wholly outside leaves an empty range.
    int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    int x1 = std::min(m_image.Width() - 1, static_cast<int>(std::ceil(max.x)) + 1);
    int y1 = std::min(m_image.Height() - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The edge is one pixel wide: distance -0.5 or less covers fully, 0 covers half, 0.5
            // or more not at all.
            float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, paint(p), coverage);
        }
    }
    m_image.Touch();
}

float Painter::CircleDistance(Vector2 p, Vector2 center, float radius) { return (p - center).Magnitude() - radius; }

float Painter::EllipseDistance(Vector2 p, Vector2 center, Vector2 radii) {
    // Scales the ellipse to the unit circle, so neither radius may be zero.
    Vector2 q{(p.x - center.x) / radii.x, (p.y - center.y) / radii.y};
    float k = q.Magnitude();
    // The gradient has no direction at the centre; the shorter radius is the way to the nearest
    // edge.
    if (k < 1e-6f) return -std::min(radii.x, radii.y);
    // First-order distance: the implicit function over its gradient's length.
    Vector2 grad{q.x / (radii.x * k), q.y / (radii.y * k)};
    float g = grad.Magnitude();
    // For radii 10 and 5, a point 12 to the right has k = 1.2 and g = 0.1, which gives 2 pixels.
    // Off the axes the result is approximate.
    return g > 1e-6f ? (k - 1.0f) / g : (k - 1.0f) * std::min(radii.x, radii.y);
}

float Painter::RoundedRectDistance(Vector2 p, Vector2 min, Vector2 max, float radius) {
    Vector2 c = (min + max) * 0.5f;
    // Measures to a box shrunk by the radius, then takes the radius off, which rounds the corners.
    // At the centre of a 20 by 10 box with radius 2, d is (-8, -3) and the result -3 - 2 = -5.
    Vector2 half = (max - min) * 0.5f - Vector2{radius, radius};
    Vector2 d{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
    Vector2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

float Painter::CapsuleDistance(Vector2 p, Vector2 a, Vector2 b, float radius) {
    Vector2 pa = p - a;
    Vector2 ba = b - a;
    float len2 = ba.SqrMagnitude();
    // Clamping to the segment makes the round ends; when both ends coincide, h is 0 and the
    // capsule is a circle.
    float h = len2 > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Magnitude() - radius;
}

float Painter::PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
    // Exact distance to a simple polygon, negative inside (winding by crossings).
    float d = (p - v[0]).SqrMagnitude();
    float s = 1.0f;
    // j trails i and starts at the last point, so the closing edge is included. The list must not
    // be empty.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i];
        Vector2 w = p - v[i];
        // The lower bound keeps a repeated point, an edge of no length, from dividing by zero.
        float t = std::clamp(Vector2::Dot(w, e) / std::max(e.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
        Vector2 b = w - e * t;
        d = std::min(d, b.SqrMagnitude());
        bool c1 = p.y >= v[i].y;
        bool c2 = p.y < v[j].y;
        bool c3 = e.x * w.y > e.y * w.x;
        // Flips the sign for each edge crossing the point's row on one side; an odd number means
        // inside. Pairing >= with < counts a corner on that row once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

void Painter::FillCircle(Vector2 center, float radius, Color c) {
    Fill(center - Vector2{radius, radius}, center + Vector2{radius, radius},
         [=](Vector2 p) { return CircleDistance(p, center, radius); }, [=](Vector2) { return c; });
}

void Painter::StrokeCircle(Vector2 center, float radius, float width, Color c) {
    float outer = radius + width * 0.5f;
    // Half the width lies on each side of the circle: radius 10 and width 4 paint from 8 to 12.
    Fill(center - Vector2{outer, outer}, center + Vector2{outer, outer},
         [=](Vector2 p) { return std::fabs(CircleDistance(p, center, radius)) - width * 0.5f; },
         [=](Vector2) { return c; });
}

void Painter::FillEllipse(Vector2 center, Vector2 radii, Color c) {
    Fill(center - radii, center + radii, [=](Vector2 p) { return EllipseDistance(p, center, radii); },
         [=](Vector2) { return c; });
}

void Painter::FillRoundedRect(Vector2 min, Vector2 max, float radius, Color c) {
    Fill(min, max, [=](Vector2 p) { return RoundedRectDistance(p, min, max, radius); }, [=](Vector2) { return c; });
}

void Painter::FillCapsule(Vector2 a, Vector2 b, float radius, Color c) {
    Vector2 mn{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius};
    Vector2 mx{std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
    Fill(mn, mx, [=](Vector2 p) { return CapsuleDistance(p, a, b, radius); }, [=](Vector2) { return c; });
}

void Painter::FillPolygon(const std::vector<Vector2>& points, Color c) {
    if (points.size() < 3) return;
    Vector2 mn = points[0];
    Vector2 mx = points[0];
    for (Vector2 p : points) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // The points are captured by reference, which holds because Fill is done with the function
    // before it returns.
    Fill(mn, mx, [&](Vector2 p) { return PolygonDistance(p, points); }, [=](Vector2) { return c; });
}

}  // namespace hs
