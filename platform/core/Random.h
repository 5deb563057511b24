#pragma once
// The game's one random source. Seedable so that a headless run with a given
// seed repeats exactly; integer ranges exclude their upper end, float ranges
// include both ends.

#include <cstdint>

#include "platform/core/Vector.h"

namespace hs {

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    // Uniform float in [0, 1]: 24 random bits over 2^24 - 1 so both ends can come out.
    static float Value() { return static_cast<float>(Next() >> 8) / 16777215.0f; }
    // Uniform point inside the unit disc.
    static Vector2 InsideUnitCircle();
    // Moves the stream on by `draws` draws, as if that many had been made,
    // in time that grows with the logarithm of the count.
    static void Discard(uint64_t draws);

private:
    // xoshiro128**: small, fast and identical on every platform.
    static uint32_t Next() {
        uint32_t* s = s_state;
        uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    static inline uint32_t s_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x1234567u};
};

}  // namespace hs
