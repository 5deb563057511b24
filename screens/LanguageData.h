#pragma once
// The language data document: the translation table as rows of eight texts
// (one column per language), packaged as JSON/languageData.json and copied
// into the profile folder. The screens keep it beside their own captions;
// nothing is drawn from it.

#include <string>
#include <string_view>

#include "platform/core/JsonDocument.h"

namespace hs {

inline constexpr const char* kLanguageDataPath = "JSON/languageData.json";
inline constexpr const char* kLanguageDumpPath = "newjson.txt";

// Reads the bytes of a language data file into `out`: a UTF-8 byte-order mark
// (EF BB BF) is skipped when there is one; the rest must be a JSON array of
// arrays of eight texts each. Returns what is wrong, or empty when it is good;
// on a failure `out` is left empty.
std::string ParseLanguageData(std::string_view bytes, JsonDocument& out);

// The bytes after a UTF-8 byte-order mark, or all of them without one.
std::string_view WithoutByteOrderMark(std::string_view bytes);

}  // namespace hs
