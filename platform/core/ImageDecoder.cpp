/*
 * Checks a picture's declared format and size from its first bytes, then hands the bytes to the
 * installed decoder. Decode calls ReadHeader, which tries PNG and then JPEG; the header parsers
 * only extract numbers, and Decode applies the limits on them. The decoder in Slot runs only after
 * those checks pass, and its result is checked for size again.
 */
#include "platform/core/ImageDecoder.h"

#include <cstdint>

namespace hs {

namespace {

// Reads big-endian. Each char goes through uint8_t first, because a signed char of 0x80 or more
// would spread its sign bits over the other bytes. The caller makes sure that at + 3 is within the
// view.
uint32_t Big32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 | static_cast<uint8_t>(b[at + 3]);
}
int Big16(std::string_view b, size_t at) {
    return static_cast<uint8_t>(b[at]) << 8 | static_cast<uint8_t>(b[at + 1]);
}
uint8_t Byte(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }

// PNG: the signature, then the IHDR chunk with the width and height.
std::optional<ImageHeader> PngHeader(std::string_view b) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    // 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height (4),
    // so the reads at 16 and 20 stay inside.
    if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
    const uint32_t w = Big32(b, 16), h = Big32(b, 20);
    // Larger values do not fit the int fields and could turn negative in the cast.
    if (w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return ImageHeader{ImageHeader::Format::Png, static_cast<int>(w), static_cast<int>(h)};
}

// JPEG: the markers after SOI up to the first start of frame, which holds
// the height and width. Stops at the start of the scan or at bytes that are
// not a marker.
std::optional<ImageHeader> JpegHeader(std::string_view b) {
    if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (Byte(b, at) != 0xFF) return std::nullopt;
        const uint8_t marker = Byte(b, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or the scan before any frame
        const int length = Big16(b, at + 2);
        // The length counts its own two bytes, so less than 2 is malformed. A segment at 2 with
        // length 16 puts the next marker at 2 + 2 + 16 = 20.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the frame range but are not frame headers, so they are skipped by
        // length like other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the marker on: marker (2), length (2), precision (1), height (2), width (2), 9
            // bytes in all. The length leaves out the marker, hence 7.
            if (at + 9 > b.size() || length < 7) return std::nullopt;
            return ImageHeader{ImageHeader::Format::Jpeg, Big16(b, at + 7), Big16(b, at + 5)};
        }
        at += 2 + static_cast<size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageDecoder::ReadHeader(std::string_view bytes) {
    if (auto png = PngHeader(bytes)) return png;
    return JpegHeader(bytes);
}

std::shared_ptr<Image> ImageDecoder::Decode(std::string_view bytes, std::string* why) {
    auto fail = [why](std::string text) -> std::shared_ptr<Image> {
        if (why) *why = std::move(text);
        return nullptr;
    };
    const std::optional<ImageHeader> header = ReadHeader(bytes);
    if (!header) return fail("not a PNG or JPEG picture");
    if (header->width <= 0 || header->height <= 0) return fail("a picture of no size");
    if (header->width > kMaxSide || header->height > kMaxSide)
        return fail("a picture of " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                    ", more than " + std::to_string(kMaxSide) + " a side");
    if (!Slot()) return fail("no picture decoder");
    std::shared_ptr<Image> image = Slot()(bytes, *header);
    if (!image) return fail("the picture cannot be decoded");
    if (image->Width() <= 0 || image->Height() <= 0) return fail("a picture of no size");
    return image;
}

}  // namespace hs
