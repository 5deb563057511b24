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
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    // Uniform point inside the unit disc.
    static Vector2 InsideUnitCircle();

private:
    static uint32_t Next();
    static uint32_t s_state[4];
};

}  // namespace hs
