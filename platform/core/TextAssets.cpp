/*
 * Holds one process-wide loader in a function-local static, built on first use; until one is set,
 * loads return nothing.
 */
#include "platform/core/TextAssets.h"

namespace hs {

TextAssets::Source& TextAssets::CurrentSource() {
    static Source source;
    return source;
}

void TextAssets::SetSource(Source source) { CurrentSource() = std::move(source); }

std::optional<std::string> TextAssets::Load(std::string_view name) {
    const Source& s = CurrentSource();
    if (!s) return std::nullopt;
    return s(name);
}

}  // namespace hs
