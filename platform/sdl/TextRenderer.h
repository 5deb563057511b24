#pragma once
// Draws labels with the system's fonts. A label is laid out once per
// (text, pixel size, bold, wrap width, rich text) and its pieces kept as
// textures of white glyphs, tinted when drawn; drawing the same label again
// rasterizes nothing. Characters a font lacks come from the next font of the
// fallback list, so Chinese, Latin, Cyrillic and Arabic mix in one label.
// Least recently used layouts are dropped beyond the cap.

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Graphic.h"
#include "platform/core/Vector.h"
#include "platform/sdl/SdlDeleter.h"

struct SDL_Renderer;

namespace hs {

class FontCache;

struct TextStyle {
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0: lines break only at '\n'
    bool richText = false;
    bool operator==(const TextStyle&) const = default;
};

// A rectangle in pixels, y down.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

struct TextPaint {
    Color color = Color::White();     // the label's own colour
    Color modulate = Color::White();  // multiplies everything: button tint, fading
    Color outline = Color::Clear();   // drawn under the glyphs when its alpha > 0
};

// One run of glyphs of one font and colour, placed in its block.
struct TextPiece {
    TexturePtr texture;  // none for runs of blanks
    int x = 0;           // from the start of its line
    int y = 0;           // from the top of the block
    int width = 0;
    int height = 0;
    int line = 0;
    std::optional<Color> color;  // a colour tag's; none: the label's colour
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    std::vector<int> lineWidths;
    int width = 0;
    int height = 0;
};

class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer, size_t capacity = 512);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool HasFonts() const;

    // The label's layout, made on first use. The reference holds until the
    // next call of Layout or Draw.
    const TextBlock& Layout(std::string_view text, const TextStyle& style);
    // Lays out (or finds) the label and draws it aligned in `area`; a zero
    // sized area centres MiddleCenter text on its point.
    void Draw(std::string_view text, const TextStyle& style, const PixelRect& area, TextAnchor alignment,
              const TextPaint& paint);
    void DrawBlock(const TextBlock& block, int pixelSize, const PixelRect& area, TextAnchor alignment,
                   const TextPaint& paint);
    // Where DrawBlock puts a block of the given size in `area`: its top-left
    // corner on whole pixels and its size.
    static PixelRect PlaceBlock(const TextBlock& block, const PixelRect& area, TextAnchor alignment);

    // Runs of glyphs turned into textures so far.
    long long RasterizeCount() const { return m_rasterized; }
    size_t CachedCount() const { return m_lru.size(); }
    size_t Capacity() const { return m_capacity; }
    void Clear();

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TextBlock block;
    };
    TextBlock Build(std::string_view text, const TextStyle& style);

    SDL_Renderer* m_renderer;
    size_t m_capacity;
    std::unique_ptr<FontCache> m_fonts;
    std::list<Entry> m_lru;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
    Key m_probe;  // reused for look-ups, so a hit allocates nothing
    long long m_rasterized = 0;
};

}  // namespace hs
