/*
 * Checks the shape of the table after parsing it, so a caller gets either complete rows or the
 * first thing found wrong.
 */
#include "screens/LanguageData.h"

namespace hs {

namespace {
constexpr std::size_t kColumns = 8;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

std::string ParseLanguageData(std::string_view bytes, JsonDocument& out) {
    if (std::string error = out.Parse(WithoutByteOrderMark(bytes)); !error.empty()) return error;
    std::string error;
    // The loop below would pass an empty list unseen, so it is refused here.
    if (out.Size() == 0) error = "not a list of rows";
    for (std::size_t i = 0; error.empty() && i < out.Size(); ++i) {
        if (out.RowSize(i) != kColumns) {
            error = "row " + std::to_string(i) + " is not a list of " + std::to_string(kColumns) + " texts";
            break;
        }
        for (std::size_t j = 0; j < kColumns; ++j)
            if (!out.TextAt(i, j)) {
                // The break leaves only the column loop; the row loop stops because error is no
                // longer empty.
                error = "row " + std::to_string(i) + " column " + std::to_string(j) + " is not a text";
                break;
            }
    }
    if (!error.empty()) out.Clear();
    return error;
}

}  // namespace hs
