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
    static void SetOpener(Opener opener) { Slot() = std::move(opener); }
    // True when the platform took the request.
    static bool Open(std::string_view address);

private:
    static Opener& Slot() {
        static Opener opener;
        return opener;
    }
};

}  // namespace hs
