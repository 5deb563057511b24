/*
 * Draws the game's pictures in code: snake parts, floor, controls, panels and icons. A builder
 * fixes the size, pivot and colours and hands MakeSprite a painting function, which runs against
 * the canvas of the sprite's Image and adds to the shared count that PaintedPictureCount reports.
 * Inside a painting the shapes are layered back to front, usually a dark, slightly larger copy
 * first and the coloured shape over it. Shapes are given as distance functions, negative inside,
 * so outlines come from subtracting a few pixels and blends from combining two distances.
 * RecolorSkin works differently: it reads the pixels of finished parts and turns their hue.
 */
#include "scene/Art.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Painter.h"
#include "scene/ArtPainting.h"

namespace hs::Art::Paint {

namespace {
size_t g_paintings = 0;  // every painting of this process, counted by MakeSprite
}  // namespace

// Wraps the painting in a function that the Image keeps, so whatever the painting needs must be
// captured by value: the builder's locals may be gone when it runs. Canvas y grows downwards while
// the pivot is a fraction measured from the bottom, hence the "1 - y" in the pivots below.
std::shared_ptr<Sprite> MakeSprite(std::string name, int w, int h, float ppu, Vector2 pivot, Image::Painting paint) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->image = std::make_shared<Image>(w, h, [paint = std::move(paint)](Image& canvas) {
        // Counted inside the wrapper, so the total tells how many paintings have run; a sprite
        // whose picture has not been painted adds nothing.
        ++g_paintings;
        paint(canvas);
    });
    s->pixelsPerUnit = ppu;
    s->pivot = pivot;
    return s;
}

namespace {

using Paint::MakeSprite;

// A picture whose pivot is its middle.
std::shared_ptr<Sprite> MakeSprite(std::string name, int w, int h, float ppu, Image::Painting paint) {
    // The call with a pivot finds the outer MakeSprite through the using-declaration above.
    // Without it this overload would hide the outer one inside the unnamed namespace.
    return MakeSprite(std::move(name), w, h, ppu, {0.5f, 0.5f}, std::move(paint));
}

// A disc with a soft top light and a darker rim: reads as a rounded scale.
void ShadedDisc(Painter& p, Vector2 c, float r, Color base, Color rim) {
    p.Fill(c - Vector2{r, r}, c + Vector2{r, r}, [=](Vector2 q) { return Painter::CircleDistance(q, c, r); },
           [=](Vector2 q) {
               // Distance from the centre as a share of the radius. It is capped at 1 because
               // pixels on the soft edge can lie just outside; the cube holds the rim colour back
               // to the border: halfway out it is mixed in at only 0.5^3 = 0.125.
               float d = (q - c).Magnitude() / r;
               Color col = Painter::Mix(base, rim, std::pow(std::fmin(d, 1.0f), 3.0f));
               // light from the top left
               Vector2 l = (q - (c + Vector2{-r * 0.35f, -r * 0.35f})) / r;
               // The highlight is strongest 0.35 r up and left of the centre and has faded out 1 /
               // 1.6 = 0.625 r away from that point.
               float hl = std::fmax(0.0f, 1.0f - l.Magnitude() * 1.6f);
               return Painter::Mix(col, Lighten(base, 0.55f), hl * 0.6f);
           });
}

}  // namespace

SkinColors DefaultSkinColors() {
    return {Color::Hex(0x3DBB6A), Color::Hex(0x1F7A45), Color::Hex(0xB8F08A), Color::Hex(0xF4E9C8)};
}

namespace {

// Body segment: a shaded disc with a light saddle along the back.
SpritePtr PaintBody(const SkinColors& k, float ppu) {
    int n = 136;
    return MakeSprite("body", n, n, ppu, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{n * 0.5f, n * 0.5f};
        float r = n * 0.5f - 3.0f;
        // The outline is a full disc two pixels wider than the body, which then covers all but a
        // thin ring. With n = 136 the body radius is 65 and the outline's 67, one pixel short of
        // the canvas edge; a wider outline needs a larger inset in r.
        p.FillCircle(c, r + 2.0f, Darken(k.shade, 0.35f));
        ShadedDisc(p, c, r, k.body, k.shade);
        p.FillEllipse(c + Vector2{0, 0}, {r * 0.30f, r * 0.55f}, k.belly.WithAlpha(0.75f));
        p.FillCircle(c + Vector2{-r * 0.52f, 0}, r * 0.13f, k.shade.WithAlpha(0.8f));
        p.FillCircle(c + Vector2{r * 0.52f, 0}, r * 0.13f, k.shade.WithAlpha(0.8f));
    });
}

// Tail: a drop narrowing towards the back (-y in the world, down in the image).
SpritePtr PaintTail(const SkinColors& k, float ppu) {
    int w = 120, h = 150;
    // The pivot sits on the centre of the round part, not of the picture: that centre is 0.42 h
    // from the top, so 0.58 h from the bottom. The two 0.42 values must change together, or the
    // tail turns about the wrong point.
    return MakeSprite("tail", w, h, ppu, {0.5f, 1.0f - 0.42f}, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{w * 0.5f, h * 0.42f};
        float r = w * 0.5f - 4.0f;
        auto dist = [=](Vector2 q) {
            float disc = Painter::CircleDistance(q, c, r);
            // The tip ends 8 pixels above the bottom with a radius of 6; the outline's 2 more
            // pixels bring it exactly to the canvas edge, so a larger radius or outline would be
            // cut off.
            float tip = Painter::CapsuleDistance(q, c, Vector2{w * 0.5f, h - 8.0f}, 6.0f);
            // smooth union of the round part and the tip
            float kk = 26.0f;
            // hh is 1 where both shapes are equally far and 0 once the distances differ by kk or
            // more. The next line then lowers the smaller distance by up to 26 * 0.25 = 6.5
            // pixels, which fills the crease where disc and tip meet.
            float hh = std::fmax(kk - std::fabs(disc - tip), 0.0f) / kk;
            return std::fmin(disc, tip) - hh * hh * kk * 0.25f;
        };
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)},
               [=](Vector2 q) { return dist(q) - 2.0f; }, [=](Vector2) { return Darken(k.shade, 0.35f); });
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, dist, [=](Vector2 q) {
            // Fully in shade 1.4 r = 78.4 pixels from the centre, about where the tip's axis ends,
            // so the colour darkens along the whole drop.
            float t = std::fmin(1.0f, (q - c).Magnitude() / (r * 1.4f));
            return Painter::Mix(k.body, k.shade, t * t);
        });
        p.FillEllipse(c + Vector2{0, r * 0.25f}, {r * 0.22f, r * 0.55f}, k.belly.WithAlpha(0.6f));
    });
}

// Head: a broad rounded wedge facing up, eyes near the front.
SpritePtr PaintHead(const SkinColors& k, float ppu) {
    int w = 160, h = 176;
    // As with the tail, the pivot is the point c of the painting: 0.55 h from the top is 0.45 h
    // from the bottom.
    return MakeSprite("head", w, h, ppu, {0.5f, 1.0f - 0.55f}, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{w * 0.5f, h * 0.55f};
        auto dist = [=](Vector2 q) {
            float back = Painter::EllipseDistance(q, c, {w * 0.46f, h * 0.36f});
            // A second shape further forward, towards smaller y. At this canvas size both its
            // radii come to 52.8 pixels, so the snout is round while the back is wider than it is
            // long.
            float snout = Painter::EllipseDistance(q, c + Vector2{0, -h * 0.17f}, {w * 0.33f, h * 0.30f});
            float kk = 30.0f;
            // The same smooth union as in PaintTail, with a wider blend: the seam swells by up to
            // 30 * 0.25 = 7.5 pixels and the sides of the head run on without a notch.
            float hh = std::fmax(kk - std::fabs(back - snout), 0.0f) / kk;
            return std::fmin(back, snout) - hh * hh * kk * 0.25f;
        };
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, [=](Vector2 q) { return dist(q) - 2.5f; },
               [=](Vector2) { return Darken(k.shade, 0.4f); });
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, dist, [=](Vector2 q) {
            // The cube keeps the middle of the head close to the body colour and leaves the shade
            // for the outer part, like the rim of ShadedDisc.
            float t = std::fmin(1.0f, (q - c).Magnitude() / (w * 0.55f));
            Color col = Painter::Mix(Lighten(k.body, 0.1f), k.shade, t * t * t);
            float hl = std::fmax(0.0f, 1.0f - (q - (c + Vector2{-w * 0.12f, -h * 0.12f})).Magnitude() / (w * 0.3f));
            return Painter::Mix(col, Lighten(k.body, 0.5f), hl * 0.35f);
        });
        // a light blaze down the middle
        p.FillEllipse(c + Vector2{0, -h * 0.05f}, {w * 0.09f, h * 0.26f}, k.belly.WithAlpha(0.55f));
        // eyes
        for (float side : {-1.0f, 1.0f}) {
            // side mirrors the eye about the middle line. The circles that follow go from large to
            // small, rim, white, pupil and glint; in another order the larger ones would hide the
            // smaller.
            Vector2 e = c + Vector2{side * w * 0.24f, -h * 0.22f};
            p.FillCircle(e, w * 0.125f, Darken(k.shade, 0.5f));
            p.FillCircle(e, w * 0.11f, Color::Hex(0xFFFDF4));
            // Shifted outwards by side and a little forwards, so the two eyes look ahead and
            // slightly apart.
            p.FillCircle(e + Vector2{side * w * 0.015f, -h * 0.02f}, w * 0.065f, Color::Hex(0x1B1B24));
            // The glint goes left on both eyes instead of being mirrored, matching the light from
            // the top left.
            p.FillCircle(e + Vector2{side * w * 0.0f - w * 0.02f, -h * 0.045f}, w * 0.022f, Color::White());
        }
        // nostrils
        for (float side : {-1.0f, 1.0f})
            p.FillEllipse(c + Vector2{side * w * 0.07f, -h * 0.43f}, {w * 0.02f, h * 0.014f}, Darken(k.shade, 0.5f));
    });
}

// Horn: a curved cone, base at the bottom of the image, tip up and slightly out.
SpritePtr PaintHorn(const SkinColors& k, float ppu) {
    int w = 56, h = 96;
    // The pivot is the middle of the base: 4 pixels above the bottom, the height at which the
    // outline below starts, so the horn is placed by its root.
    return MakeSprite("horn", w, h, ppu, {0.5f, 4.0f / static_cast<float>(h)}, [=](Image& canvas) {
        Painter p(canvas);
        std::vector<Vector2> outline;
        const int steps = 14;
        for (int i = 0; i <= steps; ++i) {  // outer edge, base to tip
            float t = static_cast<float>(i) / steps;
            float bend = t * t * 10.0f;
            // The half width shrinks evenly from 0.36 w = 20.16 pixels at the base to nothing at
            // the tip, while y rises from h - 4 = 92 to 6. The bend grows with t * t, so the base
            // stands straight and the tip ends 10 pixels to the right.
            outline.push_back({w * 0.5f - (1.0f - t) * w * 0.36f + bend, h - 4.0f - t * (h - 10.0f)});
        }
        // The second edge runs backwards so that the points form one closed loop. Walked from base
        // to tip as well, the outline would cross itself.
        for (int i = steps; i >= 0; --i) {  // inner edge, tip to base
            float t = static_cast<float>(i) / steps;
            float bend = t * t * 10.0f;
            outline.push_back({w * 0.5f + (1.0f - t) * w * 0.36f + bend, h - 4.0f - t * (h - 10.0f)});
        }
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)},
               [&](Vector2 q) { return Painter::PolygonDistance(q, outline) - 2.0f; },
               [=](Vector2) { return Darken(k.horn, 0.55f); });
        // The distance functions hold the outline by reference, which avoids copying the points;
        // it has to stay alive until both fills are done.
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)},
               [&](Vector2 q) { return Painter::PolygonDistance(q, outline); }, [=](Vector2 q) {
                   float t = q.y / static_cast<float>(h);  // 0 at the tip, 1 at the base
                   Color col = Painter::Mix(Lighten(k.horn, 0.3f), Darken(k.horn, 0.25f), t);
                   // ring grooves
                   float groove = std::fabs(std::sin(q.y * 0.33f));
                   return Painter::Mix(col, Darken(k.horn, 0.3f), (1.0f - groove) * 0.25f * t);
               });
    });
}

}  // namespace

// One scale for the four parts means that their pixel sizes set their relative sizes in the world:
// a head of 160 pixels is wider than a body segment of 136 in that same proportion. Changing a
// canvas size therefore resizes the part.
Skin MakeSkin(const SkinColors& k) {
    Skin skin;
    const float ppu = kPixelsPerUnit;
    skin.Govde = PaintBody(k, ppu);
    skin.Kuyruk = PaintTail(k, ppu);
    skin.Kafa = PaintHead(k, ppu);
    skin.Boynuz = PaintHorn(k, ppu);
    return skin;
}

SpritePtr GroundTile() {
    // 4 x 4 units at a lower resolution: the floor is seen at a distance.
    const int n = 256;
    // 256 pixels at n / 4 = 64 pixels a unit make the tile 4 units wide.
    return MakeSprite("ground", n, n, n / 4.0f, [=](Image& canvas) {
        Painter p(canvas);
        Color base = Color::Hex(0x1D3A2E);
        Color cell = Color::Hex(0x234636);
        Color edge = Color::Hex(0x16302A);
        p.Clear(base);
        // Offset rows of rounded hexagon-like cells: 4 x 4 cells a tile, seamless.
        const float s = n / 4.0f;
        // The loops go one cell past the tile so that cells cut by one side continue on the other.
        // In an even row the cell at x = 16 loses its left part, and column 4 at x = 272 paints
        // that part at the right edge; in an odd row column -1 at x = -16 completes column 3 at x
        // = 240. The number of rows in a tile must stay even, or the half-cell offset would not
        // match where tiles are stacked.
        for (int row = -1; row <= 4; ++row) {
            for (int col = -1; col <= 4; ++col) {
                // For row -1 the remainder is -1, which still counts as odd, so that row is
                // shifted like row 3, the one it stands in for.
                Vector2 c{(static_cast<float>(col) + (row % 2 ? 0.5f : 0.0f)) * s + s * 0.25f,
                          static_cast<float>(row) * s + s * 0.5f};
                p.FillCircle(c, s * 0.47f, edge);
                p.FillCircle(c, s * 0.42f, cell);
                p.FillCircle(c + Vector2{-s * 0.1f, -s * 0.1f}, s * 0.16f, Color::Hex(0x2A513F).WithAlpha(0.6f));
            }
        }
    });
}

SpritePtr BorderTile() {
    const int n = 64;
    // As many pixels a unit as the tile is wide, so it covers exactly one unit.
    return MakeSprite("border", n, n, static_cast<float>(n), [=](Image& canvas) {
        Painter p(canvas);
        p.Clear(Color::Hex(0xE0484F));
        // A constant negative distance puts every pixel inside, so the colour function decides the
        // whole square.
        p.Fill({0, 0}, {static_cast<float>(n), static_cast<float>(n)}, [](Vector2) { return -1.0f; }, [=](Vector2 q) {
            // Diagonal stripes: x + y repeats every 32, with 16 of each colour. The tile's 64
            // pixels hold two whole periods, so the stripes run on from tile to tile; a size that
            // is not a multiple of 32 would break them.
            float stripe = std::fmod(q.x + q.y, 32.0f) < 16.0f ? 1.0f : 0.0f;
            return Painter::Mix(Color::Hex(0xE0484F), Color::Hex(0xF6C343), stripe);
        });
    });
}

SpritePtr Disc(int pixels, Color fill, Color rim) {
    return MakeSprite("disc", pixels, pixels, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{pixels * 0.5f, pixels * 0.5f};
        // The rim is a full disc that the smaller fill leaves visible at the edge, and its width
        // grows with the size: at 100 pixels the radii are 49 and 45, a rim of 4.
        p.FillCircle(c, pixels * 0.5f - 1.0f, rim);
        p.FillCircle(c, pixels * 0.5f - 1.0f - pixels * 0.04f, fill);
    });
}

// The sizes come in canvas units, and the slice borders set at the end tell how much of each edge
// is corner, both in painted pixels and in canvas units. For 400 x 200 with radius 20 and rim 4
// the picture is 200 x 100 with radius 10 and rim 2; the corner of 20 + 4 + 2 = 26 units is then
// 13 pixels.
SpritePtr RoundedBox(int w, int h, int radius, Color fill, Color rim, float rimWidth) {
    // Big panels are painted at half size: they are smooth, and the screen stretches them anyway.
    const float corner = static_cast<float>(radius) + rimWidth + 2.0f;  // in canvas units
    float unitsPerPixel = 1.0f;
    // One long side is enough to halve both, which keeps the proportions; adding 1 rounds odd
    // sizes up. The halving has to come before the painting is created, because that copies the
    // values as they stand. The rim keeps at least 1.5 pixels so that a thin one stays visible.
    if (w > 300 || h > 300) {
        w = (w + 1) / 2;
        h = (h + 1) / 2;
        radius = (radius + 1) / 2;
        rimWidth = std::fmax(1.5f, rimWidth * 0.5f);
        unitsPerPixel = 2.0f;
    }
    auto box = MakeSprite("box", w, h, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        float r = static_cast<float>(radius);
        p.FillRoundedRect({1, 1}, {static_cast<float>(w) - 1, static_cast<float>(h) - 1}, r, rim);
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)},
               [=](Vector2 q) {
                   // The inner radius is the outer one less the rim, which keeps the rim equally
                   // wide round the corners. The minimum of 1 covers a rim as thick as the radius
                   // or thicker.
                   return Painter::RoundedRectDistance(q, {1 + rimWidth, 1 + rimWidth},
                                                       {w - 1 - rimWidth, h - 1 - rimWidth}, std::fmax(1.0f, r - rimWidth));
               },
               [=](Vector2 q) { return Painter::Mix(Lighten(fill, 0.12f), Darken(fill, 0.12f), q.y / static_cast<float>(h)); });
    });
    // The corners keep their roundness at any size; the gentle shading of the
    // middle stretches with it.
    box->slicePixels = std::fmin(corner / unitsPerPixel, static_cast<float>(std::min(w, h)) * 0.5f);
    // Back to canvas units from the capped pixel value, so both stay in step. The cap at half the
    // shorter side keeps opposite corners from overlapping: a 200 x 20 box that asks for 26 gets
    // 10.
    box->sliceUnits = box->slicePixels * unitsPerPixel;
    return box;
}

SpritePtr StickRing() {
    const int n = 320;
    return MakeSprite("stickRing", n, n, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{n * 0.5f, n * 0.5f};
        p.FillCircle(c, n * 0.5f - 2.0f, Color{0.05f, 0.08f, 0.1f, 0.35f});
        p.StrokeCircle(c, n * 0.5f - 8.0f, 8.0f, Color{1, 1, 1, 0.55f});
        for (int i = 0; i < 4; ++i) {  // small direction marks
            // Quarter turns: d points outwards and side is perpendicular to it, so the same
            // triangle, 22 pixels long and 32 wide, is reused for the four directions.
            float a = static_cast<float>(i) * 1.5707963f;
            Vector2 d{std::cos(a), std::sin(a)};
            Vector2 tip = c + d * (n * 0.43f);
            Vector2 side{-d.y, d.x};
            p.FillPolygon({tip, tip - d * 22.0f + side * 16.0f, tip - d * 22.0f - side * 16.0f}, Color{1, 1, 1, 0.5f});
        }
    });
}

SpritePtr StickKnob() {
    const int n = 160;
    return MakeSprite("stickKnob", n, n, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{n * 0.5f, n * 0.5f};
        // A shadow, 5 pixels lower than the knob and painted before it. Its lowest point is 74 + 5
        // = 79 pixels from the centre, still inside the half size of 80.
        p.FillCircle(c + Vector2{0, 5}, n * 0.5f - 6.0f, Color{0, 0, 0, 0.3f});
        ShadedDisc(p, c, n * 0.5f - 8.0f, Color::Hex(0xF2F4F8), Color::Hex(0xAEB7C6));
    });
}

SpritePtr FireButton() {
    const int n = 260;
    return MakeSprite("fire", n, n, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{n * 0.5f, n * 0.5f};
        p.FillCircle(c + Vector2{0, 6}, n * 0.5f - 6.0f, Color{0, 0, 0, 0.3f});
        ShadedDisc(p, c, n * 0.5f - 10.0f, Color::Hex(0xF0504F), Color::Hex(0x9E2330));
        p.StrokeCircle(c, n * 0.5f - 12.0f, 6.0f, Color{1, 1, 1, 0.7f});
        // two horns as the icon
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Vector2> horn;
            for (int i = 0; i <= 10; ++i) {
                float t = static_cast<float>(i) / 10.0f;
                // One edge of the horn; the loop below comes back along the other, which differs
                // only in the factor 1.6. At the base the edges are 33 and 66 pixels from the
                // middle line, and at t = 1 both terms with 1 - t vanish, so they meet at 44.
                horn.push_back({c.x + side * (18.0f + 30.0f * (1.0f - t) * 0.5f + t * t * 26.0f), c.y + 40.0f - t * 95.0f});
            }
            for (int i = 10; i >= 0; --i) {
                float t = static_cast<float>(i) / 10.0f;
                horn.push_back({c.x + side * (18.0f + 30.0f * (1.0f - t) * 1.6f + t * t * 26.0f), c.y + 40.0f - t * 95.0f});
            }
            p.FillPolygon(horn, Color::Hex(0xFFF6E0));
        }
        // Joins the bases of the two horns, which end 40 pixels below the centre, into one shape.
        p.FillEllipse(c + Vector2{0, 52}, {48, 22}, Color::Hex(0xFFF6E0));
    });
}

SpritePtr Egg(Color shell, Color speckle) {
    const int w = 72, h = 88;
    return MakeSprite("egg", w, h, kPixelsPerUnit, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{w * 0.5f, h * 0.55f};
        auto dist = [=](Vector2 q) {
            // narrower at the top: scale the ellipse's x by height
            float k = 1.0f - 0.18f * std::fmax(0.0f, (c.y - q.y) / (h * 0.45f));
            // k applies to the upper half only: below the centre the fmax gives 0 and the full
            // width of 0.44 w stays. At the very top k is 0.82, so the half width goes from 31.7
            // to 26 pixels.
            Vector2 r{w * 0.44f * k, h * 0.45f};
            return Painter::EllipseDistance(q, c, r);
        };
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, [=](Vector2 q) { return dist(q) - 2.0f; },
               [=](Vector2) { return Darken(shell, 0.5f); });
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, dist, [=](Vector2 q) {
            float hl = std::fmax(0.0f, 1.0f - (q - (c + Vector2{-w * 0.14f, -h * 0.16f})).Magnitude() / (w * 0.35f));
            return Painter::Mix(Painter::Mix(shell, Darken(shell, 0.25f), q.y / h), Color::White(), hl * 0.5f);
        });
        // Fractions of the whole picture, not offsets from the egg's centre; a new spot must be
        // chosen to lie within the shell, since the circles are not clipped to it.
        const Vector2 spots[] = {{0.38f, 0.5f}, {0.62f, 0.42f}, {0.55f, 0.7f}, {0.32f, 0.72f}, {0.68f, 0.62f}};
        for (Vector2 s : spots) p.FillCircle({s.x * w, s.y * h}, w * 0.05f, speckle);
    });
}

SpritePtr Fleck() {
    const int n = 24;
    return MakeSprite("fleck", n, n, kPixelsPerUnit, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{n * 0.5f, n * 0.5f};
        p.Fill({0, 0}, {static_cast<float>(n), static_cast<float>(n)},
               [=](Vector2 q) { return Painter::CircleDistance(q, c, n * 0.5f - 1.0f); }, [=](Vector2 q) {
                   // Opacity falls with the square of the distance: full in the middle, 0.75
                   // halfway out and about 0.16 at the circle's edge, so the fleck has no hard
                   // border.
                   float d = (q - c).Magnitude() / (n * 0.5f);
                   return Color::White().WithAlpha(1.0f - d * d);
               });
    });
}

}  // namespace hs::Art::Paint

namespace hs::Art::Paint {

namespace {
// Hue comes out as a fraction of a turn, from 0 up to 1, and saturation and value as fractions
// too. Black gets saturation 0 without a division by zero, and greys, which have no hue, leave
// early with 0 because the formulas divide by d.
void ToHsv(Color c, float& h, float& s, float& v) {
    float mx = std::fmax(c.r, std::fmax(c.g, c.b)), mn = std::fmin(c.r, std::fmin(c.g, c.b));
    v = mx;
    float d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    if (d <= 1e-6f) { h = 0; return; }
    if (mx == c.r) h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
    // fmod keeps the sign, so reds leaning to blue arrive negative: for (1, 0, 0.5) the hue is
    // -0.5 / 6 = -0.083, which becomes 0.917.
    if (h < 0) h += 1.0f;
}
// The inverse of ToHsv. A hue above 1 wraps round, so a turn can simply be added; it must not be
// negative, because the sectors are counted from 0. For h = 0.25 the scaled hue is 1.5, which
// gives x = c / 2 in sector 1: green full, red half, and m then lifts the three channels so that
// the largest equals v.
Color FromHsv(float h, float s, float v, float a) {
    h = std::fmod(h, 1.0f) * 6.0f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, a};
}
// Reads the base's pixels only when the recoloured picture is first painted.
SpritePtr Recolor(const SpritePtr& src, float turn, float sat) {
    // A part the base skin lacks stays absent.
    if (!src) return nullptr;
    const Image& from = *src->image;
    // The lambda copies the pointer src, which keeps the base sprite alive for as long as this
    // painting may need it. The reference `from` serves for the size only: used inside, it would
    // be captured as a copy of the whole Image. Size, scale and pivot are the base's, so the new
    // part fits in the same place.
    return MakeSprite(src->name, from.Width(), from.Height(), src->pixelsPerUnit, src->pivot, [=](Image& canvas) {
        const Image& base = *src->image;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                Color c = Image::Unpack(base.Get(x, y));
                float h, s, v;
                // The saturation decides whether a pixel changes. The white of the eye, 0xFFFDF4,
                // has 11 / 255 = 0.04 and stays, while strongly coloured pixels turn. Value and
                // alpha are passed on as they are, so shading and soft edges survive.
                ToHsv(c, h, s, v);
                // Only the coloured scales turn: eyes, horns and highlights stay.
                if (s > 0.25f) c = FromHsv(h + turn, std::fmin(1.0f, s * sat), v, c.a);
                canvas.Set(x, y, Image::Pack(c));
            }
    });
}
}  // namespace

// hueTurn is a fraction of a full turn, so 0.5 leads to the opposite hue, and saturation is a
// factor whose result is capped at 1. Boynuz is not replaced: the new skin keeps the horn of the
// base.
Skin RecolorSkin(const Skin& base, float hueTurn, float saturation) {
    Skin s = base;
    s.Kafa = Recolor(base.Kafa, hueTurn, saturation);
    s.Govde = Recolor(base.Govde, hueTurn, saturation);
    s.Kuyruk = Recolor(base.Kuyruk, hueTurn, saturation);
    return s;
}

SpritePtr Star(int n, Color fill) {
    return MakeSprite("star", n, n, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        std::vector<Vector2> pts;
        // Set slightly below the middle because a five-pointed star reaches further up than down:
        // for n = 100 the top tip is at y = 4 and the lower ones are near 91.
        Vector2 c{n * 0.5f, n * 0.52f};
        for (int i = 0; i < 10; ++i) {
            // Starts at -90 degrees, which is straight up as y grows downwards, and steps by 36
            // degrees. Even points are tips and odd ones notches, so the loop needs all ten to
            // close the star.
            float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
            float r = (i % 2 == 0 ? 0.48f : 0.2f) * static_cast<float>(n);
            pts.push_back(c + Vector2{std::cos(a) * r, std::sin(a) * r});
        }
        p.Fill({0, 0}, {static_cast<float>(n), static_cast<float>(n)},
               [&](Vector2 q) { return Painter::PolygonDistance(q, pts) - 3.0f; }, [=](Vector2) { return Darken(fill, 0.45f); });
        p.Fill({0, 0}, {static_cast<float>(n), static_cast<float>(n)}, [&](Vector2 q) { return Painter::PolygonDistance(q, pts); },
               [=](Vector2 q) { return Painter::Mix(Lighten(fill, 0.35f), fill, q.y / static_cast<float>(n)); });
    });
}

SpritePtr Bar(int w, int h, Color fill) {
    return MakeSprite("bar", w, h, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        // The radius is half the height of the inset box, which turns the short ends into half
        // circles.
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)},
               [=](Vector2 q) { return Painter::RoundedRectDistance(q, {1, 1}, {w - 1.0f, h - 1.0f}, h * 0.5f - 1.0f); },
               [=](Vector2 q) { return Painter::Mix(Lighten(fill, 0.3f), Darken(fill, 0.15f), q.y / static_cast<float>(h)); });
    });
}

SpritePtr Emblem(Color body, Color horn) {
    const int n = 360;
    return MakeSprite("emblem", n, n, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        Vector2 c{n * 0.5f, n * 0.55f};
        // a ring of body scales around the head
        for (int i = 0; i < 14; ++i) {
            float a = 2.2f + static_cast<float>(i) * 0.34f;
            float r = n * 0.34f;
            Vector2 q = c + Vector2{std::cos(a) * r, std::sin(a) * r};
            float sz = n * (0.1f - static_cast<float>(i) * 0.004f);
            p.FillCircle(q, sz + 3, Darken(body, 0.5f));
            ShadedDisc(p, q, sz, body, Darken(body, 0.35f));
        }
        // horns
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Vector2> h;
            for (int i = 0; i <= 12; ++i) {
                float t = static_cast<float>(i) / 12.0f;
                // One edge of the horn, the other following in reverse below. The base lies n *
                // 0.08 above c, within the head ellipse, so the horns must be painted before the
                // head, which then covers their roots.
                h.push_back({c.x + side * (n * 0.1f + t * t * n * 0.12f) - side * (1 - t) * n * 0.05f, c.y - n * 0.08f - t * n * 0.36f});
            }
            for (int i = 12; i >= 0; --i) {
                float t = static_cast<float>(i) / 12.0f;
                h.push_back({c.x + side * (n * 0.1f + t * t * n * 0.12f) + side * (1 - t) * n * 0.06f, c.y - n * 0.08f - t * n * 0.36f});
            }
            p.Fill({0, 0}, {static_cast<float>(n), static_cast<float>(n)},
                   [&](Vector2 q) { return Painter::PolygonDistance(q, h) - 3.0f; }, [=](Vector2) { return Darken(horn, 0.6f); });
            p.FillPolygon(h, horn);
        }
        // head
        p.FillEllipse(c, {n * 0.2f + 4, n * 0.17f + 4}, Darken(body, 0.5f));
        // The shading runs over the head's own height, from light at its top to the plain body
        // colour at its bottom, not over the whole canvas.
        p.Fill(c - Vector2{n * 0.2f, n * 0.17f}, c + Vector2{n * 0.2f, n * 0.17f},
               [=](Vector2 q) { return Painter::EllipseDistance(q, c, {n * 0.2f, n * 0.17f}); },
               [=](Vector2 q) { return Painter::Mix(Lighten(body, 0.25f), body, (q.y - c.y + n * 0.17f) / (n * 0.34f)); });
        for (float side : {-1.0f, 1.0f}) {
            Vector2 e = c + Vector2{side * n * 0.085f, -n * 0.03f};
            p.FillCircle(e, n * 0.045f, Color::Hex(0xFFFDF4));
            p.FillCircle(e + Vector2{0, n * 0.008f}, n * 0.025f, Color::Hex(0x1B1B24));
            p.FillCircle(e + Vector2{-n * 0.01f, -n * 0.008f}, n * 0.009f, Color::White());
        }
        p.FillEllipse(c + Vector2{0, n * 0.09f}, {n * 0.06f, n * 0.02f}, Darken(body, 0.45f));
    });
}

// A name that matches no branch gives the coin, so a misspelt one shows up as a coin and not as an
// error. Positions are fractions of n and scale with it; a few small corner radii are fixed in
// pixels.
SpritePtr Icon(const char* what, int n) {
    // Copied into a string because the painting compares it when it runs, and by then the caller's
    // characters may be gone.
    const std::string w = what;
    return MakeSprite("icon-" + w, n, n, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        const float f = static_cast<float>(n);
        Vector2 c{f * 0.5f, f * 0.5f};
        const Color ink = Color::Hex(0xFFF8E8);
        if (w == "skins") {  // a little coiled snake
            for (int i = 0; i < 6; ++i) {
                float a = static_cast<float>(i) * 0.9f;
                // The distance from the centre drops by 8 percent of the first radius a step, from
                // 0.22 f to 0.132 f, which winds the discs inwards.
                Vector2 q = c + Vector2{std::cos(a) * f * 0.22f, std::sin(a) * f * 0.22f} * (1.0f - static_cast<float>(i) * 0.08f);
                p.FillCircle(q, f * (0.13f - static_cast<float>(i) * 0.012f), i == 0 ? Lighten(Color::Hex(0x6FD08C), 0.2f) : Color::Hex(0x6FD08C));
            }
        } else if (w == "boosters") {  // a lightning bolt
            p.FillPolygon({{f * 0.58f, f * 0.08f}, {f * 0.25f, f * 0.55f}, {f * 0.47f, f * 0.55f}, {f * 0.38f, f * 0.92f},
                           {f * 0.75f, f * 0.42f}, {f * 0.53f, f * 0.42f}},
                          Color::Hex(0xFFD44D));
        } else if (w == "sound") {  // a speaker
            p.FillRoundedRect({f * 0.18f, f * 0.38f}, {f * 0.36f, f * 0.62f}, 4, ink);
            p.FillPolygon({{f * 0.3f, f * 0.38f}, {f * 0.55f, f * 0.18f}, {f * 0.55f, f * 0.82f}, {f * 0.3f, f * 0.62f}}, ink);
            p.StrokeCircle({f * 0.55f, f * 0.5f}, f * 0.18f, f * 0.05f, ink.WithAlpha(0.9f));
            p.StrokeCircle({f * 0.55f, f * 0.5f}, f * 0.3f, f * 0.05f, ink.WithAlpha(0.6f));
        } else if (w == "sound-off") {  // the speaker, silent and crossed out
            // The same box and cone as in "sound". Change both together, or the speaker will
            // differ between the two icons.
            p.FillRoundedRect({f * 0.18f, f * 0.38f}, {f * 0.36f, f * 0.62f}, 4, ink);
            p.FillPolygon({{f * 0.3f, f * 0.38f}, {f * 0.55f, f * 0.18f}, {f * 0.55f, f * 0.82f}, {f * 0.3f, f * 0.62f}}, ink);
            p.FillCapsule({f * 0.16f, f * 0.16f}, {f * 0.84f, f * 0.84f}, f * 0.065f, Color::Hex(0xE0484F));
        } else if (w == "social") {  // a speech bubble with a heart
            p.FillRoundedRect({f * 0.12f, f * 0.18f}, {f * 0.88f, f * 0.7f}, f * 0.16f, ink);
            p.FillPolygon({{f * 0.3f, f * 0.66f}, {f * 0.26f, f * 0.88f}, {f * 0.48f, f * 0.68f}}, ink);
            p.FillCircle({f * 0.42f, f * 0.38f}, f * 0.08f, Color::Hex(0xE0484F));
            p.FillCircle({f * 0.58f, f * 0.38f}, f * 0.08f, Color::Hex(0xE0484F));
            p.FillPolygon({{f * 0.35f, f * 0.42f}, {f * 0.65f, f * 0.42f}, {f * 0.5f, f * 0.58f}}, Color::Hex(0xE0484F));
        } else if (w == "video") {  // a play triangle in a rounded screen
            p.FillRoundedRect({f * 0.12f, f * 0.22f}, {f * 0.88f, f * 0.78f}, f * 0.12f, ink);
            p.FillPolygon({{f * 0.42f, f * 0.36f}, {f * 0.42f, f * 0.64f}, {f * 0.64f, f * 0.5f}}, Color::Hex(0xF0A431));
        } else if (w == "ghost") {
            // The box starts at the height of the disc's centre and is just as wide, so the sides
            // run on without a step. The three circles along its lower edge make the wavy hem.
            p.FillCircle({f * 0.5f, f * 0.42f}, f * 0.28f, Color{1, 1, 1, 0.9f});
            p.FillRoundedRect({f * 0.22f, f * 0.42f}, {f * 0.78f, f * 0.82f}, 2, Color{1, 1, 1, 0.9f});
            for (int i = 0; i < 3; ++i)
                p.FillCircle({f * (0.31f + 0.19f * static_cast<float>(i)), f * 0.82f}, f * 0.095f, Color{1, 1, 1, 0.9f});
            p.FillCircle({f * 0.41f, f * 0.42f}, f * 0.05f, Color::Hex(0x3A2F6B));
            p.FillCircle({f * 0.59f, f * 0.42f}, f * 0.05f, Color::Hex(0x3A2F6B));
        } else if (w == "grow") {  // an upward arrow
            p.FillPolygon({{f * 0.5f, f * 0.12f}, {f * 0.85f, f * 0.5f}, {f * 0.62f, f * 0.5f}, {f * 0.62f, f * 0.88f},
                           {f * 0.38f, f * 0.88f}, {f * 0.38f, f * 0.5f}, {f * 0.15f, f * 0.5f}},
                          Color::Hex(0xB8F08A));
        } else if (w == "lock") {  // a padlock
            // The shackle is three capsules sharing end points, whose round ends form the corners.
            // The body is painted afterwards and covers the lower ends of the two legs.
            p.FillCapsule({f * 0.36f, f * 0.46f}, {f * 0.36f, f * 0.3f}, f * 0.07f, ink);
            p.FillCapsule({f * 0.64f, f * 0.46f}, {f * 0.64f, f * 0.3f}, f * 0.07f, ink);
            p.FillCapsule({f * 0.36f, f * 0.3f}, {f * 0.64f, f * 0.3f}, f * 0.07f, ink);
            p.FillCircle({f * 0.5f, f * 0.3f}, f * 0.08f, Color::Clear());
            p.FillRoundedRect({f * 0.22f, f * 0.44f}, {f * 0.78f, f * 0.86f}, f * 0.08f, ink);
            p.FillCircle({f * 0.5f, f * 0.62f}, f * 0.07f, Color::Hex(0x5A5F73));
            p.FillRoundedRect({f * 0.47f, f * 0.62f}, {f * 0.53f, f * 0.76f}, 1, Color::Hex(0x5A5F73));
        } else if (w == "check") {  // a tick
            // Both strokes share the point (0.42, 0.74), where their round ends make a clean
            // corner.
            p.FillCapsule({f * 0.2f, f * 0.52f}, {f * 0.42f, f * 0.74f}, f * 0.085f, ink);
            p.FillCapsule({f * 0.42f, f * 0.74f}, {f * 0.82f, f * 0.28f}, f * 0.085f, ink);
        } else if (w == "gift") {  // a wrapped box with a bow
            p.FillRoundedRect({f * 0.2f, f * 0.42f}, {f * 0.8f, f * 0.84f}, f * 0.05f, Color::Hex(0xE0484F));
            p.FillRoundedRect({f * 0.15f, f * 0.3f}, {f * 0.85f, f * 0.45f}, f * 0.04f, Color::Hex(0xF06A70));
            // The ribbon comes after box and lid because it has to cross both.
            p.FillRoundedRect({f * 0.45f, f * 0.3f}, {f * 0.55f, f * 0.84f}, 1, Color::Hex(0xF6C343));
            p.FillCircle({f * 0.4f, f * 0.24f}, f * 0.09f, Color::Hex(0xF6C343));
            p.FillCircle({f * 0.6f, f * 0.24f}, f * 0.09f, Color::Hex(0xF6C343));
        } else if (w == "close") {  // a cross
            p.FillCapsule({f * 0.25f, f * 0.25f}, {f * 0.75f, f * 0.75f}, f * 0.08f, ink);
            p.FillCapsule({f * 0.75f, f * 0.25f}, {f * 0.25f, f * 0.75f}, f * 0.08f, ink);
        } else {  // a coin
            p.FillCircle(c, f * 0.45f, Color::Hex(0xB07A12));
            p.FillCircle(c, f * 0.38f, Color::Hex(0xF6C343));
            p.FillRoundedRect({f * 0.45f, f * 0.28f}, {f * 0.55f, f * 0.72f}, 3, Color::Hex(0xFFE9A8));
        }
    });
}

}  // namespace hs::Art::Paint

namespace hs::Art::Paint {

SpritePtr Backdrop(int w, int h) {
    return MakeSprite("backdrop", w, h, 100.0f, [=](Image& canvas) {
        Painter p(canvas);
        p.Fill({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, [](Vector2) { return -1.0f; }, [=](Vector2 q) {
            Vector2 c{w * 0.5f, h * 0.4f};
            // Distances are measured in heights, so the glow stays round whatever the width. The
            // dark colour is reached at 1 / 1.6 = 0.625 h: with a height of 1080 that is 675
            // pixels from the centre.
            float d = (q - c).Magnitude() / static_cast<float>(h);
            return Painter::Mix(Color::Hex(0x23573F), Color::Hex(0x08120E), std::fmin(1.0f, d * 1.6f));
        });
    });
}

}  // namespace hs::Art::Paint

namespace hs::Art {

// A running total for the process that nothing here resets; to count the paintings of one stretch
// of work, compare a reading before it with one after.
size_t PaintedPictureCount() { return Paint::g_paintings; }

}  // namespace hs::Art
