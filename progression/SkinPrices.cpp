/*
 * Cuts the price text at its line feeds and turns each piece into a coin price or an empty entry.
 * ParseSkinPrices walks the text, ParsePrice judges one trimmed line, and Shown makes a bad line
 * fit for the log. A refused line still takes its place in the result, because the position is
 * what ties a price to its skin.
 */
#include "progression/SkinPrices.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"

namespace hs {

namespace {

std::string_view Trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A signed 32-bit decimal, with nothing else on the line but white space.
std::optional<int32_t> ParsePrice(std::string_view line) {
    std::string_view s = Trimmed(line);
    // std::from_chars takes a minus sign but no plus, so a leading plus is removed by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int32_t value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The number must use up the line: "12a" stops at the a and is refused, as is a value beyond
    // 32 bits.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::string Shown(std::string_view line) {
    std::string s(line.substr(0, 40));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return line.size() > 40 ? s + "..." : s;
}

}  // namespace

std::vector<std::optional<int>> ParseSkinPrices(std::string_view text) {
    std::vector<std::optional<int>> prices;
    size_t start = 0;
    int lineNumber = 0;
    // A start equal to the size is still a piece, the empty one after a final line feed. 5 and 10,
    // each followed by a line feed, give two entries; an empty text still gives one, without a
    // price.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        // The empty piece after a final line feed is no line at all.
        if (last && Trimmed(line).empty() && lineNumber > 1) break;
        std::optional<int32_t> price = ParsePrice(line);
        if (!price) {
            Log::Warn("skins: line " + std::to_string(lineNumber) + " of the price file is not a price (\"" +
                      Shown(line) + "\"); premium skin " + std::to_string(lineNumber) + " cannot be bought");
        } else if (*price < 0) {
            Log::Warn("skins: line " + std::to_string(lineNumber) + " of the price file is negative (" +
                      std::to_string(*price) + "); premium skin " + std::to_string(lineNumber) +
                      " cannot be bought");
            price.reset();
        }
        prices.push_back(price);
        if (last) break;
        start = end + 1;
    }
    return prices;
}

}  // namespace hs
