#include "platform/core/Button.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace hs {

void Button::Click() {
    if (!interactable) return;
    // A listener may rebind the button; run the ones it had when it was clicked.
    auto listeners = m_onClick;
    for (auto& fn : listeners) fn();
}

Color Button::CurrentTint() const {
    if (!interactable) return disabledTint;
    return m_pressed ? pressedTint : Color::White();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable || m_pressed) return;
    m_pressed = true;
    m_restScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(m_restScale * pressedScale);
}

void Button::Release() {
    m_pressed = false;
    GetTransform().SetLocalScale(m_restScale);
}

void Button::OnPointerCancel(const PointerEventData&) {
    if (m_pressed) Release();
}

void Button::OnPointerUp(const PointerEventData& e) {
    if (!m_pressed) return;
    Release();
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    // A button hidden while it was held (its panel closed) does not click.
    if (interactable && rt && Object().ActiveInHierarchy() && rt->WorldRect().Contains(e.position)) Click();
}

}  // namespace hs
