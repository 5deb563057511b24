#pragma once
// Lays out one label for TextRenderer. Reads its characters (after the colour
// tags) and gives each the first font of the fallback list that draws it;
// splits the text into paragraphs at '\n'. Each paragraph reads in the
// direction of its first strong letter, and FriBidi's embedding levels say
// which stretches inside it run the other way (a Latin name or a number in
// Arabic). Lines break where the line-breaking rules allow (libunibreak: at
// spaces, between Chinese characters but never before "。" or after "（"),
// as far as the shaped widths let them; a word alone wider than the line is
// cut between its characters. Each line's runs are then put in visual order
// and each run of one font, colour, direction and script is shaped with its
// own direction and script (HarfBuzz, through SDL_ttf, which also mirrors
// the brackets of right-to-left runs) into a texture of white glyphs.
// Used by TextRenderer only; this header brings in SDL_ttf.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/FontCache.h"
#include "platform/core/RichText.h"
#include "platform/sdl/TextRenderer.h"

namespace hs {

class TextLayoutBuilder {
public:
    // `style` must outlive the builder. One builder lays out one label once.
    TextLayoutBuilder(FontCache& fonts, const TextStyle& style) : m_fonts(fonts), m_style(style) {}

    // The finished block, its runs rasterized as textures of `renderer`.
    TextBlock Build(const std::vector<RichSpan>& spans, SDL_Renderer* renderer);
    // The same layout, measured only.
    TextMeasure Measure(const std::vector<RichSpan>& spans);
    // Runs rasterized by Build.
    long long RasterizeCount() const { return m_rasterized; }

private:
    struct Char {
        char32_t cp = 0;
        uint32_t offset = 0;  // into m_text, the label re-encoded
        uint32_t length = 0;
        uint16_t face = 0;
        uint16_t span = 0;
        uint32_t script = 0;  // ISO 15924 tag
        bool breakAfter = false;  // a line may end after this character
    };
    struct Paragraph {
        size_t begin = 0;
        size_t end = 0;
        bool rightToLeft = false;
    };
    // Characters [begin, end) in logical order, drawn at x of their line.
    struct Run {
        size_t begin = 0;
        size_t end = 0;
        int x = 0;
    };
    struct Line {
        std::vector<Run> runs;  // left to right
        int width = 0;
        int y = 0;       // top of the line in the block
        int ascent = 0;  // the baseline below y
    };
    using Range = std::pair<size_t, size_t>;

    // Everything but the textures: lines, their runs in visual order and places.
    void Lay(const std::vector<RichSpan>& spans);
    void Read(const std::vector<RichSpan>& spans);
    void Analyse(Paragraph& p);
    void Wrap(const Paragraph& p, std::vector<Range>& lines);
    // Greedy lines of [begin, end) no wider than maxW; whether a word was cut.
    bool Fill(size_t begin, size_t end, int maxW, std::vector<Range>& lines);
    // Where a word too wide for the line starting at `begin` is cut.
    size_t Cut(size_t begin, size_t end, int maxW);
    Line Order(const Paragraph& p, size_t a, size_t e);
    // Pixel width of characters [a, b), measured run by run, blanks at the end left out.
    int Width(size_t a, size_t b);
    int RunWidth(size_t a, size_t b);
    // End of the run of one font, colour, level and script that starts at `r`, before `b`.
    size_t RunEnd(size_t r, size_t b) const;
    bool SameRun(size_t i, size_t j) const;
    bool RightToLeft(size_t i) const { return (m_levels[i] & 1) != 0; }
    TTF_Font* FontOf(size_t r);
    const std::string& Slice(size_t a, size_t b);
    bool IsBlank(size_t a, size_t b) const;

    FontCache& m_fonts;
    const TextStyle& m_style;
    std::string m_text;
    std::vector<Char> m_chars;
    std::vector<uint32_t> m_bidiTypes;  // FriBidi's class of each character
    std::vector<int8_t> m_levels;       // its embedding level: odd reads right to left
    std::vector<Paragraph> m_paragraphs;
    std::vector<Line> m_lines;
    std::unordered_map<uint64_t, int> m_widths;  // (a << 32 | b) -> Width(a, b)
    std::string m_slice;
    int m_width = 0;
    int m_height = 0;
    bool m_rightToLeft = false;
    bool m_sawStrong = false;  // a paragraph with a strong letter was read
    bool m_wordsCut = false;
    long long m_rasterized = 0;
};

}  // namespace hs
