#include "platform/sdl/TextLayoutBuilder.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace hs {

namespace {

char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Blanks a line may break at.
bool IsBreakSpace(char32_t c) { return c == ' ' || c == 0x3000 || In(c, 0x2000, 0x200B); }

// Scripts written without spaces: a line may break between any two characters.
bool IsCjk(char32_t c) {
    return In(c, 0x1100, 0x11FF) || In(c, 0x2E80, 0x2FFF) || In(c, 0x3001, 0x303F) || In(c, 0x3040, 0x31FF) ||
           In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xAC00, 0xD7AF) || In(c, 0xF900, 0xFAFF) ||
           In(c, 0xFF00, 0xFFEF) || In(c, 0x20000, 0x3FFFF);
}

// Marks that stay with the character before them rather than start a line.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case ',': case '.': case '!': case '?': case ':': case ';': case ')': case ']': case '}': case '%':
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
        case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x3009: case 0x300B: case 0x3015: case 0x2026:
        case 0x30FC: case 0x30FB: case 0xFF5D: case 0x201D: case 0x2019:
            return true;
        default:
            return false;
    }
}

// Characters that take the font and direction of their neighbours.
bool IsNeutral(char32_t c) {
    return IsBreakSpace(c) || c == 0xA0 || (c < 0x80 && std::ispunct(static_cast<int>(c))) || In(c, 0x2010, 0x206F);
}

std::optional<TextScript> StrongScript(char32_t c) {
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return TextScript::Arabic;
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return TextScript::Hebrew;
    if (IsNeutral(c)) return std::nullopt;
    return TextScript::Default;
}

}  // namespace

void TextLayoutBuilder::Read(const std::vector<RichSpan>& spans) {
    for (size_t s = 0; s < spans.size(); ++s) {
        std::string_view t = spans[s].text;
        size_t i = 0;
        while (i < t.size()) {
            char32_t cp = DecodeUtf8(t, i);
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            Char c;
            c.cp = cp;
            c.offset = static_cast<uint32_t>(m_text.size());
            AppendUtf8(m_text, cp);
            c.length = static_cast<uint32_t>(m_text.size()) - c.offset;
            c.span = static_cast<uint16_t>(s);
            const Char* prev = (!m_chars.empty() && m_chars.back().cp != '\n') ? &m_chars.back() : nullptr;
            if (cp != '\n') {
                // Blanks and marks stay in the font before them when it has them.
                if (prev && IsNeutral(cp) && m_fonts.Provides(prev->face, cp, m_style.bold))
                    c.face = prev->face;
                else
                    c.face = static_cast<uint16_t>(m_fonts.FaceFor(cp, m_style.bold));
                c.script = StrongScript(cp).value_or(TextScript::Default);
            }
            m_chars.push_back(c);
        }
    }
    ResolveNeutrals();
}

// Blanks and marks between two right-to-left words of one script join them;
// anywhere else they run left to right like the label.
void TextLayoutBuilder::ResolveNeutrals() {
    const size_t n = m_chars.size();
    auto neutral = [&](size_t k) { return m_chars[k].cp != '\n' && !StrongScript(m_chars[k].cp); };
    for (size_t i = 0; i < n;) {
        if (!neutral(i)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && neutral(j)) ++j;
        TextScript before = (i > 0 && m_chars[i - 1].cp != '\n') ? m_chars[i - 1].script : TextScript::Default;
        TextScript after = (j < n && m_chars[j].cp != '\n') ? m_chars[j].script : TextScript::Default;
        for (size_t k = i; k < j; ++k) m_chars[k].script = before == after ? before : TextScript::Default;
        i = j;
    }
}

std::vector<TextLayoutBuilder::Range> TextLayoutBuilder::Lines() {
    std::vector<Range> lines;
    const size_t n = m_chars.size();
    size_t p = 0;
    while (true) {
        size_t e = p;
        while (e < n && m_chars[e].cp != '\n') ++e;
        if (m_style.wrapWidth > 0)
            Wrap(p, e, lines);
        else
            lines.emplace_back(p, e);
        if (e >= n) break;
        p = e + 1;
    }
    return lines;
}

void TextLayoutBuilder::Wrap(size_t begin, size_t end, std::vector<Range>& lines) {
    const int maxW = m_style.wrapWidth;
    const size_t before = lines.size();
    size_t ls = begin;  // line start
    size_t le = begin;  // end of the line's last unit
    size_t i = begin;
    while (i < end) {
        // The next unit a line may not break inside: a word, or one character
        // of a script without spaces, with the marks after it.
        size_t j = i;
        while (j < end && IsBreakSpace(m_chars[j].cp)) ++j;  // leading blanks of the paragraph
        if (j < end) {
            if (IsCjk(m_chars[j].cp)) {
                ++j;
            } else {
                while (j < end && !IsBreakSpace(m_chars[j].cp) && !IsCjk(m_chars[j].cp)) ++j;
            }
            while (j < end && NoBreakBefore(m_chars[j].cp)) ++j;
        }
        if (j == i) ++j;  // every unit holds a character, so the loop always moves on
        size_t k = j;
        while (k < end && IsBreakSpace(m_chars[k].cp)) ++k;
        if (le == ls) {
            if (j - ls > 1 && Width(ls, j) > maxW) {
                // A word wider than the line is cut where it fills the line.
                size_t cut = ls + 1;
                while (cut + 1 < j && Width(ls, cut + 1) <= maxW) ++cut;
                lines.emplace_back(ls, cut);
                ls = le = i = cut;
                continue;
            }
        } else if (Width(ls, j) > maxW) {
            lines.emplace_back(ls, le);
            ls = le = i;
            continue;
        }
        le = j;
        i = k;
    }
    if (le > ls || lines.size() == before) lines.emplace_back(ls, le);
}

int TextLayoutBuilder::Width(size_t a, size_t b) {
    int total = 0;
    for (size_t r = a; r < b;) {
        size_t e = RunEnd(r, b);
        total += RunWidth(r, e);
        r = e;
    }
    return total;
}

size_t TextLayoutBuilder::RunEnd(size_t r, size_t b) const {
    const Char& first = m_chars[r];
    size_t e = r + 1;
    while (e < b && m_chars[e].face == first.face && m_chars[e].span == first.span &&
           m_chars[e].script == first.script)
        ++e;
    return e;
}

int TextLayoutBuilder::RunWidth(size_t a, size_t b) {
    TTF_Font* font = m_fonts.Get(m_chars[a].face, m_style.pixelSize, m_style.bold, m_chars[a].script);
    if (!font) return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, Slice(a, b).c_str(), &w, &h) != 0) return 0;
    return w;
}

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

TextBlock TextLayoutBuilder::Build(const std::vector<RichSpan>& spans, SDL_Renderer* renderer) {
    TextBlock block;
    const int px = m_style.pixelSize;
    Read(spans);
    const std::vector<Range> lines = Lines();

    int y = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        auto [a, e] = lines[li];
        while (e > a && IsBreakSpace(m_chars[e - 1].cp)) --e;

        // The line is as tall as the tallest of its fonts; pieces share the baseline.
        int ascent = 0;
        int descent = 0;
        int skip = 0;
        auto measureFont = [&](size_t face) {
            if (TTF_Font* f = m_fonts.Get(face, px, m_style.bold)) {
                ascent = std::max(ascent, TTF_FontAscent(f));
                descent = std::max(descent, -TTF_FontDescent(f));
                skip = std::max(skip, TTF_FontLineSkip(f));
            }
        };
        if (e == a) measureFont(0);
        for (size_t r = a; r < e; r = RunEnd(r, e)) measureFont(m_chars[r].face);

        int x = 0;
        for (size_t r = a; r < e;) {
            const size_t end = RunEnd(r, e);
            TTF_Font* font = m_fonts.Get(m_chars[r].face, px, m_style.bold, m_chars[r].script);
            if (font) {
                TextPiece piece;
                piece.x = x;
                piece.y = y + ascent - TTF_FontAscent(font);
                piece.line = static_cast<int>(li);
                piece.color = spans[m_chars[r].span].color;
                int w = 0;
                int h = 0;
                const std::string& s = Slice(r, end);
                TTF_SizeUTF8(font, s.c_str(), &w, &h);
                if (!IsBlank(r, end)) {
                    SurfacePtr surface(TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255}));
                    ++m_rasterized;
                    if (surface) {
                        piece.width = surface->w;
                        piece.height = surface->h;
                        piece.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
                        if (piece.texture) {
                            SDL_SetTextureBlendMode(piece.texture.get(), SDL_BLENDMODE_BLEND);
                            SDL_SetTextureScaleMode(piece.texture.get(), SDL_ScaleModeLinear);
                        }
                    }
                }
                x += w;
                if (piece.texture) block.pieces.push_back(std::move(piece));
            }
            r = end;
        }
        block.lineWidths.push_back(x);
        block.width = std::max(block.width, x);
        const bool last = li + 1 == lines.size();
        y += last ? ascent + descent : std::max(skip, ascent + descent);
    }
    block.height = y;
    return block;
}

}  // namespace hs
