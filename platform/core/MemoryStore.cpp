/*
 * Keeps each value in a map as an integer or a text; a read that finds no key, or the other type,
 * returns the default.
 */
#include "platform/core/MemoryStore.h"

namespace hs {

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    // Null when the key holds a text; nothing is converted, so "5" does not read as 5.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

// Replaces the old value together with its type.
void MemoryStore::SetInt(std::string_view key, int value) { m_values.insert_or_assign(std::string(key), value); }

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

}  // namespace hs
