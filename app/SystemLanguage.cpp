/*
 * Cuts a locale name down to its lower-case language code and looks that up in a fixed table, so
 * script and region play no part.
 */
#include "app/SystemLanguage.h"

#include <array>
#include <cctype>
#include <utility>

namespace hs {

int LanguageForLocale(std::string_view language) {
    std::string code;
    for (char c : language) {
        if (c == '-' || c == '_') break;  // "zh-Hans", "pt_BR": the language alone
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static constexpr std::array<std::pair<std::string_view, int>, 9> kCodes{{
        {"zh", 0}, {"en", 1}, {"ru", 2}, {"fr", 3}, {"de", 4}, {"ar", 5}, {"id", 6}, {"in", 6}, {"es", 7},
    }};
    for (const auto& [name, number] : kCodes)
        if (code == name) return number;
    // An empty name ends here too.
    return 1;
}

int LanguageForLocales(const std::vector<std::string>& preferred) {
    // Later preferences are not tried: {"it", "de"} gives 1, not 4.
    return preferred.empty() ? 1 : LanguageForLocale(preferred.front());
}

}  // namespace hs
