#pragma once
// Pictures from bytes: a downloaded PNG or JPEG turned into an Image. The
// platform installs the decoder (platform/sdl decodes with SDL_image, in the
// window and headless alike, so both know a picture's size); without one
// nothing decodes. Before any decoder sees them, the bytes must say they are
// a PNG or a JPEG of a sane size, read from their header, so a small file
// that claims an enormous picture is refused before memory is taken for it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Sprite.h"

namespace hs {

struct ImageHeader {
    enum class Format { Png, Jpeg } format = Format::Png;
    int width = 0;
    int height = 0;
};

class ImageDecoder {
public:
    using Decoder = std::function<std::shared_ptr<Image>(std::string_view bytes, ImageHeader header)>;
    // A picture wider or taller than this is not decoded.
    static constexpr int kMaxSide = 4096;

    // Returns the decoder it replaces, for a test to put back.
    static Decoder SetDecoder(Decoder decoder) {
        Decoder old = std::move(Slot());
        Slot() = std::move(decoder);
        return old;
    }
    // The picture, or none for bytes that are not a PNG or JPEG of at most
    // kMaxSide a side with no side 0; `why` (when given) says what was wrong.
    static std::shared_ptr<Image> Decode(std::string_view bytes, std::string* why = nullptr);
    // The format and size the bytes declare, read from their header alone.
    static std::optional<ImageHeader> ReadHeader(std::string_view bytes);

private:
    static Decoder& Slot() {
        static Decoder decoder;
        return decoder;
    }
};

}  // namespace hs
