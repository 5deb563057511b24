/*
 * Keeps the keyboard state that backends write between frames and the game polls, with EndFrame
 * dropping what belongs to one frame only.
 */
#include "platform/core/Input.h"

#include "platform/core/ProcessState.h"

namespace hs {

std::array<bool, static_cast<size_t>(Key::Count)> Input::s_down{};
std::array<bool, static_cast<size_t>(Key::Count)> Input::s_held{};
std::string Input::s_typed;

void Input::PressKey(Key key) {
    if (!s_held[Index(key)]) s_down[Index(key)] = true;
    s_held[Index(key)] = true;
}

// The s_down mark stays, so a key pressed and released within one frame still reads as down.
void Input::ReleaseKey(Key key) { s_held[Index(key)] = false; }

void Input::EndFrame() {
    s_down.fill(false);
    s_typed.clear();
}

void Input::ResetStatics() {
    s_down.fill(false);
    s_held.fill(false);
    s_typed.clear();
}
HS_RESETS_WITH_SESSION(Input)

}  // namespace hs
