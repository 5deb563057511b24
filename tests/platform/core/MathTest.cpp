/*
 * Pins down the numeric rules the game relies on: angle differences, rounding, a fast arctangent,
 * vector normalising and the seeded random stream. Small tables fix the edge cases by hand, while
 * sweeps compare the fast versions with the standard library over a wide range. The random
 * generator is one shared stream, so each of its tests seeds it first, and the order and number of
 * draws decide what comes next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Vector.h"

namespace hs {
namespace {

// Results lie above -180 and up to 180 inclusive, so a half turn is positive either way: 90 to -90
// gives 180. From 0 to 270 the short way is -90.
TEST(Mathf, DeltaAngleIsShortestSignedTurnUpTo180) {
    struct Case { float from, to, expected; };
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180},
                          {90, -90, 180}, {0, 270, -90}, {720, 10, 10}, {5, 5, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

TEST(Mathf, RoundsHalvesToEven) {
    struct Case { float v, expected; };
    // 8388607.5 is the largest float that still has a half. 0.49999997 is the float just below
    // 0.5; adding 0.5 and taking the floor would wrongly give 1.
    const Case cases[] = {{0.5f, 0},       {1.5f, 2},         {2.5f, 2},        {-0.5f, 0},       {-1.5f, -2},
                          {2.4f, 2},       {2.6f, 3},         {-2.5f, -2},      {99.5f, 100},     {100.5f, 100},
                          {-0.4f, 0},      {8388607.5f, 8388608}, {1e9f, 1e9f}, {0.49999997f, 0}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::Round(c.v), c.expected) << c.v;
    // The same as the library's rounding in the current mode, all over the field and beyond.
    for (int i = -40000; i <= 40000; ++i) {
        float v = static_cast<float>(i) * 0.0625f + 0.03125f * static_cast<float>(i % 3);
        EXPECT_EQ(Mathf::Round(v), std::nearbyint(v)) << v;
    }
    // The comparisons above treat -0 and 0 as equal, so the kept minus sign needs its own check.
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.3f)));
    // Negative values matter here, since a plain cast to int cuts toward zero: -0.37 must floor to
    // -1.
    for (int i = -4000; i <= 4000; ++i) {
        float v = static_cast<float>(i) * 0.37f;
        EXPECT_EQ(Mathf::FloorToInt(v), static_cast<int>(std::floor(v))) << v;
        EXPECT_EQ(Mathf::CeilToInt(v), static_cast<int>(std::ceil(v))) << v;
    }
}

TEST(Mathf, FastArctangentStaysWithinAThousandthOfADegreeAllRound) {
    float worst = 0.0f;
    // The angle must not depend on the vector's length, so the same circle is tried from tiny to
    // large.
    for (float scale : {1e-4f, 0.37f, 1.0f, 50.0f, 3e4f})
        for (int i = 0; i < 7200; ++i) {
            float a = static_cast<float>(i) * 0.05f * Mathf::Deg2Rad;
            float x = std::cos(a) * scale, y = std::sin(a) * scale;
            float exact = std::atan2(y, x) * Mathf::Rad2Deg;
            // DeltaAngle makes 180 and -180 count as the same direction; plain subtraction would
            // report an error of 360.
            worst = std::max(worst, std::fabs(Mathf::DeltaAngle(exact, Mathf::FastAtan2Deg(y, x))));
        }
    EXPECT_LT(worst, 1e-3f);
    struct Case { float y, x, expected; };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 90}, Case{0, -1, 180}, Case{-1, 0, -90}, Case{1, 1, 45}, Case{-2, -2, -135},
                          Case{0, 0, 0}})
        EXPECT_NEAR(Mathf::FastAtan2Deg(c.y, c.x), c.expected, 1e-3f) << c.y << ", " << c.x;
}

TEST(Vector, NearZeroVectorsNormalizeToZero) {
    EXPECT_EQ((Vector3{0.000009f, 0, 0}).Normalized(), Vector3{});
    EXPECT_EQ((Vector2{0, 0}).Normalized(), Vector2{});
    EXPECT_FLOAT_EQ((Vector3{3, 4, 0}).Normalized().x, 0.6f);
    // The angle has no sign: a quarter turn clockwise is 90, not -90.
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, -1}), 90.0f);
}

TEST(Random, RangesFollowTheEngineRules) {
    Random::InitState(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(10, 13);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 13);  // the upper end of an integer range is excluded
        sawLow |= v == 10;
        sawHigh |= v == 12;
        float f = Random::Range(10.0f, 90.0f);
        ASSERT_GE(f, 10.0f);
        ASSERT_LE(f, 90.0f);
        Vector2 d = Random::InsideUnitCircle();
        ASSERT_LE(d.SqrMagnitude(), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, DiscardingDrawsLeavesTheStreamWhereMakingThemWould) {
    for (uint64_t seed : {1ull, 3ull, 0xDEADBEEFull})
        for (uint64_t n : {0ull, 1ull, 255ull, 256ull, 5000ull, 12345ull, 5000ull}) {
            Random::InitState(seed);
            for (uint64_t i = 0; i < n; ++i) Random::Value();
            // The draw after the n discarded ones is the probe: it matches only if both ways leave
            // the stream at the same place.
            float made = Random::Value();
            Random::InitState(seed);
            Random::Discard(n);
            EXPECT_EQ(Random::Value(), made) << "seed " << seed << ", " << n << " draws";
        }
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(7);
    int a[8];
    for (int& v : a) v = Random::Range(0, 1000000);
    Random::InitState(7);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000000), v);
}

}  // namespace
}  // namespace hs
