/*
 * Turns text and a style into a cached block of textures and draws it tinted. Draw gets the block
 * from Layout, which on a miss has TextLayoutBuilder build it, and passes it to DrawBlock. Measure
 * runs the builder without textures or cache, and FitPixels searches sizes through it, keeping its
 * answers in a map of its own. The builders borrow one shared FontCache. The list m_lru owns the
 * blocks and m_index points into it, so the two must change together.
 */
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/sdl/FontCache.h"
#include "platform/core/RichText.h"
#include "platform/sdl/TextLayoutBuilder.h"

namespace hs {

namespace {

constexpr int kMaxPixelSize = 1024;

// The clamp keeps a tint above 1 from wrapping around in the byte: 1.5 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The most sizes FitPixels remembers before it starts afresh: a few times the
// labels of every screen at every window shape.
constexpr size_t kMaxFits = 4096;

// Folds the style into h, its three flags packed into one number: bold with balance gives 1 | 4 =
// 5. A field left out here would cost only collisions, since the maps compare whole keys.
size_t HashStyle(size_t h, const TextStyle& style) {
    auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(style.pixelSize));
    mix(static_cast<size_t>(style.wrapWidth));
    mix((style.bold ? 1u : 0u) | (style.richText ? 2u : 0u) | (style.balance ? 4u : 0u));
    return h;
}

std::vector<RichSpan> SpansOf(std::string_view text, const TextStyle& style) {
    if (style.richText) return RichText::Parse(text);
    return {RichSpan{std::string(text), std::nullopt}};
}

// A start along one axis: at the start of the room, centred in it, or at its end.
float Place(float start, float room, float size, int where) {
    // Start 10, room 100 and size 60 give 10, 30 or 50. A size larger than the room makes the
    // centred case begin before start.
    return where == 0 ? start : where == 1 ? start + (room - size) * 0.5f : start + room - size;
}

}  // namespace

size_t TextRenderer::KeyHash::operator()(const Key& k) const {
    return HashStyle(std::hash<std::string>{}(k.text), k.style);
}

size_t TextRenderer::FitKeyHash::operator()(const FitKey& k) const {
    size_t h = HashStyle(std::hash<std::string>{}(k.text), k.style);
    h ^= (static_cast<size_t>(k.minPixels) << 40) ^ (static_cast<size_t>(k.width) << 20) ^
         static_cast<size_t>(k.height);
    return h;
}

// A capacity of 0 becomes 1, because Layout returns a reference to the entry it has just added and
// must not evict it.
TextRenderer::TextRenderer(SDL_Renderer* renderer, size_t capacity)
    : m_renderer(renderer), m_capacity(std::max<size_t>(capacity, 1)), m_fonts(std::make_unique<FontCache>()) {}

// Defined here, where FontCache is a complete type, as the unique_ptr needs to delete it.
TextRenderer::~TextRenderer() = default;

bool TextRenderer::HasFonts() const { return m_fonts->HasFonts(); }

// Ends the references Layout has returned. The counters and the fonts are kept.
void TextRenderer::Clear() {
    m_index.clear();
    m_lru.clear();
    m_fits.clear();
}

const TextBlock& TextRenderer::Layout(std::string_view text, const TextStyle& style) {
    m_probe.text.assign(text);
    m_probe.style = style;
    // Clamped before the look-up, so sizes 0 and 1 share one entry and the key describes what is
    // really built.
    m_probe.style.pixelSize = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    m_probe.style.wrapWidth = std::max(style.wrapWidth, 0);
    auto it = m_index.find(m_probe);
    if (it != m_index.end()) {
        // Splicing relinks the node without moving the entry, so the iterator held by m_index
        // stays valid.
        m_lru.splice(m_lru.begin(), m_lru, it->second);
        return it->second->block;
    }
    m_lru.push_front(Entry{m_probe, Build(text, m_probe.style)});
    m_index.emplace(m_lru.front().key, m_lru.begin());
    while (m_lru.size() > m_capacity) {
        // The index entry goes first, since its key is read from the list node that is dropped
        // next.
        m_index.erase(m_lru.back().key);
        m_lru.pop_back();
    }
    return m_lru.front().block;
}

TextBlock TextRenderer::Build(std::string_view text, const TextStyle& style) {
    m_fonts->Trim();
    if (!m_fonts->HasFonts()) return {};
    TextLayoutBuilder builder(*m_fonts, style);
    TextBlock block = builder.Build(SpansOf(text, style), m_renderer);
    m_rasterized += builder.RasterizeCount();
    return block;
}

TextMeasure TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    ++m_measured;
    m_fonts->Trim();
    if (!m_fonts->HasFonts()) return {};
    TextStyle s = style;
    s.pixelSize = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    s.wrapWidth = std::max(style.wrapWidth, 0);
    TextLayoutBuilder builder(*m_fonts, s);
    return builder.Measure(SpansOf(text, s));
}

bool TextRenderer::Fits(std::string_view text, const TextStyle& style, int width, int height) {
    const TextMeasure m = Measure(text, style);
    // A cut word counts as not fitting; otherwise cutting would let a long word pass the width
    // test at too large a size.
    return m.width <= width && m.height <= height && !m.wordsCut;
}

int TextRenderer::FitPixels(std::string_view text, const TextStyle& style, int minPixels, int width, int height) {
    const int top = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    // A minPixels above the style's size comes down to it, so floor never exceeds top.
    const int floor = std::clamp(minPixels, 1, top);
    m_fitProbe.text.assign(text);
    m_fitProbe.style = style;
    m_fitProbe.style.pixelSize = top;
    m_fitProbe.minPixels = floor;
    m_fitProbe.width = width;
    m_fitProbe.height = height;
    auto it = m_fits.find(m_fitProbe);
    if (it != m_fits.end()) return it->second;
    // Most labels fit as they are; the rest are searched by halves, the
    // largest size that fits kept (a smaller size never needs more room).
    TextStyle s = m_fitProbe.style;
    int found = floor;
    if (Fits(text, s, width, height)) {
        found = top;
    } else {
        int lo = floor;  // the answer when nothing between fits
        // The top size has just failed. With floor 10, top 20 and sizes up to 14 fitting, mid goes
        // 14, 17, 15 and found stays 14. When floor equals top the loop does not run.
        int hi = top - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            s.pixelSize = mid;
            if (Fits(text, s, width, height)) {
                found = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // The whole map is emptied, not just its oldest entries; the key about to be added lives in
    // m_fitProbe and survives.
    if (m_fits.size() >= kMaxFits) m_fits.clear();
    m_fits.emplace(m_fitProbe, found);
    return found;
}

TextAnchor TextRenderer::Mirrored(TextAnchor alignment, bool rightToLeft) {
    if (!rightToLeft) return alignment;
    const int index = static_cast<int>(alignment);
    // Relies on TextAnchor counting row by row in threes: 3 is in column 0 and becomes 5, while 4
    // is in the middle and stays.
    const int column = index % 3;
    return static_cast<TextAnchor>(index - column + (2 - column));
}

void TextRenderer::Draw(std::string_view text, const TextStyle& style, const PixelRect& area, TextAnchor alignment,
                        const TextPaint& paint) {
    // Tested before Layout, so a fully faded label is neither laid out nor rasterized.
    if (paint.color.a * paint.modulate.a <= 0.0f) return;
    const TextBlock& block = Layout(text, style);
    DrawBlock(block, style.pixelSize, area, alignment, paint);
}

PixelRect TextRenderer::PlaceBlock(const TextBlock& block, const PixelRect& area, TextAnchor alignment) {
    const int index = static_cast<int>(Mirrored(alignment, block.rightToLeft));
    const int column = index % 3;  // left, centre, right
    const int row = index / 3;     // upper, middle, lower
    const float bw = static_cast<float>(block.width);
    const float bh = static_cast<float>(block.height);
    // Rounded here, so the casts to int in DrawBlock lose nothing.
    return {static_cast<float>(std::lround(Place(area.x, area.w, bw, column))),
            static_cast<float>(std::lround(Place(area.y, area.h, bh, row))), bw, bh};
}

void TextRenderer::DrawBlock(const TextBlock& block, int pixelSize, const PixelRect& area, TextAnchor alignment,
                             const TextPaint& paint) {
    if (block.pieces.empty()) return;
    const int column = static_cast<int>(Mirrored(alignment, block.rightToLeft)) % 3;
    const float bw = static_cast<float>(block.width);
    const PixelRect placed = PlaceBlock(block, area, alignment);
    const int ox = static_cast<int>(placed.x);
    const int oy = static_cast<int>(placed.y);
    // Aligns a line inside the block, on top of the block's own place in the area: a line of 60
    // centred in a block of 100 starts at 20.
    auto lineStart = [&](int line) {
        float lw = static_cast<float>(block.lineWidths[static_cast<size_t>(line)]);
        return static_cast<int>(std::lround(Place(0.0f, bw, lw, column)));
    };

    const Color& m = paint.modulate;
    const float alpha = paint.color.a * m.a;
    auto draw = [&](const TextPiece& p, int dx, int dy, Color c) {
        SDL_Texture* t = p.texture.get();
        SDL_SetTextureColorMod(t, ToByte(c.r), ToByte(c.g), ToByte(c.b));
        SDL_SetTextureAlphaMod(t, ToByte(c.a));
        SDL_Rect dst{ox + lineStart(p.line) + p.x + dx, oy + p.y + dy, p.width, p.height};
        SDL_RenderCopy(m_renderer, t, nullptr, &dst);
    };

    if (paint.outline.a > 0.0f) {
        Color o{paint.outline.r * m.r, paint.outline.g * m.g, paint.outline.b * m.b, paint.outline.a * alpha};
        // The outline's offset grows with the text but is at least one pixel: size 40 gives 2.5,
        // rounded to 3, and size 7 gives 1.
        int d = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) / 16.0f)));
        static constexpr int kDirs[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto& dir : kDirs)
            for (const TextPiece& p : block.pieces) draw(p, dir[0] * d, dir[1] * d, o);
    }
    // Drawn after the whole outline pass, so no piece's outline covers a neighbour's glyphs.
    for (const TextPiece& p : block.pieces) {
        Color base = p.color ? *p.color : paint.color;
        // A tag's colour replaces the label's, but its alpha is multiplied by the label's, so
        // tagged words fade with the rest.
        float a = p.color ? p.color->a * alpha : alpha;
        draw(p, 0, 0, Color{base.r * m.r, base.g * m.g, base.b * m.b, a});
    }
}

}  // namespace hs
