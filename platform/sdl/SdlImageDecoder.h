#pragma once
// The picture decoder of every run, window or headless: SDL_image reads a
// PNG or a JPEG from memory (no display needed) into an RGBA Image. Installed
// with ImageDecoder::SetDecoder.

#include <memory>
#include <string_view>

#include "platform/core/ImageDecoder.h"

namespace hs {

std::shared_ptr<Image> DecodeWithSdlImage(std::string_view bytes, ImageHeader header);

}  // namespace hs
