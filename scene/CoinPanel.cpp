// The coin panel: opened when a skin (or a booster) costs more coins than the
// player has. It shows the coins held and offers a video for free coins.

#include <string>

#include "ads/ADGGType.h"
#include "ads/RewardKind.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

// Builds a dimmed pop-up with a card on it, fills the card from top to bottom, and leaves the
// whole panel inactive. Nothing is wired to an action here: the two buttons go out through b.out,
// while the panel and the texts that may change later are stored as pointers in the GUiManager.
// For that reason b.gui must be set before the call.
void BuildCoinPanel(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& panel = b.DimmedPopUp("coinBuyPanel", 0.66f);
    SceneObject& card = b.PopUpCard(panel, 0.52f, {800.0f, 860.0f}, Palette::GoldCard, "蛇币", 0.87f, 80.0f,
                                    Palette::CoinText, gui.coinTitle);

    SceneObject& held = b.Anchored(card.transform, "Held", {0.5f, 0.68f}, {360.0f, 110.0f});
    auto& heldBox = held.AddComponent<UIImage>();
    heldBox.sprite = Art::RoundedBox(360, 110, 50, Palette::PanelDim, Palette::CoinBoxRim, 3.0f);
    heldBox.raycastTarget = false;
    b.Picture(held.transform, "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {56.0f, 0.0f}, Art::Icon("coin", 76));
    // The left pivot makes the number grow rightwards from a fixed start: it begins 110 from the
    // box's left edge and its 230 width ends at 340, inside the box's 360.
    SceneObject& count = b.Anchored(held.transform, "Count", {0.0f, 0.5f}, {230.0f, 90.0f}, {110.0f, 0.0f},
                                    {0.0f, 0.5f});
    UIText& countText = b.AddText(count, "0", 56.0f, TextAnchor::MiddleLeft, Palette::CoinText);
    countText.bold = true;
    // Appended, not assigned, so this label joins any others already in the list.
    gui.moreCoinTxts.push_back(&countText);

    SceneObject& dec = b.Anchored(card.transform, "Text", {0.5f, 0.49f}, {700.0f, 130.0f});
    gui.coinPanelDecTxt = &b.AddText(dec, Chinese(OwnRow::CoinPanelLineStart) + std::to_string(kFreeCoinsReward) + Chinese(OwnRow::CoinPanelLineEnd),
                                     44.0f, TextAnchor::MiddleCenter, Palette::Caption);
    CaptionedButton video = b.AddButton(card.transform, "Video", {0.5f, 0.3f}, {520.0f, 140.0f},
                                        Palette::OrangeButton, "免费金币", 54.0f);
    b.Picture(video.button.GetTransform(), "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {70.0f, 0.0f},
              Art::Icon("video", 76));
    // The caption makes room for the icon: 140 narrower than the 520 button and shifted 50 right,
    // it runs from 120 to 500.
    RectTransform& videoLabel = *video.caption.Object().GetComponent<RectTransform>();
    videoLabel.sizeDelta = {-140.0f, 0.0f};
    videoLabel.anchoredPosition = {50.0f, 0.0f};
    b.out.coinPanelVideoButton = &video.button;
    video.button.Object().AddComponent<ADGGType>();
    gui.freeHitTxt = &video.caption;
    CaptionedButton close = b.AddButton(card.transform, "Close", {0.5f, 0.11f}, {380.0f, 110.0f},
                                        Palette::GreyButton, Chinese(OwnRow::Close), 48.0f);
    b.out.coinPanelCloseButton = &close.button;
    gui.coinPanelCloseTxt = &close.caption;
    gui.coinBuyPanel = &panel;
    panel.SetActive(false);
}

}  // namespace hs
