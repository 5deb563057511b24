#include "platform/core/Browser.h"

#include "platform/core/Log.h"

namespace hs {

bool Browser::Open(std::string_view address) {
    // Only web addresses: the setting comes from a file the player can edit.
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
        Log::Write("browser: not a web address, not opened: " + std::string(address));
        return false;
    }
    if (!Slot()) {
        Log::Write("browser: would open " + std::string(address));
        return false;
    }
    return Slot()(std::string(address));
}

}  // namespace hs
