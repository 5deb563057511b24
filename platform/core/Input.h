#pragma once
// Keyboard polling. Backends report key transitions between frames; the
// game asks whether a key went down in this frame or is being held.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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
    // Text typed in this frame (UTF-8), for the focused text field.
    static const std::string& TypedText() { return s_typed; }

    // Backend side.
    static void PressKey(Key key);    // a key went down (repeats are ignored)
    static void ReleaseKey(Key key);
    static void TypeText(std::string_view utf8) { s_typed += utf8; }
    static void EndFrame();           // clears this frame's "went down" marks
    static void ResetStatics();  // nothing held or typed: for a new engine, and by ProcessState

private:
    static constexpr size_t Index(Key k) { return static_cast<size_t>(k); }
    static std::array<bool, static_cast<size_t>(Key::Count)> s_down;
    static std::array<bool, static_cast<size_t>(Key::Count)> s_held;
    static std::string s_typed;
};

}  // namespace hs
