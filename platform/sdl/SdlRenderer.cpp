/*
 * Paints a scene through an SDL_Renderer from back to front: sprites mixed with particle flecks,
 * world canvases, the developer lines, then screen canvases. Draw works out a View for the frame
 * and hands it to the world passes, which turn world units into pixels with it, while screen
 * canvases go through Screen instead. Textures come from m_images and lettering from m_text.
 * During a screen canvas, m_clips holds the masks in force, and m_record, when set, gathers what
 * each interface element covered. Nothing here presents the finished frame.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/Button.h"
#include "platform/core/Camera.h"
#include "platform/core/DevOverlay.h"
#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/Log.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/RectMask.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/SpriteRenderer.h"

namespace hs {

namespace {

// The largest font size in pixels; both text paths cap at it, so a label zoomed beyond it stops
// growing.
constexpr int kMaxTextPixels = 1024;
constexpr uint64_t kSweepEvery = 600;  // frames between drops of textures of vanished images

// Clamps before scaling, so a tint above 1 gives 255 rather than wrapping; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Modulation stays with the texture after a draw, so it must be set before each copy; otherwise a
// picture shared by two objects would show the earlier one's colour.
void SetMod(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(t, ToByte(c.a));
}

// The tint of the nearest button on the object or above it.
Color TintOf(const SceneObject& obj) {
    // Starts at the object itself, so its own button wins over one on a parent.
    for (const Transform* t = &obj.transform; t; t = t->Parent())
        if (const Button* b = t->Object().GetComponent<Button>()) return b->CurrentTint();
    // White leaves colours unchanged when multiplied, so graphics outside a button keep theirs.
    return Color::White();
}

// A canvas rectangle (y up) in pixels (y down).
PixelRect ToPixels(const Rect& r) {
    float s = Screen::CanvasScale();
    // The top edge is y + height while y points up; that corner becomes the pixel rectangle's
    // origin, and width and height need only scaling.
    Vector2 topLeft = Screen::CanvasToPixel({r.x, r.y + r.height});
    return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

// The comparisons are strict: a rectangle that just touches the edge still counts as on screen.
bool OffScreen(const PixelRect& r, float w, float h) {
    return r.x > w || r.y > h || r.x + r.w < 0.0f || r.y + r.h < 0.0f;
}

// Rectangles that do not meet give a size of zero, never a negative one: 0..10 and 20..30 give x0
// = 20, x1 = 10, width 0. ClippedAway tests for that zero, and a clip nested in an empty one stays
// empty.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The whole pixels a clip keeps, edges rounded alike so neighbouring masks meet.
SDL_Rect WholePixels(const PixelRect& r) {
    // Both edges are rounded and the width taken between them. With x = 10.4 and w = 10.2 the
    // edges are 10 and 21, so the width is 11; rounding 10.2 alone would give 10 and leave a
    // column bare before a neighbour that starts at 20.6.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Part of a texture, in normalized coordinates (v down).
struct Uv {
    // The defaults span the whole texture.
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

// Draws the part of `dst` that a fill keeps, textured with the matching part
// of `uv` (or flat when there is no texture).
void DrawFilled(SDL_Renderer* r, SDL_Texture* texture, const PixelRect& dst, const Uv& uv, Color color,
                FillMethod method, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // An empty rectangle must stop here, because vertex divides by dst.w and dst.h.
    if (amount <= 0.0f || dst.w <= 0.0f || dst.h <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    // Ties texture coordinates to a point's place in the full dst, so a partial shape crops the
    // picture instead of squeezing it: a quarter-filled horizontal bar ends at fu = 0.25 and shows
    // the left quarter.
    auto vertex = [&](float x, float y) {
        float fu = (x - dst.x) / dst.w;
        float fv = (y - dst.y) / dst.h;
        // SDL refuses texture coordinates even a rounding error outside 0..1.
        float u = std::clamp(uv.u0 + (uv.u1 - uv.u0) * fu, 0.0f, 1.0f);
        float w = std::clamp(uv.v0 + (uv.v1 - uv.v0) * fv, 0.0f, 1.0f);
        return SDL_Vertex{SDL_FPoint{x, y}, c, SDL_FPoint{u, w}};
    };
    // The pie is the largest shape: the centre and at most six border points make 7 vertices, and
    // five triangles take 15 indices.
    std::array<SDL_Vertex, 8> v{};
    std::array<int, 18> idx{};
    int nv = 0;
    int ni = 0;
    if (method == FillMethod::Radial360) {
        // A pie from twelve o'clock clockwise: a fan from the centre through the
        // start, the corners passed and the end, all on the rectangle's border.
        const float hw = dst.w * 0.5f;
        const float hh = dst.h * 0.5f;
        const float cx = dst.x + hw;
        const float cy = dst.y + hh;
        // The arguments are swapped against the usual atan2(y, x) because the angle is measured
        // from up. A square gives 45 degrees; a 200 by 100 box gives atan2(100, 50), about 63.4.
        const float corner = std::atan2(hw, hh) * Mathf::Rad2Deg;  // top right, clockwise from up
        const float end = amount * 360.0f;
        std::array<float, 6> angles{};
        int na = 0;
        angles[static_cast<size_t>(na++)] = 0.0f;
        // Takes just the corners the sweep has passed, in clockwise order. For a square at amount
        // 0.5, end is 180, so the border points lie at 0, 45, 135 and 180 degrees and the fan has
        // three triangles.
        for (float a : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner})
            if (a < end) angles[static_cast<size_t>(na++)] = a;
        angles[static_cast<size_t>(na++)] = end;
        v[static_cast<size_t>(nv++)] = vertex(cx, cy);
        for (int i = 0; i < na; ++i) {
            float rad = angles[static_cast<size_t>(i)] * Mathf::Deg2Rad;
            float dx = std::sin(rad);
            float dy = -std::cos(rad);
            // The distance from the centre to the border along this ray: the nearer of the upright
            // and the level side. A ray parallel to a side never meets it, so 1e30 stands in and
            // the other side wins the min.
            float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                               std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
            v[static_cast<size_t>(nv++)] = vertex(cx + dx * t, cy + dy * t);
        }
        for (int i = 1; i + 1 < nv; ++i) {
            idx[static_cast<size_t>(ni++)] = 0;
            idx[static_cast<size_t>(ni++)] = i;
            idx[static_cast<size_t>(ni++)] = i + 1;
        }
    } else {
        // The bar stays a rectangle with one edge moved. A 200-pixel-high vertical fill at 0.25
        // puts y0 50 pixels above y1, and vertex gives it v from 0.75 to 1.
        float x0 = dst.x;
        float x1 = dst.x + dst.w;
        float y0 = dst.y;
        float y1 = dst.y + dst.h;
        if (method == FillMethod::Horizontal) x1 = dst.x + dst.w * amount;  // kept from the left
        if (method == FillMethod::Vertical) y0 = y1 - dst.h * amount;       // kept from the bottom
        v[0] = vertex(x0, y0);
        v[1] = vertex(x1, y0);
        v[2] = vertex(x1, y1);
        v[3] = vertex(x0, y1);
        nv = 4;
        idx = {0, 1, 2, 0, 2, 3};
        ni = 6;
    }
    // Geometry takes its colour from the vertices and ignores the texture's modulation, so SetMod
    // is not needed on this path.
    SDL_RenderGeometry(r, texture, v.data(), nv, idx.data(), ni);
}

}  // namespace

// The renderer is borrowed, here and in both helpers: it must outlive this object.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_images(renderer), m_text(renderer) {}

void SdlRenderer::Draw(Scene& scene) {
    scene.PrepareDraw();
    ++m_frame;
    m_stats = {};
    // Emptied before each frame, so the record describes one frame and the sequence numbers in
    // Note start again at 0.
    if (m_record) m_record->clear();
    // Governs plain fills, lines and untextured geometry, which would otherwise overwrite what
    // lies below whatever their alpha; textures carry their own blend mode.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    const Camera* camera = Camera::main;
    Color bg = camera ? camera->background : Color::Black();
    SDL_SetRenderDrawColor(m_renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(m_renderer);
    // A zero height would make pxPerUnit zero, and DrawTiled divides by it. The statistics and the
    // record are already reset by now, so they read as an empty frame.
    if (Screen::width <= 0 || Screen::height <= 0) return;

    // Without a camera, or with a size that cannot be divided by, the world is left out, but the
    // screen canvases below are still drawn.
    if (camera && camera->orthographicSize > 0.0f) {
        View view;
        view.width = static_cast<float>(Screen::width);
        view.height = static_cast<float>(Screen::height);
        // orthographicSize is half the visible height: 960 pixels with a size of 5 give 960 / 10 =
        // 96 pixels per unit. The width shown follows from the same scale.
        view.pxPerUnit = view.height / (2.0f * camera->orthographicSize);
        view.center = camera->GetTransform().Position();
        DrawSprites(scene, view);

        m_canvases.clear();
        for (const Canvas* c : scene.Canvases())
            if (c->mode == CanvasMode::World) m_canvases.push_back(c);
        // Stable, so canvases of equal order keep the scene's order from frame to frame and do not
        // swap places where they overlap.
        std::stable_sort(m_canvases.begin(), m_canvases.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        for (const Canvas* c : m_canvases) DrawWorldCanvas(*c, view);
        if (DevOverlay::enabled) DrawOverlay(view);
    }

    m_canvases.clear();
    for (const Canvas* c : scene.Canvases())
        if (c->mode == CanvasMode::Screen) m_canvases.push_back(c);
    std::stable_sort(m_canvases.begin(), m_canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Canvas* c : m_canvases) DrawScreenCanvas(*c);

    // Swept after the last pass, when no texture fetched in this frame is still waiting to be
    // drawn. At 60 frames a second this comes every ten seconds.
    if (m_frame % kSweepEvery == 0) m_images.Sweep();
}

void SdlRenderer::DrawOverlay(const View& view) {
    // The view's centre lands in the middle of the output, and y is subtracted because pixels
    // count downwards. In a 540 by 960 view at 96 pixels per unit, centred on the origin, (1, 2)
    // goes to (366, 288). DrawSpriteAt, DrawTiled and DrawWorldCanvas write out the same mapping,
    // so a change here must be made there too.
    auto toScreen = [&](Vector3 w) {
        return SDL_FPoint{view.width * 0.5f + (w.x - view.center.x) * view.pxPerUnit,
                          view.height * 0.5f - (w.y - view.center.y) * view.pxPerUnit};
    };
    for (const DevOverlay::Line& line : DevOverlay::Lines()) {
        SDL_SetRenderDrawColor(m_renderer, ToByte(line.color.r), ToByte(line.color.g), ToByte(line.color.b),
                               ToByte(line.color.a));
        SDL_FPoint a = toScreen(line.from);
        SDL_FPoint b = toScreen(line.to);
        SDL_RenderDrawLineF(m_renderer, a.x, a.y, b.x, b.y);
    }
}

void SdlRenderer::DrawSprites(const Scene& scene, const View& view) {
    // Sprites and particle systems share one list, so a burst can lie between two sprites. On
    // equal order the sprites come first, since they are added first and the sort is stable. Each
    // item has one of its two pointers set, and burst decides the path below.
    m_sorted.clear();
    for (const SpriteRenderer* sr : scene.SpriteRenderers())
        if (sr->sprite && sr->sprite->image && sr->color.a > 0.0f && sr->Object().ActiveInHierarchy())
            m_sorted.push_back({sr->sortingOrder, sr, nullptr});
    for (const ParticleSystem* ps : scene.ParticleSystems())
        if (ps->ShowsFlecks() && ps->sprite->image) m_sorted.push_back({ps->sortingOrder, nullptr, ps});
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (const WorldItem& item : m_sorted) {
        if (item.burst) {
            DrawFlecks(*item.burst, view);
            continue;
        }
        const SpriteRenderer* sr = item.sprite;
        SDL_Texture* texture = m_images.Get(sr->sprite->image);
        if (!texture) continue;
        if (sr->drawMode == SpriteDrawMode::Tiled)
            DrawTiled(*sr, texture, view);
        else
            DrawSimple(*sr, texture, view);
    }
}

// Fetches the texture once for the burst; DrawSpriteAt then culls and counts each fleck on its
// own.
void SdlRenderer::DrawFlecks(const ParticleSystem& ps, const View& view) {
    SDL_Texture* texture = m_images.Get(ps.sprite->image);
    if (!texture) return;
    for (int i = 0; i < ps.FleckCount(); ++i) {
        ParticleSystem::Pose pose = ps.FleckPose(i);
        DrawSpriteAt(*ps.sprite, texture, pose.position, pose.rotation, pose.scale, pose.color, view);
    }
}

void SdlRenderer::DrawSimple(const SpriteRenderer& sr, SDL_Texture* texture, const View& view) {
    const Transform& t = sr.GetTransform();
    // The rim colour is used only while the sprite is translucent, and it keeps its own alpha
    // instead of fading with the sprite's.
    const Color rim = sr.color.a < 1.0f ? sr.translucentRim : Color::Clear();
    DrawSpriteAt(*sr.sprite, texture, t.Position(), t.Rotation(), t.LossyScale(), sr.color, view, rim);
}

void SdlRenderer::DrawSpriteAt(const Sprite& sprite, SDL_Texture* texture, Vector3 p, float rotation, float scale,
                               Color color, const View& view, Color rim) {
    if (color.a <= 0.0f) return;
    // The scale's sign is dropped here because it returns below as a half turn; a negative size
    // would fail the next test.
    const Vector2 size = sprite.WorldSize() * std::fabs(scale) * view.pxPerUnit;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const float sx = view.width * 0.5f + (p.x - view.center.x) * view.pxPerUnit;
    const float sy = view.height * 0.5f - (p.y - view.center.y) * view.pxPerUnit;
    // The pivot in the picture, from its top-left corner.
    const float px = sprite.pivot.x * size.x;
    const float py = (1.0f - sprite.pivot.y) * size.y;
    // The distance from the pivot to the farthest corner, so the circle covers the sprite at any
    // angle: 60 by 80 pixels about the middle gives hypot(30, 40) = 50. The test may keep a sprite
    // that is just out of view but drops none that shows.
    const float reach = std::hypot(std::max(px, size.x - px), std::max(py, size.y - py));
    if (sx + reach < 0.0f || sx - reach > view.width || sy + reach < 0.0f || sy - reach > view.height) {
        ++m_stats.culled;
        return;
    }
    SetMod(texture, color);
    const SDL_FRect dst{sx - px, sy - py, size.x, size.y};
    // The world turns counter-clockwise with y up; SDL turns clockwise with y
    // down. A negative scale is a half turn about the pivot.
    float angle = -rotation + (scale < 0.0f ? 180.0f : 0.0f);
    // SDL wants the turning point relative to dst, not to the window.
    const SDL_FPoint center{px, py};
    auto copy = [&](SDL_Texture* t) {
        if (angle == 0.0f)
            SDL_RenderCopyF(m_renderer, t, nullptr, &dst);
        else
            SDL_RenderCopyExF(m_renderer, t, nullptr, &dst, static_cast<double>(angle), &center, SDL_FLIP_NONE);
    };
    copy(texture);
    ++m_stats.sprites;
    // The rim's picture is fetched only here, past the culling: one that is
    // never drawn on screen is never painted.
    if (rim.a > 0.0f) {
        // The outline goes on top, in the same rectangle and at the same angle. When it has no
        // texture the sprite simply stays without a rim.
        if (SDL_Texture* outline = m_images.Get(sprite.Rim())) {
            SetMod(outline, rim);
            copy(outline);
            ++m_stats.rims;
        }
    }
}

// Fills an area centred on the object with copies of the picture, starting at the bottom left, and
// draws only the tiles the camera sees. The object's rotation and the sprite's pivot play no part.
void SdlRenderer::DrawTiled(const SpriteRenderer& sr, SDL_Texture* texture, const View& view) {
    const Transform& t = sr.GetTransform();
    const Sprite& sprite = *sr.sprite;
    const float scale = std::fabs(t.LossyScale());
    const Vector2 tile = sprite.WorldSize() * scale;
    const Vector2 area = Vector2{std::fabs(sr.size.x), std::fabs(sr.size.y)} * scale;
    if (tile.x <= 0.0f || tile.y <= 0.0f || area.x <= 0.0f || area.y <= 0.0f) return;
    const Vector3 p = t.Position();
    const float left = p.x - area.x * 0.5f;
    const float right = p.x + area.x * 0.5f;
    const float bottom = p.y - area.y * 0.5f;
    const float top = p.y + area.y * 0.5f;
    // Half the visible size in world units, so the area can be cut to the view before tiles are
    // counted.
    const float halfW = view.width * 0.5f / view.pxPerUnit;
    const float halfH = view.height * 0.5f / view.pxPerUnit;
    const float x0 = std::max(left, view.center.x - halfW);
    const float x1 = std::min(right, view.center.x + halfW);
    const float y0 = std::max(bottom, view.center.y - halfH);
    const float y1 = std::min(top, view.center.y + halfH);
    if (x0 >= x1 || y0 >= y1) {
        ++m_stats.culled;
        return;
    }
    // Tiles are numbered from the area's left and bottom edges. With left = -10, tiles 4 wide and
    // x from -3 to 5 in view, i0 = floor(7 / 4) = 1 and i1 = ceil(15 / 4) - 1 = 3. The ceil less
    // one avoids an extra tile when the view ends exactly on a tile's edge.
    const int i0 = std::max(0, static_cast<int>(std::floor((x0 - left) / tile.x)));
    const int i1 = static_cast<int>(std::ceil((x1 - left) / tile.x)) - 1;
    const int j0 = std::max(0, static_cast<int>(std::floor((y0 - bottom) / tile.y)));
    const int j1 = static_cast<int>(std::ceil((y1 - bottom) / tile.y)) - 1;
    // Multiplied as long long, because two int ranges can overflow an int before the limit below
    // is tested.
    const long long count = static_cast<long long>(i1 - i0 + 1) * static_cast<long long>(j1 - j0 + 1);
    if (count <= 0) return;
    // A tiny tile on a huge area would stall the frame. The flag is static, so the log gets one
    // line per run rather than one per frame, whichever sprite caused it.
    if (count > kMaxTiles) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Write("render: a tiled sprite would need " + std::to_string(count) + " tiles; it is left out");
        }
        return;
    }
    const int imageW = sprite.image->Width();
    const int imageH = sprite.image->Height();
    // Tile edges are rounded to whole pixels from their world positions, so
    // neighbours share their edge exactly and no seam shows.
    auto toX = [&](float wx) {
        return static_cast<int>(std::lround(view.width * 0.5f + (wx - view.center.x) * view.pxPerUnit));
    };
    auto toY = [&](float wy) {
        return static_cast<int>(std::lround(view.height * 0.5f - (wy - view.center.y) * view.pxPerUnit));
    };
    SetMod(texture, sr.color);
    for (int j = j0; j <= j1; ++j) {
        const float ty0 = bottom + static_cast<float>(j) * tile.y;
        const float ty1 = std::min(ty0 + tile.y, top);
        // The lower world edge is the larger pixel y, so sy1 comes from ty0. A row thinner than a
        // pixel can round to nothing and is skipped.
        const int sy1 = toY(ty0);
        const int sy0 = toY(ty1);
        if (sy1 <= sy0) continue;
        // A row cut by the top edge keeps the lower part of the picture.
        const int srcH = ty1 < ty0 + tile.y
                             ? std::clamp(static_cast<int>(std::lround((ty1 - ty0) / tile.y * static_cast<float>(imageH))),
                                          1, imageH)
                             : imageH;
        for (int i = i0; i <= i1; ++i) {
            const float tx0 = left + static_cast<float>(i) * tile.x;
            const float tx1 = std::min(tx0 + tile.x, right);
            const int sx0 = toX(tx0);
            const int sx1 = toX(tx1);
            if (sx1 <= sx0) continue;
            const int srcW =
                tx1 < tx0 + tile.x
                    ? std::clamp(static_cast<int>(std::lround((tx1 - tx0) / tile.x * static_cast<float>(imageW))), 1,
                                 imageW)
                    : imageW;
            // Source rows count from the top, so keeping the lower part means starting at imageH -
            // srcH: a 64-pixel picture on a 2-unit tile cut to 0.5 units gives srcH = 16 and
            // starts at row 48. A column cut on the right keeps its left part.
            const SDL_Rect src{0, imageH - srcH, srcW, srcH};
            const SDL_Rect dst{sx0, sy0, sx1 - sx0, sy1 - sy0};
            SDL_RenderCopy(m_renderer, texture, (srcW == imageW && srcH == imageH) ? nullptr : &src, &dst);
            ++m_stats.tiles;
        }
    }
}

// Draws only the text of a world canvas; other components are passed over. Each label is centred
// on its object's position.
void SdlRenderer::DrawWorldCanvas(const Canvas& canvas, const View& view) {
    canvas.ForEachVisible([&](SceneObject& obj, float alpha) {
        for (const auto& c : obj.Components()) {
            const auto* text = dynamic_cast<const UIText*>(c.get());
            if (!text || text->text.empty()) continue;
            const Color color = text->color;
            if (color.a * alpha <= 0.0f) continue;
            const Transform& t = obj.transform;
            // Text follows the zoom but not below the canvas's minimum: 0.1 units at 96 pixels per
            // unit is 9.6 pixels, which a minimum of 14 raises to 14.
            const float pixels =
                std::max(text->fontSize * std::fabs(t.LossyScale()) * view.pxPerUnit, canvas.minTextPixels);
            const int px = std::min(static_cast<int>(std::lround(pixels)), kMaxTextPixels);
            if (px < 1) continue;
            const Vector3 p = t.Position();
            const float sx = view.width * 0.5f + (p.x - view.center.x) * view.pxPerUnit;
            const float sy = view.height * 0.5f - (p.y - view.center.y) * view.pxPerUnit;
            // Before laying out: a label cannot reach farther than an em per byte.
            const float reach = static_cast<float>(px) * static_cast<float>(text->text.size() + 1);
            // A rough test that spares the layout of far-off labels; the exact one follows once
            // the block's size is known.
            if (sx + reach < 0.0f || sx - reach > view.width || sy + reach < 0.0f || sy - reach > view.height)
                continue;
            const TextStyle style{px, text->bold, 0, text->richText};
            const TextBlock& block = m_text.Layout(text->text, style);
            const float bw = static_cast<float>(block.width);
            const float bh = static_cast<float>(block.height);
            const PixelRect area{sx - bw * 0.5f, sy - bh * 0.5f, bw, bh};
            if (OffScreen(area, view.width, view.height)) continue;
            TextPaint paint;
            paint.color = color;
            paint.modulate = Color{1.0f, 1.0f, 1.0f, alpha};
            paint.outline = text->outline;
            m_text.DrawBlock(block, px, area, text->alignment, paint);
            ++m_stats.texts;
        }
    });
}

// Each entry already holds the overlap with the masks outside it, so the last one alone is the
// clip in force and a nested mask cannot show more than its parent: 50..150 inside 0..100 keeps
// 50..100. The stack stays in fractions and only SDL's copy is rounded, so rounding does not build
// up with depth.
void SdlRenderer::PushClip(const SceneObject& owner, const PixelRect& rect) {
    const PixelRect kept = m_clips.empty() ? rect : Intersect(m_clips.back().rect, rect);
    m_clips.push_back({&owner, kept});
    const SDL_Rect r = WholePixels(kept);
    SDL_RenderSetClipRect(m_renderer, &r);
}

// Called for objects with and without a mask; only the owner of the innermost clip removes one.
// The clip outside it then comes back into force, or none.
void SdlRenderer::PopClip(const SceneObject& owner) {
    if (m_clips.empty() || m_clips.back().owner != &owner) return;
    m_clips.pop_back();
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    } else {
        const SDL_Rect r = WholePixels(m_clips.back().rect);
        SDL_RenderSetClipRect(m_renderer, &r);
    }
}

// Lets callers skip elements that a mask hides completely. Unlike in OffScreen, merely touching
// the edge counts as hidden, since the overlap has no area.
bool SdlRenderer::ClippedAway(const PixelRect& rect) const {
    if (m_clips.empty()) return false;
    const PixelRect kept = Intersect(m_clips.back().rect, rect);
    return kept.w <= 0.0f || kept.h <= 0.0f;
}

void SdlRenderer::DrawScreenCanvas(const Canvas& canvas) {
    m_clips.clear();
    canvas.ForEachVisible([&](SceneObject& obj, float alpha) {
        const RectTransform* rt = obj.GetComponent<RectTransform>();
        // Leaving here also skips PushClip; PopClip copes, because the owner will not match.
        if (!rt || alpha <= 0.0f) return;

        // TintOf climbs the parents, so it runs only once a graphic is found, and its result
        // serves the object's other graphics.
        bool tinted = false;
        Color modulate = Color::White();
        for (const auto& c : obj.Components()) {
            const Component* comp = c.get();
            const auto* graphic = dynamic_cast<const Graphic*>(comp);
            if (!graphic) continue;
            if (!tinted) {
                tinted = true;
                modulate = TintOf(obj);
                modulate.a *= alpha;
            }
            if (const auto* image = dynamic_cast<const UIImage*>(comp))
                DrawImage(*image, *rt, modulate);
            else if (const auto* raw = dynamic_cast<const UIRawImage*>(comp))
                DrawRawImage(*raw, *rt, modulate);
            else if (const auto* text = dynamic_cast<const UIText*>(comp))
                DrawText(*text, *rt, modulate);
        }
        // A mask's own picture is drawn whole; its clip holds for its branch.
        if (obj.GetComponent<RectMask>()) PushClip(obj, ToPixels(rt->WorldRect()));
    }, [&](SceneObject& obj) { PopClip(obj); });
    // SDL keeps its clip rectangle until told otherwise, so one left over would cut the canvases
    // drawn next.
    if (!m_clips.empty()) {
        m_clips.clear();
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
}

void SdlRenderer::DrawImage(const UIImage& image, const RectTransform& rt, Color modulate) {
    const Color color = Multiply(image.color, modulate);
    if (color.a <= 0.0f) return;
    PixelRect dst = ToPixels(rt.WorldRect());
    // With a record, an element that paints nothing is still noted: flagged offScreen here, and
    // below, when a mask hides it, unflagged but with the clip that Note adds.
    if (OffScreen(dst, static_cast<float>(Screen::width), static_cast<float>(Screen::height))) {
        if (m_record) Note(image.Object(), DrawnElement::Kind::Image, dst, true);
        return;
    }
    if (ClippedAway(dst)) {
        if (m_record) Note(image.Object(), DrawnElement::Kind::Image, dst, false);
        return;
    }
    SDL_Texture* texture = nullptr;
    if (image.sprite && image.sprite->image) {
        texture = m_images.Get(image.sprite->image);
        // A picture without a texture draws nothing and is not noted, whereas an image without a
        // sprite goes on and becomes a flat rectangle.
        if (!texture) return;
        if (image.preserveAspect) {
            const float aspect =
                static_cast<float>(image.sprite->image->Width()) / static_cast<float>(image.sprite->image->Height());
            // Shrinks the side that is too long and centres the result: a square picture in 200 by
            // 100 has aspect 1, so w becomes 100 and x moves right by 50.
            if (dst.w > dst.h * aspect) {
                float w = dst.h * aspect;
                dst.x += (dst.w - w) * 0.5f;
                dst.w = w;
            } else {
                float h = dst.w / aspect;
                dst.y += (dst.h - h) * 0.5f;
                dst.h = h;
            }
        }
    }
    // A full bar counts as unfilled and takes the ordinary path, where slicing and turning apply;
    // a partly filled one is stretched whole by DrawFilled.
    const bool filled = image.fillMethod != FillMethod::None && image.fillAmount < 1.0f;
    if (m_record && (!filled || image.fillAmount > 0.0f)) {
        // Only the part a bar's fill keeps is drawn; a pie may reach any corner.
        PixelRect kept = dst;
        if (filled && image.fillMethod == FillMethod::Horizontal) kept.w *= image.fillAmount;
        if (filled && image.fillMethod == FillMethod::Vertical) {
            // The bottom is kept and y points down, so the top edge moves: a height of 200 at 0.25
            // shifts y by 150 and leaves 50.
            kept.y += kept.h * (1.0f - image.fillAmount);
            kept.h *= image.fillAmount;
        }
        Note(image.Object(), DrawnElement::Kind::Image, kept, false);
    }
    ++m_stats.images;
    if (filled) {
        DrawFilled(m_renderer, texture, dst, Uv{}, color, image.fillMethod, image.fillAmount);
        return;
    }
    const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
    if (texture && image.sprite->slicePixels > 0.0f && !image.preserveAspect) {
        SetMod(texture, color);
        // The border's size on screen, from sliceUnits; slicePixels measures the same border in
        // the picture's own pixels. Slices are not turned with the object.
        const float corner = image.sprite->sliceUnits * Screen::CanvasScale() * rt.CanvasScale();
        DrawSliced(texture, *image.sprite, dst, corner);
    } else if (texture) {
        SetMod(texture, color);
        // A picture turned on the canvas (the menu's skin preview lies on its
        // side) turns about its middle; y up on the canvas is y down on screen.
        const float turn = rt.GetTransform().Rotation();
        if (turn != 0.0f)
            SDL_RenderCopyExF(m_renderer, texture, nullptr, &rect, static_cast<double>(-turn), nullptr, SDL_FLIP_NONE);
        else
            SDL_RenderCopyF(m_renderer, texture, nullptr, &rect);
    } else {
        SDL_SetRenderDrawColor(m_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
        SDL_RenderFillRectF(m_renderer, &rect);
    }
}

// Cuts the picture into three by three pieces: the corners keep their proportions, the edges
// stretch along one axis and the middle along both.
void SdlRenderer::DrawSliced(SDL_Texture* texture, const Sprite& sprite, const PixelRect& dst, float corner) {
    const int iw = sprite.image->Width();
    const int ih = sprite.image->Height();
    // A panel smaller than its two corners shows its corners smaller, in proportion.
    const float c = std::max(0.0f, std::min({corner, dst.w * 0.5f, dst.h * 0.5f}));
    // Cuts the source border by the same factor as the corner, so its scale stays the same. With
    // corner 20 in a panel 30 high, c = 15 and k = 0.75, and a 16-pixel border gives 12 source
    // pixels: 15 / 12 equals 20 / 16.
    const float k = corner > 0.0f ? c / corner : 0.0f;
    // At most half the picture, so the cut lines below never cross.
    const int sx = std::clamp(static_cast<int>(std::lround(sprite.slicePixels * k)), 0, iw / 2);
    const int sy = std::clamp(static_cast<int>(std::lround(sprite.slicePixels * k)), 0, ih / 2);
    const int xs[4] = {0, sx, iw - sx, iw};
    const int ys[4] = {0, sy, ih - sy, ih};
    // Whole pixels, so the nine pieces share their edges and no seam shows.
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    const int dx[4] = {px(dst.x), px(dst.x + c), px(dst.x + dst.w - c), px(dst.x + dst.w)};
    const int dy[4] = {px(dst.y), px(dst.y + c), px(dst.y + dst.h - c), px(dst.y + dst.h)};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            const SDL_Rect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // A border of zero or a panel just two corners wide leaves some pieces empty.
            if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_RenderCopy(m_renderer, texture, &src, &to);
        }
    }
}

// Stretches the texture over the whole rectangle, with no fill, slicing or aspect. Without a
// texture nothing is drawn, not even a flat colour.
void SdlRenderer::DrawRawImage(const UIRawImage& image, const RectTransform& rt, Color modulate) {
    const Color color = Multiply(image.color, modulate);
    if (color.a <= 0.0f || !image.texture) return;
    const PixelRect dst = ToPixels(rt.WorldRect());
    if (OffScreen(dst, static_cast<float>(Screen::width), static_cast<float>(Screen::height))) {
        if (m_record) Note(image.Object(), DrawnElement::Kind::RawImage, dst, true);
        return;
    }
    if (ClippedAway(dst)) {
        if (m_record) Note(image.Object(), DrawnElement::Kind::RawImage, dst, false);
        return;
    }
    SDL_Texture* texture = m_images.Get(image.texture);
    if (!texture) return;
    if (m_record) Note(image.Object(), DrawnElement::Kind::RawImage, dst, false);
    SetMod(texture, color);
    const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(m_renderer, texture, nullptr, &rect);
    ++m_stats.images;
}

void SdlRenderer::DrawText(const UIText& text, const RectTransform& rt, Color modulate) {
    if (text.text.empty() || text.color.a * modulate.a <= 0.0f) return;
    const PixelRect area = ToPixels(rt.WorldRect());
    const float pixels = text.fontSize * Screen::CanvasScale() * rt.CanvasScale();
    const int px = std::min(static_cast<int>(std::lround(pixels)), kMaxTextPixels);
    if (px < 1) return;
    // At least 1, because a wrap width of 0 means no wrapping.
    const int boxW = std::max(1, static_cast<int>(std::floor(area.w + 0.5f)));
    const int wrap = text.wrap ? boxW : 0;
    // Values with remainder 1, such as 1, 4 and 7, count as centred; the style gets the flag only
    // when the text wraps.
    const bool centred = static_cast<int>(text.alignment) % 3 == 1;
    TextStyle style{px, text.bold, wrap, text.richText, centred && wrap > 0};
    if (text.fit) {
        const int floorPx = static_cast<int>(std::lround(text.minFontSize * Screen::CanvasScale() * rt.CanvasScale()));
        // The fitted size replaces px in the style, so the record and the drawing below both use
        // it.
        style.pixelSize = m_text.FitPixels(text.text, style, floorPx, boxW,
                                           std::max(1, static_cast<int>(std::floor(area.h + 0.5f))));
    }
    // Noted before the mask test, so hidden text is recorded too. Note must come first: back() is
    // then this element, which gets the rectangle of the laid-out text beside that of its box.
    if (m_record) {
        Note(text.Object(), DrawnElement::Kind::Text, area, false);
        m_record->back().textRect = TextRenderer::PlaceBlock(m_text.Layout(text.text, style), area, text.alignment);
        m_record->back().fontPixels = style.pixelSize;
    }
    if (ClippedAway(area)) return;
    TextPaint paint;
    paint.color = text.color;
    paint.modulate = modulate;
    paint.outline = text.outline;
    m_text.Draw(text.text, style, area, text.alignment, paint);
    ++m_stats.texts;
}

// Needs m_record set, which callers check. The sequence is the size before the push, so it equals
// the element's index. The record keeps a bare pointer to the object and is good only while that
// object lives.
void SdlRenderer::Note(const SceneObject& object, DrawnElement::Kind kind, const PixelRect& rect, bool offScreen) {
    DrawnElement e;
    e.object = &object;
    e.kind = kind;
    e.rect = rect;
    e.sequence = static_cast<int>(m_record->size());
    e.offScreen = offScreen;
    if (!m_clips.empty()) {
        e.clipped = true;
        e.clip = m_clips.back().rect;
    }
    m_record->push_back(e);
}

}  // namespace hs
