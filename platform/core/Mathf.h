#pragma once
// Vector maths with the conventions the game was tuned against: normalizing a
// near-zero vector gives zero, angles are degrees, halves round to even.

#include <cmath>

namespace hs {

struct Mathf {
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Deg2Rad = 0.01745329252f;
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }  // Sign(0) is +1

    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
    // 3.5 -> 4). Adding and taking away 2^23 leaves the nearest integer, the
    // way the FPU rounds, for any |v| below 2^23, and floats beyond it are
    // whole already; inline, as the ray casts round every sample.
    static float Round(float v) {
        constexpr float kWhole = 8388608.0f;
        float a = std::fabs(v);
        if (!(a < kWhole)) return v;
        return std::copysign((a + kWhole) - kWhole, v);
    }
    static int RoundToInt(float v) { return static_cast<int>(Round(v)); }
    // Floor and ceiling as whole numbers, for values well inside the int
    // range, without a library call.
    static int FloorToInt(float v) {
        int i = static_cast<int>(v);  // towards zero
        return static_cast<float>(i) > v ? i - 1 : i;
    }
    static int CeilToInt(float v) {
        int i = static_cast<int>(v);
        return static_cast<float>(i) < v ? i + 1 : i;
    }

    // a - floor(a / b) * b: maps any angle into [0, b) for positive b.
    static float Repeat(float a, float b) { return a - std::floor(a / b) * b; }

    // atan2(y, x) in degrees, within 0.001 degrees of the exact value and
    // several times cheaper: for headings that are only drawn. (0, 0) gives 0.
    static float FastAtan2Deg(float y, float x) {
        float ax = std::fabs(x), ay = std::fabs(y);
        float hi = ax > ay ? ax : ay;
        if (hi == 0.0f) return 0.0f;
        float z = (ax > ay ? ay : ax) / hi;  // in [0, 1]
        float z2 = z * z;
        // Odd minimax polynomial for atan on [0, 1], error under 1e-5 radians.
        float a = z * (0.99997726f + z2 * (-0.33262347f + z2 * (0.19354346f + z2 * (-0.11643287f +
                                                                                   z2 * (0.05265332f + z2 * -0.01172120f)))));
        float deg = a * Rad2Deg;
        if (ay > ax) deg = 90.0f - deg;
        if (x < 0.0f) deg = 180.0f - deg;
        return y < 0.0f ? -deg : deg;
    }

    // Shortest signed angle from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
};

}  // namespace hs
