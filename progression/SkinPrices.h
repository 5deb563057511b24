#pragma once
// The premium skins' coin prices, read from the text asset "primativeCoins":
// one decimal integer a line, line i the price of premium skin i + 1.
//
// A price that cannot be used (not a number, negative, or a line missing)
// makes only that skin unbuyable and is named once in the log; the file's
// other prices stand. One empty last line (an editor's final line feed) and
// carriage returns (a file saved on Windows) are read as nothing.

#include <optional>
#include <string_view>
#include <vector>

namespace hs {

// The price of each line, nothing where a line holds no usable price.
std::vector<std::optional<int>> ParseSkinPrices(std::string_view text);

}  // namespace hs
