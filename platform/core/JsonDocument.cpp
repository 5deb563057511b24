/*
 * Holds one parsed JSON value behind a pointer, where a null pointer means an empty document.
 * Parse clears the old value first, then checks size and nesting before the parser runs, and
 * stores a value only on success. The readers go through Size and RowSize for their bounds and
 * type checks, so a wrong shape gives 0 or nullopt.
 */
#include "platform/core/JsonDocument.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace hs {

// Defined here so that the header does not need the JSON library; the constructors and destructor
// below are in this file because unique_ptr needs the complete type.
struct JsonDocument::Value {
    nlohmann::json json;
};

JsonDocument::JsonDocument() = default;
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(const JsonDocument& other)
    : m_value(other.m_value ? std::make_unique<Value>(*other.m_value) : nullptr) {}
JsonDocument& JsonDocument::operator=(const JsonDocument& other) {
    if (this != &other) m_value = other.m_value ? std::make_unique<Value>(*other.m_value) : nullptr;
    return *this;
}

// Tracks quotes and backslashes so that brackets in strings are passed over: [1,"[[",{}] gives 2.
// Validity is left to the parser.
int JsonDocument::NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            // One past the limit is enough for the caller's comparison, so the rest of the text is
            // not scanned.
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') --depth;
    }
    return deepest;
}

std::string JsonDocument::Parse(std::string_view text) {
    m_value.reset();
    if (text.size() > kMaxBytes)
        return std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxBytes) + " allowed";
    if (NestingDepth(text, kMaxDepth) > kMaxDepth)
        return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    // The false turns exceptions off; a syntax error comes back as a discarded value instead.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return "not JSON";
    m_value = std::make_unique<Value>(Value{std::move(parsed)});
    return {};
}

void JsonDocument::Clear() { m_value.reset(); }

bool JsonDocument::Empty() const { return !m_value; }

std::string JsonDocument::Dump() const {
    if (!m_value) return "null";
    return m_value->json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::size_t JsonDocument::Size() const { return m_value && m_value->json.is_array() ? m_value->json.size() : 0; }

std::optional<std::size_t> JsonDocument::RowSize(std::size_t i) const {
    if (i >= Size()) return std::nullopt;
    const nlohmann::json& row = m_value->json[i];
    if (!row.is_array()) return std::nullopt;
    return row.size();
}

std::optional<std::string> JsonDocument::TextAt(std::size_t i, std::size_t j) const {
    const std::optional<std::size_t> n = RowSize(i);
    // An empty n is tested first, so the cell is read only when both indexes are in range.
    if (!n || j >= *n) return std::nullopt;
    const nlohmann::json& cell = m_value->json[i][j];
    if (!cell.is_string()) return std::nullopt;
    return cell.get<std::string>();
}

}  // namespace hs
