#pragma once
// Every key the game keeps in the persistent store, declared once with its
// kind and default. Call sites name these constants, never a literal.

#include <string_view>

namespace hs::StoreKeys {

struct IntKey {
    std::string_view name;
    int defaultValue;
};
struct TextKey {
    std::string_view name;
    std::string_view defaultValue;
};

inline constexpr IntKey currentXpLevel{"currentXpLevel", 1};

}  // namespace hs::StoreKeys
