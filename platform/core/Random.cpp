#include "platform/core/Random.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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

namespace {
// The generator's state step is linear over bits: a 128 x 128 bit matrix,
// kept as the images of the 128 unit states. n steps are the matrix to the
// n-th power.
using State = std::array<uint32_t, 4>;
using Matrix = std::array<State, 128>;

State Apply(const Matrix& m, const State& v) {
    State out{};
    for (int k = 0; k < 128; ++k)
        if ((v[static_cast<size_t>(k / 32)] >> (k % 32)) & 1u)
            for (size_t w = 0; w < 4; ++w) out[w] ^= m[static_cast<size_t>(k)][w];
    return out;
}

Matrix Multiply(const Matrix& a, const Matrix& b) {  // a after b
    Matrix out;
    for (size_t k = 0; k < 128; ++k) out[k] = Apply(a, b[k]);
    return out;
}

Matrix Power(const Matrix& step, uint64_t n) {
    Matrix result;
    for (size_t k = 0; k < 128; ++k) {
        result[k] = State{};
        result[k][k / 32] = 1u << (k % 32);
    }
    Matrix base = step;
    for (; n; n >>= 1) {
        if (n & 1) result = Multiply(base, result);
        base = Multiply(base, base);
    }
    return result;
}
}  // namespace

void Random::Discard(uint64_t draws) {
    if (draws < 256) {
        for (uint64_t i = 0; i < draws; ++i) Next();
        return;
    }
    // The matrix of one step, from the step itself applied to each unit state.
    static const Matrix kStep = [] {
        Matrix m;
        State saved{s_state[0], s_state[1], s_state[2], s_state[3]};
        for (size_t k = 0; k < 128; ++k) {
            State unit{};
            unit[k / 32] = 1u << (k % 32);
            for (size_t w = 0; w < 4; ++w) s_state[w] = unit[w];
            Next();
            m[k] = State{s_state[0], s_state[1], s_state[2], s_state[3]};
        }
        for (size_t w = 0; w < 4; ++w) s_state[w] = saved[w];
        return m;
    }();
    // The few counts the game skips by are worked out once each.
    static std::vector<std::pair<uint64_t, std::unique_ptr<Matrix>>> powers;
    const Matrix* jump = nullptr;
    for (const auto& [n, m] : powers)
        if (n == draws) jump = m.get();
    if (!jump) {
        powers.emplace_back(draws, std::make_unique<Matrix>(Power(kStep, draws)));
        jump = powers.back().second.get();
    }
    State next = Apply(*jump, State{s_state[0], s_state[1], s_state[2], s_state[3]});
    for (size_t w = 0; w < 4; ++w) s_state[w] = next[w];
}

Vector2 Random::InsideUnitCircle() {
    // Radius from the square root keeps the density uniform over the disc.
    float angle = Value() * 6.2831853f;
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace hs
