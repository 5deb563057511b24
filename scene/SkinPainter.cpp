// The designed skins' painters: one for each part (segment, tail, head,
// horn), each reading only the design. The parts keep the default skin's
// picture sizes and pivots (scene/Art.cpp): a segment is a disc of the same
// radius, so bodies lay out and join as before at every scale, the tail's
// round part sits where the default's does under the last segment, and the
// horns grow from the same base point the head's two horn children use.
//
// Every picture paints itself on the first read of its pixels, as the rest
// of the art does: a catalogue of thirty-nine skins costs nothing until a
// skin is drawn.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "scene/Art.h"
#include "scene/ArtPainting.h"

namespace hs::Art::Paint {

namespace {

constexpr float kPi = 3.14159265f;

float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// 1 inside a shape whose signed distance (in the pattern's units) is `d`,
// 0 outside, with an edge `px` wide: patterns stay smooth at any size.
float Inside(float d, float px) { return std::clamp(0.5f - d / px, 0.0f, 1.0f); }
float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The outline: the design's rim, or a dark edge for a light skin and a light
// one for a dark skin, so every skin stands apart from the dark green ground.
Color EdgeOf(const SkinDesign& d) {
    if (d.rim.a > 0.0f) return d.rim;
    return Luminance(d.body) < 0.3f ? Lighten(d.body, 0.6f) : Darken(d.shade, 0.35f);
}
// The light of a glowing skin's edge.
Color GlowOf(const SkinDesign& d) { return d.rim.a > 0.0f ? Lighten(d.rim, 0.2f) : Lighten(d.accent, 0.5f); }

// How much of the pattern's two colours covers a point: `accent` the
// pattern's own colour, `light` the belly colour's marks.
struct Marks {
    float accent = 0.0f;
    float light = 0.0f;
};

// Five-pointed star of radius `r` around `at`, as a distance (negative inside).
float StarDistance(Vector2 u, Vector2 at, float r) {
    Vector2 v = u - at;
    float a = std::atan2(v.x, -v.y);
    float k = 0.5f + 0.5f * std::cos(5.0f * a);
    return v.Magnitude() - r * (0.45f + 0.55f * k * k * k);
}

// The pattern at `u`, a point of a disc of radius 1 (x across the body, y
// towards the tail); `px` is one picture pixel in those units.
Marks PatternAt(const SkinDesign& d, Vector2 u, float px) {
    const float s = d.patternScale;
    const float r = u.Magnitude();
    Marks m;
    switch (d.pattern) {
        case BodyPattern::saddle:
            m.light = 0.8f * Inside(Painter::EllipseDistance(u, {0, 0}, {0.3f * s, 0.55f}) * 0.3f * s, px);
            for (float side : {-1.0f, 1.0f}) m.accent = std::fmax(m.accent, Inside(Vector2::Distance(u, {side * 0.55f, 0.1f}) - 0.15f * s, px));
            break;
        case BodyPattern::stripe:  // one bold stripe down the spine and a thin line each side
            m.accent = Inside(std::fabs(u.x) - 0.17f * s, px);
            for (float side : {-1.0f, 1.0f}) m.light = std::fmax(m.light, Inside(std::fabs(u.x - side * 0.5f) - 0.06f * s, px));
            break;
        case BodyPattern::bands: {  // rings, seen as a band across every half segment
            m.accent = Inside(std::fabs(r - 0.58f) - 0.15f * s, px);
            m.light = Inside(std::fabs(r - 0.2f) - 0.07f * s, px);
            break;
        }
        case BodyPattern::spots: {
            const Vector2 at[] = {{-0.5f, 0.35f}, {0.45f, 0.5f}, {0.05f, 0.72f}, {0.55f, -0.2f}, {-0.35f, -0.45f}, {-0.05f, 0.15f}};
            const float size[] = {0.2f, 0.17f, 0.14f, 0.15f, 0.16f, 0.12f};
            for (int i = 0; i < 6; ++i) m.accent = std::fmax(m.accent, Inside(Vector2::Distance(u, at[i]) - size[i] * s, px));
            break;
        }
        case BodyPattern::scales: {  // overlapping rows of round scales, rims in the accent
            const float g = 0.34f / s;
            float best = 1e9f;
            Vector2 bestAt{};
            int row = static_cast<int>(std::floor(u.y / g));
            for (int ry = row - 1; ry <= row + 1; ++ry) {
                float off = (ry & 1) ? 0.5f * g : 0.0f;
                int col = static_cast<int>(std::floor((u.x - off) / g));
                for (int cx = col - 1; cx <= col + 1; ++cx) {
                    Vector2 c{static_cast<float>(cx) * g + off + 0.5f * g, static_cast<float>(ry) * g};
                    float dd = Vector2::Distance(u, c);
                    if (dd < best) {
                        best = dd;
                        bestAt = c;
                    }
                }
            }
            m.accent = Smooth(0.36f * g, 0.58f * g, best) * 0.9f;
            m.light = (1.0f - Smooth(0.0f, 0.3f * g, Vector2::Distance(u, bestAt + Vector2{0, -0.15f * g}))) * 0.55f;
            break;
        }
        case BodyPattern::diamonds: {  // a diamond down the back, a light heart in it
            float dia = std::fabs(u.x) + std::fabs(u.y - 0.15f);
            m.accent = Inside(dia - 0.62f * s, px * 1.4f);
            m.light = Inside(dia - 0.28f * s, px * 1.4f);
            break;
        }
        case BodyPattern::zigzag: {
            float phase = u.y * 2.2f * s;
            float tri = 2.0f * std::fabs(phase - std::floor(phase + 0.5f)) * 2.0f - 1.0f;
            m.accent = Inside(std::fabs(u.x - 0.32f * tri) - 0.14f * s, px * 1.3f);
            break;
        }
        case BodyPattern::polka: {
            const float g = 0.5f / s;
            Vector2 cell{u.x / g - std::floor(u.x / g) - 0.5f, u.y / g - std::floor(u.y / g) - 0.5f};
            m.accent = Inside((cell.Magnitude() - 0.27f) * g, px);
            break;
        }
        case BodyPattern::swirl: {  // a lollipop's twist
            float a = std::atan2(u.y, u.x) + r * 2.6f;
            m.accent = Smooth(-0.15f, 0.15f, std::sin(a * 3.0f)) * Smooth(0.08f, 0.2f, r);
            break;
        }
        case BodyPattern::ocelli:  // a peacock's eyes on both flanks
            for (float side : {-1.0f, 1.0f}) {
                float e = Vector2::Distance(u, {side * 0.48f, 0.3f});
                m.accent = std::fmax(m.accent, Inside(e - 0.3f * s, px) - Inside(e - 0.19f * s, px) + Inside(e - 0.08f * s, px));
                m.light = std::fmax(m.light, Inside(e - 0.19f * s, px) - Inside(e - 0.08f * s, px));
            }
            break;
        case BodyPattern::gradient:  // the accent glows in the core and fades to the flanks
            m.accent = 1.0f - Smooth(0.0f, 0.95f, r);
            m.light = 0.6f * Inside(std::fabs(u.x) - 0.05f, px) * (1.0f - Smooth(0.4f, 0.9f, r));
            break;
        case BodyPattern::stars: {
            m.accent = 0.55f * (1.0f - Smooth(0.1f, 1.0f, r));
            const Vector2 at[] = {{-0.35f, 0.38f}, {0.38f, 0.18f}, {0.0f, -0.42f}};
            const float size[] = {0.3f, 0.24f, 0.22f};
            for (int i = 0; i < 3; ++i) m.light = std::fmax(m.light, Inside(StarDistance(u, at[i], size[i] * s), px * 1.5f));
            break;
        }
    }
    m.accent = std::clamp(m.accent, 0.0f, 1.0f);
    m.light = std::clamp(m.light, 0.0f, 1.0f);
    return m;
}

// The scales' colour at `u` on a rounded part whose edge is at |u| = 1:
// shading, pattern, inner glow, top-left light and a metal's glint.
Color ScaleColour(const SkinDesign& d, Vector2 u, float px, float patternStrength, float lift) {
    const float r = std::fmin(1.0f, u.Magnitude());
    const float fall = r * r * r;
    Color body = Lighten(d.body, lift);
    Color col = Painter::Mix(body, d.shade, fall);
    const Marks m = PatternAt(d, u, px);
    col = Painter::Mix(col, Painter::Mix(d.accent, Darken(d.accent, 0.4f), fall), m.accent * patternStrength);
    col = Painter::Mix(col, d.belly, m.light * patternStrength * 0.9f);
    if (d.glow > 0.0f) col = Painter::Mix(col, GlowOf(d), Smooth(0.72f, 1.0f, r) * d.glow);
    // light from the top left, as on the default's scales
    float hl = std::fmax(0.0f, 1.0f - (u - Vector2{-0.35f, -0.35f}).Magnitude() * 1.6f);
    col = Painter::Mix(col, Lighten(body, 0.55f), hl * 0.5f);
    if (d.sheen > 0.0f) {
        // a metal: deeper shade across the lower right and a hard glint above
        float across = Smooth(-0.2f, 0.9f, 0.7f * u.x + 0.7f * u.y);
        col = Painter::Mix(col, Darken(col, 0.45f), across * d.sheen * 0.6f);
        float glint = std::fmax(0.0f, 1.0f - (u - Vector2{-0.3f, -0.45f}).Magnitude() * 3.2f);
        col = Painter::Mix(col, Color::White(), glint * glint * d.sheen);
    }
    col.a = 1.0f;
    return col;
}

// A segment: a disc of the default's radius, outlined, with the pattern.
SpritePtr PaintDesignBody(const SkinDesign& d, float ppu) {
    const int n = 136;
    return MakeSprite("body", n, n, ppu, {0.5f, 0.5f}, [=](Image& canvas) {
        Painter p(canvas);
        const Vector2 c{n * 0.5f, n * 0.5f};
        const float r = n * 0.5f - 3.0f;
        p.FillCircle(c, r + 2.0f, EdgeOf(d));
        p.Fill(c - Vector2{r, r}, c + Vector2{r, r}, [=](Vector2 q) { return Painter::CircleDistance(q, c, r); },
               [=](Vector2 q) { return ScaleColour(d, (q - c) / r, 1.0f / r, 1.0f, 0.0f); });
    });
}

// A line swept by a circle of changing radius: horns and tail tips.
struct Sweep {
    std::vector<Vector2> points;
    std::vector<float> radii;

    // Signed distance, and in `along` how far along the line (0..1) the nearest point lies.
    float Distance(Vector2 q, float* along = nullptr) const {
        float best = 1e9f, bestAlong = 0.0f;
        const size_t n = points.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            Vector2 a = points[i], b = points[i + 1];
            Vector2 ab = b - a;
            float len2 = std::fmax(1e-6f, ab.SqrMagnitude());
            float t = std::clamp(Vector2::Dot(q - a, ab) / len2, 0.0f, 1.0f);
            float rad = radii[i] + (radii[i + 1] - radii[i]) * t;
            float dd = Vector2::Distance(q, a + ab * t) - rad;
            if (dd < best) {
                best = dd;
                bestAlong = (static_cast<float>(i) + t) / static_cast<float>(n - 1);
            }
        }
        if (along) *along = bestAlong;
        return best;
    }
};

// A sweep from `base` heading `heading` (radians from straight up, positive
// to the right), turning by `turn` radians over its length as t^power.
Sweep Curve(Vector2 base, float heading, float length, float turn, float power, float r0, float r1, int steps = 16) {
    Sweep s;
    Vector2 at = base;
    const float step = length / static_cast<float>(steps);
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        s.points.push_back(at);
        s.radii.push_back(r0 + (r1 - r0) * t);
        float a = heading + turn * std::pow(t, power);
        at += Vector2{std::sin(a), -std::cos(a)} * step;
    }
    return s;
}

float SmoothUnion(float a, float b, float k) {
    float h = std::fmax(k - std::fabs(a - b), 0.0f) / k;
    return std::fmin(a, b) - h * h * k * 0.25f;
}

// Fills a shape and its outline `width` pixels wide in one pass: `paint`
// inside, `edge` in the band around it. Fill asks for a pixel's coverage and
// then for its colour, so the distance is worked out once a pixel and kept
// for the colour.
void FillOutlined(Painter& p, Vector2 lo, Vector2 hi, const std::function<float(Vector2)>& dist, float width, Color edge,
                  const std::function<Color(Vector2)>& paint) {
    float last = 0.0f;
    p.Fill(lo, hi,
           [&](Vector2 q) {
               last = dist(q);
               return last - width;
           },
           [&](Vector2 q) {
               const float inner = std::clamp(0.5f - last, 0.0f, 1.0f);
               return inner > 0.0f ? Painter::Mix(edge, paint(q), inner) : edge;
           });
}

// A horn: base at the bottom of its picture where the default's is, tip up.
SpritePtr PaintDesignHorn(const SkinDesign& d, float ppu) {
    const int w = 56, h = 96;
    return MakeSprite("horn", w, h, ppu, {0.5f, 4.0f / static_cast<float>(h)}, [=](Image& canvas) {
        Painter p(canvas);
        const Vector2 base{w * 0.5f, h - 6.0f};
        std::vector<Sweep> parts;
        switch (d.horns) {
            case HornShape::classic: parts.push_back(Curve(base, -0.05f, 84.0f, 0.35f, 2.0f, 17.0f, 2.5f)); break;
            case HornShape::stub: parts.push_back(Curve(base, 0.0f, 48.0f, 0.25f, 1.0f, 16.0f, 6.0f, 10)); break;
            case HornShape::spike: parts.push_back(Curve(base, 0.0f, 86.0f, 0.1f, 1.0f, 11.0f, 1.0f)); break;
            case HornShape::curled:  // a ram's hook curling out and back
                parts.push_back(Curve(base + Vector2{-8.0f, 0.0f}, 0.0f, 100.0f, 3.3f, 2.2f, 14.0f, 3.0f, 24));
                break;
            case HornShape::forked:
                parts.push_back(Curve(base, 0.05f, 84.0f, 0.15f, 1.0f, 14.0f, 1.5f));
                parts.push_back(Curve(base + Vector2{1.0f, -34.0f}, -0.75f, 34.0f, 0.5f, 1.0f, 8.0f, 1.5f, 8));
                break;
            case HornShape::crown:  // three tines, the middle one tallest
                parts.push_back(Curve(base, 0.0f, 80.0f, 0.0f, 1.0f, 13.0f, 4.0f));
                parts.push_back(Curve(base + Vector2{0.0f, -26.0f}, -0.7f, 34.0f, 0.5f, 1.0f, 7.0f, 3.5f, 8));
                parts.push_back(Curve(base + Vector2{0.0f, -26.0f}, 0.7f, 34.0f, -0.5f, 1.0f, 7.0f, 3.5f, 8));
                break;
            case HornShape::crystal: break;
        }
        const Color edge = Luminance(d.horn) < 0.3f ? Lighten(d.horn, 0.6f) : Darken(d.horn, 0.55f);
        const Vector2 lo{0, 0}, hi{static_cast<float>(w), static_cast<float>(h)};
        if (d.horns == HornShape::crystal) {
            // a faceted gem: light facet on the left, dark on the right, a bright ridge
            const std::vector<Vector2> gem = {{w * 0.5f, 4.0f},    {w * 0.72f, 30.0f}, {w * 0.66f, h - 6.0f},
                                              {w * 0.34f, h - 6.0f}, {w * 0.28f, 30.0f}};
            FillOutlined(p, lo, hi, [&](Vector2 q) { return Painter::PolygonDistance(q, gem); }, 2.0f, edge, [=](Vector2 q) {
                float ridge = q.x - (w * 0.5f + (q.y - 30.0f) * 0.06f);
                Color facet = ridge < 0.0f ? Lighten(d.horn, 0.4f) : Darken(d.horn, 0.3f);
                if (q.y < 30.0f) facet = Painter::Mix(facet, Color::White(), 0.25f);
                facet = Painter::Mix(facet, Color::White(), Inside(std::fabs(ridge) - 0.8f, 1.0f) * 0.7f);
                float glint = std::fmax(0.0f, 1.0f - Vector2::Distance(q, {w * 0.38f, 26.0f}) / 9.0f);
                return Painter::Mix(facet, Color::White(), glint);
            });
            return;
        }
        float along = 0.0f;  // of the pixel last measured: how far from the base towards the tip
        auto dist = [&](Vector2 q) {
            float best = 1e9f;
            for (const Sweep& s : parts) {
                float a = 0.0f;
                float dd = s.Distance(q, &a);
                if (dd < best) {
                    best = dd;
                    along = a;
                }
            }
            return best;
        };
        FillOutlined(p, lo, hi, dist, 2.0f, edge, [&](Vector2 q) {
            Color col = Painter::Mix(Darken(d.horn, 0.25f), Lighten(d.horn, 0.3f), along);
            if (d.sheen > 0.0f) {
                // a polished horn: a bright streak up its left side
                float streak = Inside(std::fabs(q.x - (w * 0.42f)) - 2.5f, 2.0f) * (1.0f - along * 0.5f);
                col = Painter::Mix(col, Color::White(), streak * d.sheen * 0.6f);
            } else {
                float groove = std::fabs(std::sin(q.y * 0.33f));
                col = Painter::Mix(col, Darken(d.horn, 0.3f), (1.0f - groove) * 0.25f * (1.0f - along));
            }
            if (d.horns == HornShape::crown && along > 0.85f) col = Painter::Mix(col, Lighten(d.accent, 0.3f), 0.8f);
            return col;
        });
    });
}

// The tail: the default's round part, and the style's tip.
SpritePtr PaintDesignTail(const SkinDesign& d, float ppu) {
    const int w = 120, h = 150;
    return MakeSprite("tail", w, h, ppu, {0.5f, 1.0f - 0.42f}, [=](Image& canvas) {
        Painter p(canvas);
        const Vector2 c{w * 0.5f, h * 0.42f};
        const float r = w * 0.5f - 4.0f;
        const Vector2 lo{0, 0}, hi{static_cast<float>(w), static_cast<float>(h)};
        // The tip grown from the round part, and what the style lays over the
        // tail's back half, the part the last segment leaves in sight.
        const float tipEnd = d.tail == TailStyle::drop || d.tail == TailStyle::spike ? h - 8.0f : h - 40.0f;
        const float tipRadius = d.tail == TailStyle::spike ? 2.5f : 6.0f;
        auto body = [=](Vector2 q) {
            float disc = Painter::CircleDistance(q, c, r);
            float tip = Painter::CapsuleDistance(q, c, Vector2{w * 0.5f, tipEnd}, tipRadius);
            return SmoothUnion(disc, tip, 26.0f);
        };
        std::vector<Sweep> extras;
        std::vector<std::vector<Vector2>> shapes;
        const float mx = w * 0.5f;
        switch (d.tail) {
            case TailStyle::fin:
                shapes.push_back({{mx, 86.0f}, {mx + 46.0f, h - 2.0f}, {mx, h - 20.0f}, {mx - 46.0f, h - 2.0f}});
                break;
            case TailStyle::arrow:
                extras.push_back(Curve({mx, 96.0f}, kPi, 30.0f, 0.0f, 1.0f, 7.0f, 4.0f, 4));
                shapes.push_back({{mx, h - 2.0f}, {mx - 24.0f, 114.0f}, {mx, 124.0f}, {mx + 24.0f, 114.0f}});
                break;
            case TailStyle::forked:
                for (float side : {-1.0f, 1.0f})
                    extras.push_back(Curve({mx, 96.0f}, kPi - side * 0.5f, 54.0f, side * 0.25f, 1.0f, 9.0f, 2.0f, 8));
                break;
            case TailStyle::rattle: {
                Sweep beads;
                const float at[] = {100.0f, 116.0f, 130.0f, 142.0f};
                const float size[] = {14.0f, 12.0f, 9.5f, 6.5f};
                for (int i = 0; i < 4; ++i) {
                    beads.points.push_back({mx, at[i]});
                    beads.radii.push_back(size[i]);
                }
                extras.push_back(beads);
                break;
            }
            case TailStyle::flame:
                // three tongues licking back, each ending in a point inside the picture
                for (float side : {-1.0f, 0.0f, 1.0f})
                    extras.push_back(Curve({mx + side * 12.0f, 92.0f}, kPi - side * 0.45f, side == 0.0f ? 54.0f : 42.0f,
                                           side * 0.35f, 1.5f, side == 0.0f ? 13.0f : 10.0f, 0.5f, 10));
                break;
            default: break;
        }
        float along = 0.0f;  // of the pixel last measured: how far along its sweep
        auto extra = [&](Vector2 q) {
            float best = 1e9f;
            for (const Sweep& s : extras) {
                float a = 0.0f;
                float dd = s.Distance(q, &a);
                if (dd < best) {
                    best = dd;
                    along = a;
                }
            }
            for (const auto& shape : shapes) best = std::fmin(best, Painter::PolygonDistance(q, shape));
            return best;
        };
        const Color edge = EdgeOf(d);
        FillOutlined(p, lo, hi, body, 2.0f, edge, [=](Vector2 q) {
            Vector2 u = (q - c) / r;
            Color col = ScaleColour(d, u, 1.0f / r, u.y > 0.9f ? 0.0f : 0.9f, 0.0f);
            if (u.y > 0.9f) {  // the narrowing tip in the body's colours
                float t = std::clamp((u.y - 0.9f) / 0.6f, 0.0f, 1.0f);
                col = Painter::Mix(Painter::Mix(d.body, d.shade, 0.5f), d.tail == TailStyle::spike ? d.accent : d.shade, t);
            }
            return col;
        });
        const bool hasExtra = !extras.empty() || !shapes.empty();
        if (hasExtra) {
            // everything the styles add lies below the round part's middle
            FillOutlined(p, {0.0f, 78.0f}, hi, extra, 2.0f, edge, [&](Vector2 q) {
                if (d.tail == TailStyle::rattle) {  // horny rings, each darker at its joint
                    float nearest = 1e9f;
                    for (float at : {100.0f, 116.0f, 130.0f, 142.0f}) nearest = std::fmin(nearest, std::fabs(q.y - at));
                    return Painter::Mix(Lighten(d.belly, 0.2f), Darken(d.belly, 0.45f), Smooth(3.0f, 8.0f, nearest));
                }
                if (d.tail == TailStyle::flame)  // hot and pale at the root, the accent at the tongues' ends
                    return Painter::Mix(Lighten(d.belly, 0.5f), d.accent, Smooth(0.1f, 0.8f, along));
                Color col = Painter::Mix(Lighten(d.accent, 0.3f), Darken(d.accent, 0.2f), Smooth(90.0f, 150.0f, q.y));
                if (d.tail == TailStyle::fin)  // ribs fanning out from the root
                    col = Painter::Mix(col, Darken(d.accent, 0.35f),
                                       Inside(std::fabs(std::sin(std::atan2(q.x - mx, q.y - 86.0f) * 9.0f)) * 8.0f - 1.2f, 1.0f) * 0.6f);
                return col;
            });
        }
    });
}

// The head: the default's wedge, brighter than the body, the pattern laid
// lighter over it, and the design's eyes.
SpritePtr PaintDesignHead(const SkinDesign& d, float ppu) {
    const int w = 160, h = 176;
    return MakeSprite("head", w, h, ppu, {0.5f, 1.0f - 0.55f}, [=](Image& canvas) {
        Painter p(canvas);
        const Vector2 c{w * 0.5f, h * 0.55f};
        auto dist = [=](Vector2 q) {
            float back = Painter::EllipseDistance(q, c, {w * 0.46f, h * 0.36f});
            float snout = Painter::EllipseDistance(q, c + Vector2{0, -h * 0.17f}, {w * 0.33f, h * 0.30f});
            return SmoothUnion(back, snout, 30.0f);
        };
        const Vector2 lo{0, 0}, hi{static_cast<float>(w), static_cast<float>(h)};
        const float unit = w * 0.46f;
        // Patterns that would crowd the eyes (eye spots, a swirl) leave the head to its blaze.
        const bool patterned = d.pattern != BodyPattern::ocelli && d.pattern != BodyPattern::swirl;
        FillOutlined(p, lo, hi, dist, 2.5f, EdgeOf(d), [=](Vector2 q) {
            return ScaleColour(d, (q - c) / unit * 0.9f, 1.0f / unit, patterned ? 0.6f : 0.0f, 0.12f);
        });
        if (!patterned || d.pattern == BodyPattern::saddle || d.pattern == BodyPattern::gradient)
            p.FillEllipse(c + Vector2{0, -h * 0.05f}, {w * 0.09f, h * 0.26f}, d.belly.WithAlpha(0.55f));
        if (d.jewel) {  // a gem on the brow, set in a ring of the horn's colour
            const Vector2 g = c + Vector2{0, -h * 0.02f};
            p.FillCircle(g, w * 0.085f, Darken(d.horn, 0.3f));
            p.FillCircle(g, w * 0.07f, d.horn);
            p.FillPolygon({g + Vector2{0, -w * 0.06f}, g + Vector2{w * 0.05f, 0}, g + Vector2{0, w * 0.06f}, g + Vector2{-w * 0.05f, 0}},
                          d.iris);
            p.FillCircle(g + Vector2{-w * 0.015f, -w * 0.02f}, w * 0.014f, Color::White());
        }
        const Color lid = Darken(d.shade, 0.5f);
        for (float side : {-1.0f, 1.0f}) {
            const Vector2 e = c + Vector2{side * w * 0.24f, -h * 0.22f};
            switch (d.eyes) {
                case EyeStyle::round:
                    p.FillCircle(e, w * 0.125f, lid);
                    p.FillCircle(e, w * 0.11f, Color::Hex(0xFFFDF4));
                    p.FillCircle(e + Vector2{side * w * 0.015f, -h * 0.02f}, w * 0.065f, d.iris);
                    p.FillCircle(e + Vector2{-w * 0.02f, -h * 0.045f}, w * 0.022f, Color::White());
                    break;
                case EyeStyle::big:  // wide and bright: the playful skins
                    p.FillCircle(e, w * 0.15f, lid);
                    p.FillCircle(e, w * 0.135f, Color::Hex(0xFFFDF4));
                    p.FillCircle(e + Vector2{side * w * 0.01f, -h * 0.03f}, w * 0.088f, d.iris);
                    p.FillCircle(e + Vector2{side * w * 0.01f, -h * 0.03f}, w * 0.05f, Color::Hex(0x101018));
                    p.FillCircle(e + Vector2{-w * 0.03f, -h * 0.06f}, w * 0.032f, Color::White());
                    p.FillCircle(e + Vector2{w * 0.03f, -h * 0.005f}, w * 0.014f, Color::White());
                    break;
                case EyeStyle::slit:  // a snake's coloured eye with an upright slit
                    p.FillCircle(e, w * 0.125f, lid);
                    p.FillCircle(e, w * 0.11f, d.iris);
                    p.FillCircle(e + Vector2{-w * 0.02f, -h * 0.02f}, w * 0.07f, Lighten(d.iris, 0.3f).WithAlpha(0.6f));
                    p.FillEllipse(e, {w * 0.022f, w * 0.09f}, Color::Hex(0x101018));
                    p.FillCircle(e + Vector2{-w * 0.04f, -h * 0.04f}, w * 0.02f, Color::White());
                    break;
                case EyeStyle::angry:  // round eyes under a frowning brow
                    p.FillCircle(e, w * 0.125f, lid);
                    p.FillCircle(e, w * 0.11f, Color::Hex(0xFFFDF4));
                    p.FillCircle(e + Vector2{-side * w * 0.02f, 0}, w * 0.06f, d.iris);
                    p.FillCircle(e + Vector2{-w * 0.02f, -h * 0.02f}, w * 0.018f, Color::White());
                    p.FillCapsule(e + Vector2{side * w * 0.14f, -w * 0.13f}, e + Vector2{-side * w * 0.11f, -w * 0.03f}, w * 0.04f, lid);
                    break;
                case EyeStyle::glowing:  // lit from within, with a thin slit
                    p.FillCircle(e, w * 0.17f, d.iris.WithAlpha(0.25f));
                    p.FillCircle(e, w * 0.145f, d.iris.WithAlpha(0.4f));
                    p.FillCircle(e, w * 0.12f, lid);
                    p.FillCircle(e, w * 0.105f, Lighten(d.iris, 0.25f));
                    p.FillCircle(e, w * 0.06f, Lighten(d.iris, 0.7f));
                    p.FillEllipse(e, {w * 0.014f, w * 0.075f}, Darken(d.iris, 0.7f));
                    break;
            }
        }
        for (float side : {-1.0f, 1.0f})
            p.FillEllipse(c + Vector2{side * w * 0.07f, -h * 0.43f}, {w * 0.02f, h * 0.014f}, lid);
    });
}

}  // namespace

Skin MakeSkin(const SkinDesign& d) {
    Skin skin;
    skin.Govde = PaintDesignBody(d, kPixelsPerUnit);
    skin.Kuyruk = PaintDesignTail(d, kPixelsPerUnit);
    skin.Kafa = PaintDesignHead(d, kPixelsPerUnit);
    skin.Boynuz = PaintDesignHorn(d, kPixelsPerUnit);
    return skin;
}

}  // namespace hs::Art::Paint
