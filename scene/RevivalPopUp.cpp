// The revival offer: over a dimmed field, shown by the match manager when the
// player's snake dies, with a video to come back and a way to end the match.

#include "ads/ADGGType.h"
#include "platform/core/RectTransform.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

void BuildRevivalPopUp(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& revive = b.DimmedPopUp("ResurgencePopUp", 0.62f);
    SceneObject& card = b.PopUpCard(revive, 0.52f, {860.0f, 820.0f}, Palette::GreenCard, "再来一次？", 0.84f, 84.0f,
                                    Palette::Title, gui.resurgenceTitle);
    SceneObject& first = b.Anchored(card.transform, "dec_1", {0.5f, 0.69f}, {780.0f, 90.0f});
    gui.dec_1 = &b.AddText(first, "看一段视频，立即复活再战", 46.0f, TextAnchor::MiddleCenter, Palette::Caption);
    SceneObject& second = b.Anchored(card.transform, "dec_2", {0.5f, 0.58f}, {780.0f, 90.0f});
    gui.dec_2 = &b.AddText(second, "并恢复到本局的最大长度", 46.0f, TextAnchor::MiddleCenter, Palette::Caption);
    CaptionedButton yes = b.AddButton(card.transform, "ReviveButton", {0.5f, 0.36f}, {600.0f, 170.0f},
                                      Palette::OrangeButton, "看视频复活", 66.0f);
    b.out.reviveButton = &yes.button;
    yes.button.Object().AddComponent<ADGGType>();
    gui.resurgrnceTxt = &yes.caption;
    CaptionedButton no = b.AddButton(card.transform, "NoButton", {0.5f, 0.13f}, {460.0f, 120.0f},
                                     Palette::GreyButton, "不了，结束本局", 46.0f);
    b.out.declineButton = &no.button;
    gui.cancelResurTxt = &no.caption;
    revive.SetActive(false);
    b.revivalPopUp = &revive;
}

}  // namespace hs
