/*
 * Small value types for vectors and colours, passed by copy and computed component by component. A
 * Vector2 turns into a Vector3 implicitly with z = 0, while the way back is an explicit xy() that
 * drops z. Normalized and Angle return zero for vectors too short to give a direction, so callers
 * need no check of their own.
 */
#pragma once
// Two- and three-component float vectors for world and screen positions.

#include <cmath>

#include "platform/core/Mathf.h"

namespace hs {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: zero gives infinities or NaN.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares exactly, without a tolerance, so equal-looking results of different arithmetic may
    // still differ.
    bool operator==(const Vector2&) const = default;

    // Avoids the square root; enough for comparing lengths, as long as the other side is squared
    // too.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector shorter than 1e-5 normalizes to zero.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > Mathf::kNormalizeEpsilon ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Unsigned angle in degrees between two vectors, 0..180.
    static float Angle(Vector2 a, Vector2 b) {
        float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        // Two vectors of length 1e-8 give a denominator of 1e-16 and so an angle of 0.
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient slightly past 1, where acos returns NaN, hence the clamp.
        // For (1, 0) and (0, 2) the dot product is 0 and the angle 90.
        return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 be passed wherever a Vector3 is expected, placed on the plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like an engine's

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    bool operator==(const Vector3&) const = default;

    Vector2 xy() const { return {x, y}; }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Uses the same length threshold as Vector2, with z counted in the length.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > Mathf::kNormalizeEpsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float Angle(Vector3 a, Vector3 b) {
        float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // The colour channels are zero as well as alpha, so this is transparent black, not transparent
    // white.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA (set hasAlpha).
    static constexpr Color Hex(unsigned v, bool hasAlpha = false) {
        // Moves RGB up and fills in a full alpha, so both forms unpack alike: 0xFF8000 becomes
        // 0xFF8000FF, giving 1, about 0.502, 0 and 1. An eight-digit value passed without hasAlpha
        // loses its top byte here.
        if (!hasAlpha) v = (v << 8) | 0xFFu;
        return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
                static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace hs
