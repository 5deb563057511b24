// The short notice over every screen: a dark pill with one line near the
// bottom of the screen, hidden until something has news for the player.
// Built last of the screens, so it also shows over the launch overlay; it
// lets presses through to what lies under it.

#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"
#include "screens/Notice.h"

namespace hs {

void BuildNotice(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& root = b.UiObject("notice", b.canvas);
    root.GetComponent<RectTransform>()->Stretch();
    auto& notice = root.AddComponent<Notice>();

    const Vector2 size{860.0f, 130.0f};
    SceneObject& pill = b.UiObject("Pill", &root.transform);
    pill.GetComponent<RectTransform>()->AnchorCentered({0.5f, 0.14f}, size, {});
    auto& back = pill.AddComponent<UIImage>();
    back.sprite = Art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(size.y * 0.5f),
                                  Palette::NoticePill, Palette::NoticePillRim, 3.0f);
    back.raycastTarget = false;
    notice.group = &pill.AddComponent<CanvasGroup>();
    SceneObject& line = b.Anchored(pill.transform, "Text", {0.5f, 0.5f}, {size.x - 80.0f, size.y - 20.0f});
    notice.label = &b.AddText(line, "", 46.0f, TextAnchor::MiddleCenter, Palette::Label);
    notice.label->wrap = false;
    notice.panel = &pill;
    gui.notice = &notice;
    gui.noticeTxt = notice.label;
}

}  // namespace hs
