#pragma once
// A one-line text field: a tap gives it the keyboard, typed text is added at
// the end, Backspace removes the last character, Return or a tap elsewhere
// lets go. The text is shown exactly as typed (no markup is read) and is
// kept within characterLimit characters (code points, so Chinese counts one
// a character).

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/PointerEvents.h"

namespace hs {

class UIText;

class InputField : public Behaviour, public PointerHandler {
public:
    UIText* textComponent = nullptr;  // shows the text
    UIText* placeholder = nullptr;    // shown while the text is empty
    int characterLimit = 12;

    ~InputField() override;
    void Update() override;
    void OnPointerDown(const PointerEventData&) override { Focus(); }

    const std::string& text() const { return m_text; }
    void SetText(std::string_view value);  // also kept within the limit
    void Focus();
    void Blur();
    bool IsFocused() const { return s_focused == this; }

    // The field that has the keyboard, if any; backends open text input for it.
    static InputField* Focused() { return s_focused; }
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    static size_t CodePoints(std::string_view utf8);
    static std::string Truncate(std::string_view utf8, size_t codePoints);

private:
    void Refresh();
    std::string m_text;
    float m_blink = 0.0f;
    static InputField* s_focused;
};

}  // namespace hs
