// The launch overlay, over everything for the first five seconds: the
// emblem, the game's name, the loading line and the start-up notice, which
// the screens component hides after two seconds.

#include <string>

#include "ads/TranslationTable.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

void BuildLaunchOverlay(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& launch = b.UiObject("loadingPanel", b.canvas);
    launch.GetComponent<RectTransform>()->Stretch();
    launch.GetComponent<RectTransform>()->bleed = true;
    launch.AddComponent<UIImage>().sprite = Art::Backdrop(90, 160);
    // Emblem, name, loading line and notice in one box that fits any window.
    const Placement whole = RectTransform::Span({0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& box = b.FittedGroup(launch.transform, "Content", whole, whole, {1080.0f, 1300.0f});
    const Vector2 bottom{0.5f, 0.0f};
    gui.logo_2 = &b.Picture(box.transform, "logo_2", bottom, {420.0f, 420.0f}, {0.0f, 1080.0f}, gui.logoArr[0]);
    SceneObject& name = b.Anchored(box.transform, "Title", bottom, {1000.0f, 170.0f}, {0.0f, 698.0f});
    gui.launchTitleTxt = &b.AddText(name, "角蛇竞技场", 120.0f, TextAnchor::MiddleCenter, Palette::Title);
    gui.launchTitleTxt->bold = true;
    SceneObject& loading = b.Anchored(box.transform, "Loading", bottom, {800.0f, 80.0f}, {0.0f, 590.0f});
    gui.logoTxt = &b.AddText(loading, "加载中…", 50.0f, TextAnchor::MiddleCenter, Palette::LabelFaded);
    SceneObject& notice = b.Anchored(box.transform, "healthHit", bottom, {960.0f, 300.0f}, {0.0f, 0.0f});
    gui.healthHitTxt = &b.AddText(notice, Chinese(OwnRow::HealthNotice), 38.0f, TextAnchor::MiddleCenter, Palette::NoticeText);
    gui.healthHit = &notice;
    gui.loadingPanel = &launch;
}

}  // namespace hs
