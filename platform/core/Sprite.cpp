#include "platform/core/Sprite.h"

#include <cmath>

namespace hs {

namespace {
uint32_t ToByte(float v) {
    float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint32_t>(std::lround(c * 255.0f));
}
}  // namespace

uint32_t Image::Pack(Color c) {
    return ToByte(c.r) | (ToByte(c.g) << 8) | (ToByte(c.b) << 16) | (ToByte(c.a) << 24);
}

Color Image::Unpack(uint32_t v) {
    return {static_cast<float>(v & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 24) & 0xFF) / 255.0f};
}

}  // namespace hs
