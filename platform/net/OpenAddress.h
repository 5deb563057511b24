#pragma once

#include <string>

namespace hs {

// Opens a web address in the player's browser; false when the system could not.
bool OpenAddressInBrowser(const std::string& address);

}  // namespace hs
