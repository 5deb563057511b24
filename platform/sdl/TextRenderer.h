#pragma once
// Draws labels with the system's fonts. A label is laid out once per
// (text, pixel size, bold, wrap width, rich text, balance) and its pieces kept
// as textures of white glyphs, tinted when drawn; drawing the same label again
// rasterizes nothing. Everything else a layout depends on (the paragraphs'
// directions, the runs of each script, where the lines break) follows from
// the text, so the text and the style are the whole key. Characters a font
// lacks come from the next font of the fallback list, so Chinese, Latin,
// Cyrillic and Arabic mix in one label, and Arabic reads right to left with
// Latin names and numbers inside it. Least recently used layouts are dropped
// beyond the cap. A label that fits itself to its box asks FitPixels for its
// size, remembered per text, style and box like the layouts.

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
    // Wrapped paragraphs keep the fewest lines but share the text out evenly,
    // so a centred caption ends neither in a stray word nor a lone "。".
    bool balance = false;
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
    bool rightToLeft = false;  // the first paragraph with a letter reads right to left
    bool wordsCut = false;     // a word wider than the line was cut between its characters
};

// A label laid out but not rasterized: its size, and each line's characters
// from left to right as they are drawn, brackets of right-to-left runs
// mirrored. What the tests read instead of pixels, and what fitting measures.
struct TextMeasure {
    int width = 0;
    int height = 0;
    std::vector<int> lineWidths;
    bool rightToLeft = false;
    bool wordsCut = false;
    std::vector<std::u32string> visualLines;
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
    // corner on whole pixels and its size. A right-to-left block aligned to
    // one side goes to the other side.
    static PixelRect PlaceBlock(const TextBlock& block, const PixelRect& area, TextAnchor alignment);
    // The alignment a block is drawn with: left and right swapped for a
    // right-to-left block, centres kept.
    static TextAnchor Mirrored(TextAnchor alignment, bool rightToLeft);

    // Lays out without rasterizing or caching.
    TextMeasure Measure(std::string_view text, const TextStyle& style);
    // The largest pixel size from style.pixelSize down to minPixels at which
    // the label fits a box of width x height: its lines no taller than the
    // box, none wider, and no word cut between its characters. minPixels when
    // none fits. Remembered, so asking again measures nothing.
    int FitPixels(std::string_view text, const TextStyle& style, int minPixels, int width, int height);
    // Sizes found by FitPixels and not yet dropped.
    size_t FitCount() const { return m_fits.size(); }
    // Labels measured so far (by Measure, and by FitPixels while it searches).
    long long MeasureCount() const { return m_measured; }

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
    struct FitKey {
        std::string text;
        TextStyle style;
        int minPixels = 0;
        int width = 0;
        int height = 0;
        bool operator==(const FitKey&) const = default;
    };
    struct FitKeyHash {
        size_t operator()(const FitKey& k) const;
    };
    TextBlock Build(std::string_view text, const TextStyle& style);
    bool Fits(std::string_view text, const TextStyle& style, int width, int height);

    SDL_Renderer* m_renderer;
    size_t m_capacity;
    std::unique_ptr<FontCache> m_fonts;
    std::list<Entry> m_lru;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
    Key m_probe;  // reused for look-ups, so a hit allocates nothing
    std::unordered_map<FitKey, int, FitKeyHash> m_fits;
    FitKey m_fitProbe;
    long long m_rasterized = 0;
    long long m_measured = 0;
};

}  // namespace hs
