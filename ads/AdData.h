#pragma once
// The house advert's record as the advert server sends it: one JSON object
// with the advertised game's address, its two pictures' file names, whether
// it is published and the caption under the icon. Read once a launch by
// AdvertisementManager; the readers here are also what the fuzzer drives.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

struct AdData {
    int32_t id = 0;          // advert number; not used
    std::string url;         // opened when the advert is tapped
    std::string banner;      // file name of the banner picture on the server
    std::string yayinDurum;  // publish status: empty or "false" (any case) means not published
    std::string icon;        // file name of the icon picture on the server
    std::string oyunadi;     // name of the advertised game; not used
    std::string yazi;        // caption shown after "Play " under the icon

    // The record read from `text`: none when it is not one JSON object (or
    // nests deeper than a record can). Absent keys leave their field empty;
    // a key of the wrong kind leaves it empty too, named in `problems`.
    static std::optional<AdData> Parse(std::string_view text, std::string* problems = nullptr);
    // Not published: the status empty, or "false" in any letter case.
    bool Unpublished() const;
};

// Web addresses of the advert server.
namespace AdAddress {
// Percent-escapes what falls outside the characters of a URI (spaces, control
// characters, bytes past ASCII); the URI's own characters stay as they are.
std::string EscapeUri(std::string_view text);
// Percent-escapes everything but A-Z a-z 0-9 - . _ ~, so a file name is one
// path segment whatever it holds ("a?b.png" or "../x" cannot change the request).
std::string EscapeSegment(std::string_view text);
// The record's address on the server at `base`, and a picture's.
std::string Record(std::string_view base);
std::string Picture(std::string_view base, std::string_view fileName);
}  // namespace AdAddress

// A line for the log of text from outside: control characters written as
// \xNN, cut at `limit` bytes (on a character's boundary) with a marker that
// says how long the whole was.
std::string LogSafe(std::string_view text, size_t limit);

}  // namespace hs
