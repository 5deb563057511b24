#pragma once
// A pressable UI element: shows a pressed look while held and calls its
// listeners when released over itself. A disabled button ignores the pointer
// and shows its disabled look. A button on a scroll view's tile loses its
// pointer once the pointer drags the list: it lets go without clicking.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/PointerEvents.h"

namespace hs {

class Button : public ComponentOf<Button>, public PointerHandler {
public:
    bool interactable = true;
    float pressedScale = 0.94f;  // the pressed look: the button sinks a little
    Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.7f};

    void AddListener(std::function<void()> fn) { m_onClick.push_back(std::move(fn)); }
    void RemoveAllListeners() { m_onClick.clear(); }
    // What a release over the button does; callable directly by tests and scripted input.
    void Click();
    bool IsPressed() const { return m_pressed; }
    // The tint the renderer multiplies into the button's graphics.
    Color CurrentTint() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerCancel(const PointerEventData& e) override;

private:
    void Release();
    std::vector<std::function<void()>> m_onClick;
    bool m_pressed = false;
    float m_restScale = 1.0f;
};

}  // namespace hs
