#pragma once
// A JSON document read from outside the program (a data file of the game),
// held as parsed values. Reading never throws: a text that is not JSON, is
// too big or nests too deep leaves the document empty and says why. The
// screens keep the language data in one.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

class JsonDocument {
public:
    // Texts past these are not a data file of the game.
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr int kMaxDepth = 16;

    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument& other);
    JsonDocument& operator=(const JsonDocument& other);

    // Replaces the document with `text` parsed. On failure the document is
    // empty and the returned text says what was wrong; empty on success.
    std::string Parse(std::string_view text);
    void Clear();
    bool Empty() const;
    // One line of UTF-8; an empty document is "null". Bytes that are not
    // UTF-8 inside texts come out as U+FFFD.
    std::string Dump() const;
    // The text at element `j` of element `i`, when the document is an array
    // whose element `i` is an array whose element `j` is a text.
    std::optional<std::string> TextAt(std::size_t i, std::size_t j) const;
    // The number of elements of an array document; 0 for any other.
    std::size_t Size() const;
    // The number of elements of element `i` when it is an array, else nullopt.
    std::optional<std::size_t> RowSize(std::size_t i) const;

    // The deepest nesting of arrays and objects in `text`, counting stops
    // once it passes `limit` (brackets inside strings do not count).
    static int NestingDepth(std::string_view text, int limit);

private:
    struct Value;
    std::unique_ptr<Value> m_value;
};

}  // namespace hs
