#pragma once
// Lays out one label for TextRenderer: reads its characters (after the colour
// tags), gives each the first font of the fallback list that draws it and a
// writing direction, breaks lines at '\n' and, when wrapping, between words
// or between characters of scripts written without spaces, and turns each run
// of one font, colour and direction into a texture of white glyphs.
// Used by TextRenderer only; this header brings in SDL_ttf.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/FontCache.h"
#include "platform/core/RichText.h"
#include "platform/sdl/TextRenderer.h"

namespace hs {

class TextLayoutBuilder {
public:
    // `style` must outlive the builder.
    TextLayoutBuilder(FontCache& fonts, const TextStyle& style) : m_fonts(fonts), m_style(style) {}

    // The finished block, its runs rasterized as textures of `renderer`.
    TextBlock Build(const std::vector<RichSpan>& spans, SDL_Renderer* renderer);
    // Runs rasterized by Build.
    long long RasterizeCount() const { return m_rasterized; }

private:
    struct Char {
        char32_t cp = 0;
        uint32_t offset = 0;  // into m_text, the label re-encoded
        uint32_t length = 0;
        uint16_t face = 0;
        uint16_t span = 0;
        TextScript script = TextScript::Default;
    };
    using Range = std::pair<size_t, size_t>;

    void Read(const std::vector<RichSpan>& spans);
    void ResolveNeutrals();
    std::vector<Range> Lines();
    void Wrap(size_t begin, size_t end, std::vector<Range>& lines);
    // Pixel width of characters [a, b), measured run by run.
    int Width(size_t a, size_t b);
    int RunWidth(size_t a, size_t b);
    // End of the run of one font, colour and direction that starts at `r`, before `b`.
    size_t RunEnd(size_t r, size_t b) const;
    const std::string& Slice(size_t a, size_t b);
    bool IsBlank(size_t a, size_t b) const;

    FontCache& m_fonts;
    const TextStyle& m_style;
    std::string m_text;
    std::vector<Char> m_chars;
    std::string m_slice;
    long long m_rasterized = 0;
};

}  // namespace hs
