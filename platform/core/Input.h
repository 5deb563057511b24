#pragma once
// Keyboard polling. Backends report key transitions between frames; the
// game asks whether a key went down in this frame or is being held.

#include <array>
#include <cstddef>

namespace hs {

enum class Key {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, F1, F2, F3,
    Count
};

class Input {
public:
    static bool GetKeyDown(Key key) { return s_down[Index(key)]; }
    static bool GetKey(Key key) { return s_held[Index(key)]; }

    // Backend side.
    static void PressKey(Key key);    // a key went down (repeats are ignored)
    static void ReleaseKey(Key key);
    static void EndFrame();           // clears this frame's "went down" marks
    static void Reset();

private:
    static constexpr size_t Index(Key k) { return static_cast<size_t>(k); }
    static std::array<bool, static_cast<size_t>(Key::Count)> s_down;
    static std::array<bool, static_cast<size_t>(Key::Count)> s_held;
};

}  // namespace hs
