/*
 * Turns styled spans into lines of text placed in pixels, either as textures to draw or as
 * measurements alone. Read decodes the spans into one array of characters cut into paragraphs, and
 * Analyse gives these their directions, scripts and break places. Lay then wraps each paragraph
 * and has Order split its lines into runs, stretches that one font can shape together. Build and
 * Measure both start with Lay and differ in what they make of the lines. Nothing is emptied
 * between calls, so one builder serves one Build or one Measure.
 */
#include "platform/sdl/TextLayoutBuilder.h"

#include <SDL.h>
#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <type_traits>

#include "platform/core/Utf8.h"

namespace hs {

namespace {

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Blanks a line may break at; they hang past the end of a line unmeasured.
bool IsBreakSpace(char32_t c) { return c == ' ' || c == 0x3000 || In(c, 0x2000, 0x200B); }

// Characters that tell the line breaker to use the Chinese rules.
bool IsHan(char32_t c) { return In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0x20000, 0x3FFFF); }

// Closing marks never start a line and opening ones never end it. The breaking
// rules mostly say so already; these hold whatever the rules' tables think
// of a character.
bool NoLineStart(char32_t c) {
    switch (c) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
        case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x3009: case 0x300B: case 0x3015: case 0x2026:
        case 0xFF5D: case 0x201D: case 0x2019: case 0x30FC:
            return true;
        default:
            return false;
    }
}
bool NoLineEnd(char32_t c) {
    switch (c) {
        case 0xFF08: case 0x300C: case 0x300E: case 0x3010: case 0x3008: case 0x300A: case 0x3014: case 0xFF5B:
        case 0x201C: case 0x2018:
            return true;
        default:
            return false;
    }
}

// Line and paragraph separators other than '\n' break the line as '\n' does.
bool IsHardBreak(char32_t c) { return c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029; }
// Other control characters draw nothing and are dropped.
bool IsControl(char32_t c) { return c < 0x20 || In(c, 0x7F, 0x9F); }

// Characters that take the font of their neighbours.
bool IsNeutral(char32_t c) {
    // std::ispunct is defined only for values an unsigned char can hold, hence the test against
    // 0x80 before it.
    return IsBreakSpace(c) || c == 0xA0 || (c < 0x80 && std::ispunct(static_cast<int>(c))) || In(c, 0x2010, 0x206F);
}

hb_unicode_funcs_t* Unicode() {
    static hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    return funcs;
}

// Characters that belong to the one before them: a line is never cut before them.
bool Clings(char32_t c, char32_t before) {
    // The joiner 0x200D holds on to both sides: it stays with the character before it, and the one
    // after stays with it.
    if (c == 0x200D || before == 0x200D || In(c, 0xFE00, 0xFE0F)) return true;
    switch (hb_unicode_general_category(Unicode(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

// The script a character settles, or 0 for the shared ones (digits, blanks,
// punctuation, marks) that take their neighbours' script.
uint32_t ScriptOf(char32_t c) {
    const hb_script_t s = hb_unicode_script(Unicode(), c);
    if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN || s == HB_SCRIPT_INVALID)
        return 0;
    return static_cast<uint32_t>(s);
}

void StartLineBreaking() {
    static std::once_flag once;
    // The library's tables are shared by the whole process, so they are set up once even when
    // several threads lay out text.
    std::call_once(once, [] { init_linebreak(); });
}

// Analyse hands char32_t text and the level and type arrays to the C libraries without copying
// them, which is right only while these types match.
static_assert(std::is_same_v<FriBidiLevel, int8_t> && std::is_same_v<FriBidiCharType, uint32_t> &&
              std::is_same_v<FriBidiChar, uint32_t> && sizeof(utf32_t) == sizeof(char32_t));

}  // namespace

// Fills m_text with the cleaned UTF-8 and m_chars with one entry per character. A character's
// offset and length refer to m_text, not to the span it came from, so any range of characters is
// one slice of m_text even across spans.
void TextLayoutBuilder::Read(const std::vector<RichSpan>& spans) {
    for (size_t s = 0; s < spans.size(); ++s) {
        std::string_view t = spans[s].text;
        size_t i = 0;
        while (i < t.size()) {
            char32_t cp = DecodeUtf8(t, i);
            if (cp == '\t') cp = ' ';
            if (IsHardBreak(cp)) cp = '\n';
            // A carriage return is dropped here, so "\r\n" makes one break, not two. Tabs and hard
            // breaks were turned into ' ' and '\n' above and so pass.
            if (cp != '\n' && IsControl(cp)) continue;
            Char c;
            c.cp = cp;
            c.offset = static_cast<uint32_t>(m_text.size());
            AppendUtf8(m_text, cp);
            c.length = static_cast<uint32_t>(m_text.size()) - c.offset;
            c.span = static_cast<uint16_t>(s);
            // Null at the start of a paragraph: a blank or mark there has no neighbour on its line
            // and gets its face from FaceFor.
            const Char* prev = (!m_chars.empty() && m_chars.back().cp != '\n') ? &m_chars.back() : nullptr;
            if (cp != '\n') {
                // Blanks and marks stay in the font before them when it has them.
                if (prev && IsNeutral(cp) && m_fonts.Provides(prev->face, cp, m_style.bold))
                    c.face = prev->face;
                else
                    c.face = static_cast<uint16_t>(m_fonts.FaceFor(cp, m_style.bold));
            }
            m_chars.push_back(c);
        }
    }
    // Both arrays run parallel to m_chars, so a paragraph's part is found with the same begin and
    // end.
    m_bidiTypes.assign(m_chars.size(), 0);
    m_levels.assign(m_chars.size(), 0);
    size_t p = 0;
    // One step past the last character closes the final paragraph. The '\n' belongs to no
    // paragraph: "a\nb" gives [0,1) and [2,3), "a\n" gives [0,1) and the empty [2,2), and empty
    // text gives one empty paragraph.
    for (size_t i = 0; i <= m_chars.size(); ++i) {
        if (i < m_chars.size() && m_chars[i].cp != '\n') continue;
        m_paragraphs.push_back({p, i, false});
        p = i + 1;
    }
}

// One paragraph's directions, scripts and break opportunities.
void TextLayoutBuilder::Analyse(Paragraph& p) {
    const size_t n = p.end - p.begin;
    if (n == 0) return;
    std::u32string str(n, U'\0');
    bool han = false;
    for (size_t i = 0; i < n; ++i) {
        str[i] = m_chars[p.begin + i].cp;
        han = han || IsHan(str[i]);
    }
    const auto* cps = reinterpret_cast<const FriBidiChar*>(str.data());
    const auto len = static_cast<FriBidiStrIndex>(n);
    FriBidiCharType* types = m_bidiTypes.data() + p.begin;
    fribidi_get_bidi_types(cps, len, types);
    std::vector<FriBidiBracketType> brackets(n);
    fribidi_get_bracket_types(cps, len, types, brackets.data());
    // False for a paragraph with no strong letter, such as one of digits only.
    const bool strong = fribidi_get_par_direction(types, len) != FRIBIDI_PAR_ON;
    FriBidiParType direction = FRIBIDI_PAR_ON;  // from the first strong letter
    // `direction` goes in as "decide from the text" and comes back as the direction found. A
    // result of 0 means failure; the paragraph is then laid out left to right at level 0.
    if (fribidi_get_par_embedding_levels_ex(types, brackets.data(), len, &direction, m_levels.data() + p.begin) ==
        0) {
        std::fill(m_levels.begin() + static_cast<std::ptrdiff_t>(p.begin),
                  m_levels.begin() + static_cast<std::ptrdiff_t>(p.end), int8_t{0});
        direction = FRIBIDI_PAR_LTR;
    }
    p.rightToLeft = direction == FRIBIDI_PAR_RTL;
    // The whole text takes its direction from the first paragraph that has a strong letter, so a
    // leading line of digits does not settle it.
    if (strong && !m_sawStrong) {
        m_sawStrong = true;
        m_rightToLeft = p.rightToLeft;
    }

    // Shared characters take the script before them, or after them at the start.
    uint32_t last = 0;
    for (size_t i = p.begin; i < p.end; ++i) {
        const uint32_t own = ScriptOf(m_chars[i].cp);
        if (own != 0) last = own;
        m_chars[i].script = own != 0 ? own : last;
    }
    // Only shared characters ahead of the first settled one are still 0 here. In "1a 2" the first
    // pass gives 'a', the blank and '2' the Latin script, and this one brings it back to '1'. A
    // paragraph of shared characters alone keeps 0.
    uint32_t next = 0;
    for (size_t i = p.end; i-- > p.begin;) {
        if (m_chars[i].script != 0 && ScriptOf(m_chars[i].cp) != 0) next = m_chars[i].script;
        if (m_chars[i].script == 0) m_chars[i].script = next;
    }

    // Break places are read only by Fill, which runs only when there is a width to wrap to.
    if (m_style.wrapWidth <= 0) return;
    StartLineBreaking();
    std::vector<char> breaks(n);
    // One Han character anywhere in the paragraph switches all of it to the Chinese rules.
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(str.data()), n, han ? "zh" : nullptr, breaks.data());
    for (size_t i = 0; i < n; ++i) {
        // A forced break counts merely as a permitted one, because hard breaks have already split
        // the text into paragraphs.
        bool allowed = breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK;
        if (NoLineEnd(str[i]) || (i + 1 < n && NoLineStart(str[i + 1]))) allowed = false;
        m_chars[p.begin + i].breakAfter = allowed;
    }
}

// Appends the paragraph's lines to `lines`. Balancing is skipped when a word had to be cut: the
// search refuses widths that cut, and a narrower one would cut that word as well.
void TextLayoutBuilder::Wrap(const Paragraph& p, std::vector<Range>& lines) {
    std::vector<Range> greedy;
    const bool cut = Fill(p.begin, p.end, m_style.wrapWidth, greedy);
    m_wordsCut = m_wordsCut || cut;
    if (m_style.balance && greedy.size() > 1 && !cut) {
        // The narrowest width that keeps the same number of lines whole.
        int hi = 0;
        // The widest greedy line is a width known to work, so `hi` starts there and stays a
        // working width throughout the search.
        for (const Range& r : greedy) hi = std::max(hi, Width(r.first, r.second));
        int lo = 1;
        // Example: words of 50, 40 and 30 pixels with blanks of 10, wrapped at 120, give lines of
        // 100 and 30. At 79 they need three lines, at 80 still two, so the search ends at 80 with
        // lines of 50 and 80.
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            std::vector<Range> tried;
            if (!Fill(p.begin, p.end, mid, tried) && tried.size() <= greedy.size()) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        greedy.clear();
        // The last width tried need not be the one kept, so the lines are made again at `hi`.
        Fill(p.begin, p.end, hi, greedy);
    }
    lines.insert(lines.end(), greedy.begin(), greedy.end());
}

// Puts as many words on each line as fit in maxW and returns true if a word had to be cut. Ranges
// keep their trailing blanks, so together they cover [begin, end) without gaps.
bool TextLayoutBuilder::Fill(size_t begin, size_t end, int maxW, std::vector<Range>& lines) {
    if (begin == end) {
        // An empty paragraph still yields a line, which keeps its height in the block.
        lines.emplace_back(begin, end);
        return false;
    }
    bool cut = false;
    size_t ls = begin;
    while (ls < end) {
        size_t best = ls;
        size_t k = ls;
        for (; k < end; ++k) {
            // The paragraph's end counts as a break place even when the rules do not mark it.
            if (!m_chars[k].breakAfter && k + 1 != end) continue;
            // Leaves k on the break place that did not fit, so if nothing fitted, k + 1 is the end
            // of the first word, the part Cut may divide.
            if (Width(ls, k + 1) > maxW) break;
            best = k + 1;
        }
        if (best == ls) {
            // The first word alone is wider than the line.
            best = Cut(ls, std::min(k + 1, end), maxW);
            cut = true;
            // Blanks after the cut hang at the end of its line, not alone on the next.
            while (best < end && IsBreakSpace(m_chars[best].cp)) ++best;
        }
        lines.emplace_back(ls, best);
        ls = best;
    }
    return cut;
}

// Finds where to cut a word too wide for maxW, without parting a character from the marks that
// cling to it. The result is past `begin`, so Fill moves forward even when one character is wider
// than the line.
size_t TextLayoutBuilder::Cut(size_t begin, size_t end, int maxW) {
    auto clusterEnd = [&](size_t i) {
        size_t j = i + 1;
        while (j < end && Clings(m_chars[j].cp, m_chars[j - 1].cp)) ++j;
        return j;
    };
    size_t c = clusterEnd(begin);  // a line holds one character at least
    while (c < end) {
        const size_t next = clusterEnd(c);
        if (Width(begin, next) > maxW) break;
        c = next;
    }
    // A closing mark goes down with the character before it.
    if (c < end && NoLineStart(m_chars[c].cp)) {
        // Walks back to the start of the character before the mark, over anything clinging to it.
        // With begin 0, a mark at 3 and a plain character at 2, the cut moves from 3 to 2. If that
        // would empty the line, the cut stays where it was.
        size_t back = c;
        while (back > begin + 1 && Clings(m_chars[back - 1].cp, m_chars[back - 2].cp)) --back;
        if (back - 1 > begin) c = back - 1;
    }
    return c;
}

// Width of [a, b) without its trailing blanks, summed run by run. The order of runs on screen does
// not matter to the sum, so this works before Order.
int TextLayoutBuilder::Width(size_t a, size_t b) {
    while (b > a && IsBreakSpace(m_chars[b - 1].cp)) --b;
    if (b == a) return 0;
    // Balancing asks for the same ranges again and again, so widths are kept. The key holds a in
    // the upper and b in the lower 32 bits, so indices must fit in 32 bits; faces, scripts and
    // levels must be settled before the first call.
    const uint64_t key = (static_cast<uint64_t>(a) << 32) | static_cast<uint64_t>(b);
    auto it = m_widths.find(key);
    if (it != m_widths.end()) return it->second;
    int total = 0;
    for (size_t r = a; r < b;) {
        const size_t e = RunEnd(r, b);
        total += RunWidth(r, e);
        r = e;
    }
    m_widths.emplace(key, total);
    return total;
}

// Runs split at spans because a piece has one colour, and at levels because text of different
// levels may be moved apart on the line.
bool TextLayoutBuilder::SameRun(size_t i, size_t j) const {
    const Char& x = m_chars[i];
    const Char& y = m_chars[j];
    return x.face == y.face && x.span == y.span && x.script == y.script && m_levels[i] == m_levels[j];
}

size_t TextLayoutBuilder::RunEnd(size_t r, size_t b) const {
    size_t e = r + 1;
    while (e < b && SameRun(r, e)) ++e;
    return e;
}

// The character at r speaks for its whole run, since SameRun keeps face, script and level equal
// throughout.
TTF_Font* TextLayoutBuilder::FontOf(size_t r) {
    return m_fonts.Get(m_chars[r].face, m_style.pixelSize, m_style.bold,
                       TextScript{m_chars[r].script, RightToLeft(r)});
}

// A run without a font, or one that cannot be measured, counts as 0 wide and the layout goes on.
int TextLayoutBuilder::RunWidth(size_t a, size_t b) {
    TTF_Font* font = FontOf(a);
    if (!font) return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, Slice(a, b).c_str(), &w, &h) != 0) return 0;
    return w;
}

// The returned string is a buffer shared by all calls and holds only until the next one. The range
// must not be empty, as b - 1 is read.
const std::string& TextLayoutBuilder::Slice(size_t a, size_t b) {
    const uint32_t from = m_chars[a].offset;
    const uint32_t to = m_chars[b - 1].offset + m_chars[b - 1].length;
    m_slice.assign(m_text, from, to - from);
    return m_slice;
}

bool TextLayoutBuilder::IsBlank(size_t a, size_t b) const {
    for (size_t i = a; i < b; ++i)
        if (!IsBreakSpace(m_chars[i].cp) && m_chars[i].cp != 0xA0) return false;
    return true;
}

// The line [a, e) of paragraph `p`, its runs in the order they are drawn.
TextLayoutBuilder::Line TextLayoutBuilder::Order(const Paragraph& p, size_t a, size_t e) {
    Line line;
    if (e == a) return line;
    const auto off = static_cast<FriBidiStrIndex>(a - p.begin);
    const auto len = static_cast<FriBidiStrIndex>(e - a);
    // fribidi works with positions in the paragraph, so the map covers all of it, though only the
    // line's part is filled. Afterwards map[v] is the text position of the character shown at
    // place v.
    std::vector<FriBidiStrIndex> map(p.end - p.begin);
    for (FriBidiStrIndex k = off; k < off + len; ++k) map[static_cast<size_t>(k)] = k;
    if (fribidi_reorder_line(0, m_bidiTypes.data() + p.begin, len, off,
                             p.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, m_levels.data() + p.begin, nullptr,
                             map.data()) == 0) {
        for (FriBidiStrIndex k = off; k < off + len; ++k) map[static_cast<size_t>(k)] = k;  // in reading order
    }
    // Neighbours on screen that are neighbours in the text, read the same
    // way and drawn alike, are shaped together.
    size_t last = 0;
    for (FriBidiStrIndex v = off; v < off + len; ++v) {
        const size_t i = p.begin + static_cast<size_t>(map[static_cast<size_t>(v)]);
        if (!line.runs.empty() && SameRun(last, i)) {
            Run& run = line.runs.back();
            if (!RightToLeft(i) && i == run.end) {
                run.end = i + 1;
                last = i;
                continue;
            }
            // Right-to-left characters arrive in falling text order, so the run grows at its
            // front: 5, 4, 3 become [5,6), [4,6), [3,6). The run stays in reading order, as the
            // font's shaping expects.
            if (RightToLeft(i) && i + 1 == run.begin) {
                run.begin = i;
                last = i;
                continue;
            }
        }
        line.runs.push_back({i, i + 1, 0});
        last = i;
    }
    int x = 0;
    for (Run& run : line.runs) {
        run.x = x;
        x += RunWidth(run.begin, run.end);
    }
    line.width = x;
    return line;
}

// Wrapping measures runs, whose bounds depend on levels and scripts, so Analyse must be done with
// a paragraph before Wrap sees it.
void TextLayoutBuilder::Lay(const std::vector<RichSpan>& spans) {
    Read(spans);
    for (Paragraph& p : m_paragraphs) Analyse(p);
    const int px = m_style.pixelSize;
    int y = 0;
    for (size_t pi = 0; pi < m_paragraphs.size(); ++pi) {
        const Paragraph& p = m_paragraphs[pi];
        std::vector<Range> ranges;
        if (m_style.wrapWidth > 0)
            Wrap(p, ranges);
        else
            ranges.emplace_back(p.begin, p.end);
        for (size_t ri = 0; ri < ranges.size(); ++ri) {
            // Hanging blanks go before ordering; left in, they would widen the line and shift
            // right-to-left text away from its edge.
            auto [a, e] = ranges[ri];
            while (e > a && IsBreakSpace(m_chars[e - 1].cp)) --e;
            Line line = Order(p, a, e);
            // The line is as tall as the tallest of its fonts; pieces share the baseline.
            int ascent = 0;
            int descent = 0;
            int skip = 0;
            auto measureFont = [&](size_t face) {
                if (TTF_Font* f = m_fonts.Get(face, px, m_style.bold)) {
                    ascent = std::max(ascent, TTF_FontAscent(f));
                    // SDL_ttf gives the descent as a negative number below the baseline, hence the
                    // sign change.
                    descent = std::max(descent, -TTF_FontDescent(f));
                    skip = std::max(skip, TTF_FontLineSkip(f));
                }
            };
            // An empty line has no run to measure and takes its height from face 0.
            if (line.runs.empty()) measureFont(0);
            for (const Run& r : line.runs) measureFont(m_chars[r.begin].face);
            line.y = y;
            line.ascent = ascent;
            m_width = std::max(m_width, line.width);
            // The gap between lines is left out after the last one: with ascent 20, descent 5 and
            // skip 30, two lines are 30 + 25 = 55 high.
            const bool last = pi + 1 == m_paragraphs.size() && ri + 1 == ranges.size();
            y += last ? ascent + descent : std::max(skip, ascent + descent);
            m_lines.push_back(std::move(line));
        }
    }
    m_height = y;
}

// Makes a texture for each visible run. A run that fails to render is left out while the rest of
// the block keeps its place and size. The textures belong to `renderer`, so the block must be let
// go before it is destroyed.
TextBlock TextLayoutBuilder::Build(const std::vector<RichSpan>& spans, SDL_Renderer* renderer) {
    Lay(spans);
    TextBlock block;
    block.width = m_width;
    block.height = m_height;
    block.rightToLeft = m_rightToLeft;
    block.wordsCut = m_wordsCut;
    for (size_t li = 0; li < m_lines.size(); ++li) {
        const Line& line = m_lines[li];
        // Added for lines without pieces too, so that piece.line stays a valid index into
        // lineWidths.
        block.lineWidths.push_back(line.width);
        for (const Run& run : line.runs) {
            if (IsBlank(run.begin, run.end)) continue;
            TTF_Font* font = FontOf(run.begin);
            if (!font) continue;
            TextPiece piece;
            piece.x = run.x;
            // Lowers smaller fonts onto the shared baseline: with line.y 100, line ascent 30 and
            // font ascent 20, the piece starts at 110.
            piece.y = line.y + line.ascent - TTF_FontAscent(font);
            piece.line = static_cast<int>(li);
            // The text is rendered white and its colour kept beside it, as white pixels take on
            // any colour by modulation.
            piece.color = spans[m_chars[run.begin].span].color;
            SurfacePtr surface(
                TTF_RenderUTF8_Blended(font, Slice(run.begin, run.end).c_str(), SDL_Color{255, 255, 255, 255}));
            ++m_rasterized;
            if (!surface) continue;
            piece.width = surface->w;
            piece.height = surface->h;
            piece.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
            if (!piece.texture) continue;
            SDL_SetTextureBlendMode(piece.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(piece.texture.get(), SDL_ScaleModeLinear);
            block.pieces.push_back(std::move(piece));
        }
    }
    return block;
}

// Gives the same sizes as Build without a renderer or textures, plus each line's characters from
// left to right as seen.
TextMeasure TextLayoutBuilder::Measure(const std::vector<RichSpan>& spans) {
    Lay(spans);
    TextMeasure m;
    m.width = m_width;
    m.height = m_height;
    m.rightToLeft = m_rightToLeft;
    m.wordsCut = m_wordsCut;
    for (const Line& line : m_lines) {
        m.lineWidths.push_back(line.width);
        std::u32string& visual = m.visualLines.emplace_back();
        for (const Run& run : line.runs) {
            if (!RightToLeft(run.begin)) {
                for (size_t i = run.begin; i < run.end; ++i) visual.push_back(m_chars[i].cp);
                continue;
            }
            // A right-to-left run is stored in reading order, so it is walked backwards, and
            // paired marks are swapped for their mirror image: '(' is listed as ')'.
            for (size_t i = run.end; i-- > run.begin;) {
                FriBidiChar mirrored = 0;
                const char32_t cp = m_chars[i].cp;
                visual.push_back(fribidi_get_mirror_char(cp, &mirrored) ? static_cast<char32_t>(mirrored) : cp);
            }
        }
    }
    return m;
}

}  // namespace hs
