/*
 * Reads the house advert's JSON record into plain fields and builds the addresses its record and
 * pictures are fetched from. Parse refuses text that is too deeply nested or is not a JSON object,
 * but one field of the wrong kind only leaves that field empty. The address functions escape
 * server text before it joins a request, and LogSafe does the same kind of work for text bound for
 * the log. Nothing here keeps state between calls.
 */
#include "ads/AdData.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/core/JsonDocument.h"

namespace hs {

namespace {

// A record is a flat object; deeper nesting is refused before it is parsed.
constexpr int kMaxDepth = 8;

bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool Reserved(unsigned char c) {
    static constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=";
    return kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

// The high four bits pick the first hex digit and the low four the second: a space, 0x20, becomes
// "%20".
void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

// `problems` is written only when a record is returned; on a refusal it keeps what the caller had
// in it.
std::optional<AdData> AdData::Parse(std::string_view text, std::string* problems) {
    if (JsonDocument::NestingDepth(text, kMaxDepth) > kMaxDepth) return std::nullopt;
    // The final false turns exceptions off: malformed text comes back as a discarded value, tested
    // next.
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    AdData d;
    std::string wrong;
    // A null value counts as an absent key, so it is not reported. Names of wrong-kind keys are
    // joined with ", ", as in "url, icon".
    auto text_ = [&](const char* key, std::string& field) {
        auto it = doc.find(key);
        if (it == doc.end() || it->is_null()) return;
        if (it->is_string()) field = it->get<std::string>();
        else wrong += std::string(wrong.empty() ? "" : ", ") + key;
    };
    if (auto it = doc.find("id"); it != doc.end() && !it->is_null()) {
        // Unsigned first: a number past the signed range would wrap as one.
        if (it->is_number_unsigned()) {
            // 2147483647 is kept; 2147483648 does not fit, so id stays 0 and is named as a
            // problem.
            if (it->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)) d.id = static_cast<int32_t>(it->get<uint64_t>());
            else wrong += "id";
        } else if (it->is_number_integer() && it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX) {
            d.id = static_cast<int32_t>(it->get<int64_t>());
        } else {
            // Fractions land here too: 3.0 is a float to the parser, not an integer.
            wrong += "id";
        }
    }
    text_("url", d.url);
    text_("banner", d.banner);
    text_("yayinDurum", d.yayinDurum);
    text_("icon", d.icon);
    text_("oyunadi", d.oyunadi);
    text_("yazi", d.yazi);
    if (problems) *problems = wrong;
    return d;
}

// Only those two forms hold an advert back; another text, such as "0", counts as published.
bool AdData::Unpublished() const {
    if (yayinDurum.empty()) return true;
    std::string lower = yayinDurum;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower == "false";
}

namespace AdAddress {

// '%' passes through so that escapes already in the text are not escaped again: "a b%20c" gives
// "a%20b%20c".
std::string EscapeUri(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c) || Reserved(c) || c == '%') out += ch;
        else AppendEscaped(out, c);
    }
    return out;
}

// Here '%' is escaped as well, so "50%.png" becomes "50%25.png" and names exactly that file.
std::string EscapeSegment(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) out += ch;
        else AppendEscaped(out, c);
    }
    // "." and ".." would still walk the path as a segment of their own.
    if (out == "." || out == "..") {
        std::string dots;
        for (size_t i = 0; i < out.size(); ++i) AppendEscaped(dots, '.');
        return dots;
    }
    return out;
}

namespace {
// The base without the slashes it may end with, so "host/" and "host" name the same server.
std::string_view Trimmed(std::string_view base) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return base;
}
}  // namespace

std::string Record(std::string_view base) { return EscapeUri(Trimmed(base)) + "/?game=47&platform="; }

// The base keeps its slashes and colon, while a slash in the file name turns into "%2F".
std::string Picture(std::string_view base, std::string_view fileName) {
    return EscapeUri(Trimmed(base)) + "/upload/reklamlar/" + EscapeSegment(fileName);
}

}  // namespace AdAddress

// The limit is tested before each input byte, and a control character adds four bytes, so the text
// can end up to three bytes past it.
std::string LogSafe(std::string_view text, size_t limit) {
    std::string out;
    size_t used = 0;
    for (; used < text.size() && out.size() < limit; ++used) {
        const auto c = static_cast<unsigned char>(text[used]);
        if (c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (used < text.size()) {
        // A character cut in two is dropped whole, so the line stays UTF-8.
        size_t lead = out.size();
        while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80) --lead;
        // Example: a two-byte character C3 A9 cut after C3 has one byte of the two its lead
        // announces, so that byte goes; a complete last character stays.
        if (lead > 0 && static_cast<unsigned char>(out[lead - 1]) >= 0xC0) {
            const auto first = static_cast<unsigned char>(out[lead - 1]);
            const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
            if (out.size() - (lead - 1) < length) out.resize(lead - 1);
        }
        out += "... (" + std::to_string(text.size()) + " bytes in all)";
    }
    return out;
}

}  // namespace hs
