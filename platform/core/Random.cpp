#include "platform/core/Random.h"

#include <cmath>

namespace hs {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x);
    uint64_t b = SplitMix(x);
    s_state[0] = static_cast<uint32_t>(a);
    s_state[1] = static_cast<uint32_t>(a >> 32);
    s_state[2] = static_cast<uint32_t>(b);
    s_state[3] = static_cast<uint32_t>(b >> 32) | 1u;  // never all zero
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough for a game and costs one multiply.
    uint64_t r = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

Vector2 Random::InsideUnitCircle() {
    // Radius from the square root keeps the density uniform over the disc.
    float angle = Value() * 6.2831853f;
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace hs
