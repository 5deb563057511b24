#pragma once
// Opening an address in the player's browser. The platform installs the
// opener; without one the request is only logged. Whatever asks (the social
// page and the more-games page from the settings, the house advert's address
// from its server), only a well-formed web address reaches the opener: http
// or https with a host, no white space or control characters, at most
// kMaxAddressBytes; anything else is refused with a log line.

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
    static constexpr size_t kMaxAddressBytes = 2048;
    // Whether `address` may be opened; when not, `why` says what is wrong.
    static bool Openable(std::string_view address, std::string* why = nullptr);

private:
    static Opener& Slot() {
        static Opener opener;
        return opener;
    }
};

}  // namespace hs
