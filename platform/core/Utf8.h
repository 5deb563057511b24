#pragma once
// UTF-8 read and written one code point at a time, for the text layout and
// whatever builds labels out of code points. Broken sequences read as U+FFFD
// (one byte consumed), so a bad label still draws.

#include <cstddef>
#include <string>
#include <string_view>

namespace hs {

// The code point at byte `i` of `s`, advancing `i` past it; i < s.size().
char32_t DecodeUtf8(std::string_view s, size_t& i);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace hs
