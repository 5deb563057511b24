/*
 * Turns a label with colour tags into runs of text that each have one colour or none. Parse works
 * in three passes: it cuts the source into tokens, pairs closing tags with opening ones, then
 * walks the tokens with a stack of colours. Whatever is malformed or unpaired is shown as written,
 * so no input is rejected. Escape is the counterpart for text that must not be read as tags, and
 * relies on how Parse treats noparse stretches.
 */
#include "platform/core/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace hs {

namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr std::array<NamedColor, 12> kNames{{
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"red", 0xFF0000},
    {"green", 0x008000},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"orange", 0xFFA500},
    {"lime", 0x00FF00},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for negative values, which plain char can hold
    // for bytes outside ASCII.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view s, size_t at, std::string_view prefix) {
    // `at` must not exceed s.size(), or the unsigned subtraction wraps round; the callers' loops
    // see to that.
    return s.size() - at >= prefix.size() && EqualsIgnoreCase(s.substr(at, prefix.size()), prefix);
}

size_t FindIgnoreCase(std::string_view s, size_t from, std::string_view needle) {
    for (size_t i = from; i + needle.size() <= s.size(); ++i)
        if (StartsWithIgnoreCase(s, i, needle)) return i;
    return std::string_view::npos;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One piece of the label before the tags are paired up.
struct Token {
    // Tags keep their source range too, so that one left unpaired can be printed exactly as it was
    // typed.
    enum Kind { Literal, Open, Close } kind;
    size_t begin;  // position in the source text
    size_t end;
    Color color;
    bool paired = false;
};

}  // namespace

std::string RichText::Escape(std::string_view literal) {
    // Cut the text before the "/" of every "</noparse>" it holds, so that no
    // piece can close its own wrapper.
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t hit = FindIgnoreCase(literal, start, kNoParseEnd);
        // The cut falls just after the "<". For "a</noparse>b" the pieces are "a<" and
        // "/noparse>b", each in its own wrapper, and Parse joins them again into one span. An
        // empty literal still yields one empty wrapper.
        size_t cut = hit == std::string_view::npos ? literal.size() : hit + 1;
        out.append(kNoParse).append(literal.substr(start, cut - start)).append(kNoParseEnd);
        if (hit == std::string_view::npos) return out;
        start = cut;
    }
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // Six or eight digits only, so the value fits in 32 bits; the three-digit short form is
        // refused.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned v = 0;
        for (char c : hex) {
            int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            v = (v << 4) | static_cast<unsigned>(d);
        }
        return Color::Hex(v, hex.size() == 8);
    }
    // An empty value matches no name and falls through to no colour.
    for (const NamedColor& n : kNames)
        if (EqualsIgnoreCase(value, n.name)) return Color::Hex(n.rgb);
    return std::nullopt;
}

std::vector<RichSpan> RichText::Parse(std::string_view text) {
    // Cut the text into literal stretches and well-formed tags.
    std::vector<Token> tokens;
    size_t literalStart = 0;
    // Emits the pending text but does not move literalStart; each caller sets that past the tag it
    // has just consumed.
    auto flushLiteral = [&](size_t upTo) {
        if (upTo > literalStart) tokens.push_back({Token::Literal, literalStart, upTo, {}});
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        if (StartsWithIgnoreCase(text, i, kNoParse)) {
            // <noparse>...</noparse>: everything inside is shown as written.
            size_t innerStart = i + kNoParse.size();
            size_t end = FindIgnoreCase(text, innerStart, kNoParseEnd);
            // Without an end tag the opening one is not consumed: the scan moves on by one
            // character and it remains literal text.
            if (end != std::string_view::npos) {
                flushLiteral(i);
                if (end > innerStart) tokens.push_back({Token::Literal, innerStart, end, {}});
                i = end + kNoParseEnd.size();
                literalStart = i;
                continue;
            }
        }
        if (StartsWithIgnoreCase(text, i, kClose)) {
            flushLiteral(i);
            tokens.push_back({Token::Close, i, i + kClose.size(), {}});
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (StartsWithIgnoreCase(text, i, kOpenPrefix)) {
            size_t valueStart = i + kOpenPrefix.size();
            size_t gt = text.find('>', valueStart);
            size_t nextLt = text.find('<', valueStart);
            // A "<" before the ">" means this tag was never finished. In "<color=<color=red>" the
            // first part stays literal and the second is still recognised.
            if (gt != std::string_view::npos && (nextLt == std::string_view::npos || gt < nextLt)) {
                std::string_view value = text.substr(valueStart, gt - valueStart);
                // Strips one matching pair of quotes; the length check keeps a lone quote from
                // counting as both ends.
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                if (std::optional<Color> c = ParseColor(value)) {
                    flushLiteral(i);
                    tokens.push_back({Token::Open, i, gt + 1, *c});
                    i = gt + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        // Reached by any "<" that began no valid tag. As literalStart has not moved, the character
        // joins the surrounding literal.
        ++i;
    }
    flushLiteral(text.size());

    // Pair each close with the innermost open before it; the rest stay literal.
    std::vector<size_t> open;
    // In "<color=red>a<color=blue>b</color>" the close pairs with blue. Red stays unpaired, so the
    // result is "<color=red>a" without colour, then "b" in blue.
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].kind == Token::Open) {
            open.push_back(t);
        } else if (tokens[t].kind == Token::Close && !open.empty()) {
            tokens[open.back()].paired = true;
            tokens[t].paired = true;
            open.pop_back();
        }
    }

    std::vector<RichSpan> spans;
    std::vector<Color> stack;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        std::optional<Color> c;
        if (!stack.empty()) c = stack.back();
        // Neighbouring pieces of equal colour merge, so noparse wrappers and tags that change
        // nothing do not split a span. No colour is distinct from any given colour, white
        // included.
        if (!spans.empty() && spans.back().color == c) {
            spans.back().text.append(piece);
        } else {
            spans.push_back({std::string(piece), c});
        }
    };
    for (const Token& t : tokens) {
        std::string_view source = text.substr(t.begin, t.end - t.begin);
        if (t.kind == Token::Literal || !t.paired) {
            append(source);
        } else if (t.kind == Token::Open) {
            stack.push_back(t.color);
        } else {
            // The stack cannot be empty here: a paired close has its open earlier in the list, and
            // pairs are properly nested, so the top is that open's colour.
            stack.pop_back();
        }
    }
    return spans;
}

}  // namespace hs
