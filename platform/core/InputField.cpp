/*
 * Edits a line of UTF-8 text from polled keyboard input while the field holds the shared s_focused
 * pointer. Focusing one field takes the keyboard from another simply by overwriting that pointer.
 * Typed text, Backspace and the blinking caret are handled in Update, and Refresh copies the state
 * to the labels.
 */
#include "platform/core/InputField.h"

#include "platform/core/Graphic.h"
#include "platform/core/Input.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace hs {

InputField* InputField::s_focused = nullptr;

void InputField::ResetStatics() {
    s_focused = nullptr;
}
HS_RESETS_WITH_SESSION(InputField)

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

InputField::~InputField() {
    if (s_focused == this) s_focused = nullptr;
}

size_t InputField::CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

std::string InputField::Truncate(std::string_view s, size_t codePoints) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            // Cuts at the first byte of the character past the limit, so no multi-byte character
            // is split.
            if (n == codePoints) return std::string(s.substr(0, i));
            ++n;
        }
    }
    return std::string(s);
}

void InputField::SetText(std::string_view value) {
    // Control characters (a pasted line break, a tab) have no place in a name.
    std::string clean;
    for (char c : value)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    m_text = Truncate(clean, static_cast<size_t>(characterLimit));
    Refresh();
}

void InputField::Focus() {
    s_focused = this;
    m_blink = 0.0f;
    Refresh();
}

void InputField::Blur() {
    if (s_focused == this) s_focused = nullptr;
    Refresh();
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (!Object().ActiveInHierarchy()) {
        Blur();
        return;
    }
    std::string typed = Input::TypedText();
    if (!typed.empty()) SetText(m_text + typed);
    if (Input::GetKeyDown(Key::Backspace) && !m_text.empty()) {
        // Steps back over continuation bytes to the character's first byte. For "a" and a
        // three-byte character, i goes from 3 to 1 and erase(1) leaves "a".
        size_t i = m_text.size() - 1;
        while (i > 0 && IsContinuation(static_cast<unsigned char>(m_text[i]))) --i;
        m_text.erase(i);
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape)) {
        Blur();
        return;
    }
    m_blink += Time::deltaTime;
    Refresh();
}

void InputField::Refresh() {
    // The caret changes every half second: at 0.7 the product 1.4 truncates to 1, which is odd, so
    // it is hidden. Focus sets m_blink to 0, so it starts out visible.
    const bool caret = IsFocused() && static_cast<int>(m_blink * 2.0f) % 2 == 0;
    if (textComponent) {
        textComponent->richText = false;
        textComponent->text = m_text + (caret ? "|" : "");
    }
    if (placeholder) placeholder->Object().SetActive(m_text.empty() && !IsFocused());
}

}  // namespace hs
