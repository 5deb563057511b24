/*
 * Decides whether an address may go to the player's browser and hands it to the installed opener.
 * Open runs Openable first, which checks the length, the characters, the scheme and then the host
 * and port through GoodAuthority. A refusal at any step is logged with its reason and the opener
 * is not called.
 */
#include "platform/core/Browser.h"

#include <cctype>

#include "platform/core/Log.h"

namespace hs {

namespace {

// The characters of a URI: unreserved, reserved and the escape sign.
bool UriCharacter(unsigned char c) {
    static constexpr std::string_view kOther = "-._~:/?#[]@!$&'()*+,;=%";
    return std::isalnum(c) || kOther.find(static_cast<char>(c)) != std::string_view::npos;
}

// The prefix must be given in lower case, since only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// host, host:port or [v6]:port; no user name before an "@".
bool GoodAuthority(std::string_view authority) {
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority, port;
    if (host.front() == '[') {
        const size_t close = host.find(']');
        // A closing bracket at index 1 means "[]", with no address inside.
        if (close == std::string_view::npos || close == 1) return false;
        for (char c : host.substr(1, close - 1))
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        port = host.substr(close + 1);
        if (!port.empty() && port.front() != ':') return false;
        if (!port.empty()) port.remove_prefix(1);
        // The bracketed part has been checked already, and its colons would fail the host name
        // check below.
        host = {};
    } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so in "a:1:2" the port becomes "1:2" and fails the digit
        // check.
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.empty()) return false;
        if (host.empty()) return false;
    }
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    if (!host.empty() && (host.front() == '.' || host.front() == '-')) return false;
    // Five digits keep the value at 99999 or less, so the sum cannot overflow before it is
    // compared with 65535.
    if (port.size() > 5) return false;
    long value = 0;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value <= 65535;
}

}  // namespace

bool Browser::Openable(std::string_view address, std::string* why) {
    auto no = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    if (address.size() > kMaxAddressBytes) return no("longer than 2048 bytes");
    for (char c : address)
        if (!UriCharacter(static_cast<unsigned char>(c)))
            return no("a character that has no place in a web address (white space, a control character, ...)");
    size_t schemeEnd = 0;
    if (StartsWithNoCase(address, "https://")) schemeEnd = 8;
    else if (StartsWithNoCase(address, "http://")) schemeEnd = 7;
    else return no("not an http or https address");
    const std::string_view rest = address.substr(schemeEnd);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (!GoodAuthority(authority)) return no("no proper host");
    return true;
}

bool Browser::Open(std::string_view address) {
    std::string why;
    // The pages come from files the player can edit and from the advert server.
    if (!Openable(address, &why)) {
        // Only the first 200 bytes are logged, with control characters replaced, so a refused
        // address cannot break the log line.
        std::string shown(address.substr(0, 200));
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        Log::Write("browser: not a web address we open (" + why + "), not opened: " + shown +
                   (address.size() > 200 ? "..." : ""));
        return false;
    }
    if (!Slot()) {
        Log::Write("browser: would open " + std::string(address));
        return false;
    }
    return Slot()(std::string(address));
}

}  // namespace hs
