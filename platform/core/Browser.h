#pragma once
// Opening an address in the player's browser. The platform installs the
// opener; without one the request is only logged.

#include <functional>
#include <string>
#include <string_view>

namespace hs {

class Browser {
public:
    using Opener = std::function<bool(const std::string& address)>;
    // Returns the opener it replaces, for a test to put back.
    static Opener SetOpener(Opener opener) {
        Opener old = std::move(Slot());
        Slot() = std::move(opener);
        return old;
    }
    // True when the platform took the request.
    static bool Open(std::string_view address);

private:
    static Opener& Slot() {
        static Opener opener;
        return opener;
    }
};

}  // namespace hs
