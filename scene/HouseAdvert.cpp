// The house advert's two parts: the banner pop-up over the menu (the banner
// in a card, a round close button at the card's corner) and the icon with
// its caption beside the menu's emblem, at the edge of the menu's face. Both
// are hidden until the advert manager has pictures for them; the icon hangs
// in the menu, so it goes away with the menu when a match starts.

#include "ads/AdvertisementManager.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"

namespace hs {

namespace {

constexpr Vector2 kCard{940.0f, 1120.0f};
constexpr Vector2 kBannerBox{860.0f, 860.0f};  // the banner fits inside, keeping its proportions

void BuildBannerPopUp(SceneBuilder& b, AdvertisementManager& adv) {
    SceneObject& popUp = b.DimmedPopUp("AdvertPanel", 0.7f);
    SceneObject& card = b.Anchored(popUp.transform, "Card", {0.5f, 0.5f}, kCard);
    RectTransform& rt = *card.GetComponent<RectTransform>();
    rt.shrinkToFit = true;
    rt.fitBox = SceneBuilder::kPopUpBox;
    rt.fitMargin = SceneBuilder::kPopUpMargin;
    card.AddComponent<UIImage>().sprite = Art::RoundedBox(static_cast<int>(kCard.x), static_cast<int>(kCard.y), 60,
                                                          Palette::CardGreen, Palette::CardGreenRim, 6.0f);
    // Under the close button, so the two never meet however the banner is sized.
    // Centred in its box, so a fitted banner shrinks towards the box's middle.
    SceneObject& banner = b.Anchored(card.transform, "Banner", {0.5f, 0.0f}, kBannerBox,
                                     {0.0f, 40.0f + kBannerBox.y * 0.5f}, {0.5f, 0.5f});
    adv.image = &banner.AddComponent<UIImage>();
    banner.AddComponent<Button>();
    Button& close = b.IconButton(card.transform, "Close", {1.0f, 1.0f}, {-100.0f, -100.0f}, "close");
    b.out.advertCloseButton = &close;
    b.out.advertBannerButton = banner.GetComponent<Button>();
    adv.parent = &popUp;
    popUp.SetActive(false);
}

void BuildIcon(SceneBuilder& b, AdvertisementManager& adv) {
    // Right of the emblem, above the title (the face's box in MainMenu.cpp:
    // the title reaches 410 units up, the emblem stands from there to 690).
    SceneObject& holder = b.Anchored(b.menuFace->transform, "AdvertIcon", {0.5f, 0.0f}, {300.0f, 262.0f}, {345.0f, 422.0f});
    SceneObject& icon = b.Anchored(holder.transform, "miniIcon", {0.5f, 1.0f}, {160.0f, 160.0f});
    adv.miniIcon = &icon.AddComponent<UIRawImage>();
    b.out.advertIconButton = &icon.AddComponent<Button>();
    SceneObject& caption = b.Anchored(holder.transform, "iconText", {0.5f, 0.0f}, {300.0f, 96.0f});
    adv.iconText = &b.AddText(caption, "", 38.0f, TextAnchor::MiddleCenter, Palette::Label);
    adv.iconText->richText = false;  // the caption comes from the server: shown as written
    adv.iconText->outline = Palette::TitleOutline;
    icon.SetActive(false);
    caption.SetActive(false);
    holder.SetActive(false);
}

}  // namespace

void BuildHouseAdvert(SceneBuilder& b) {
    auto& adv = b.systems->AddComponent<AdvertisementManager>();
    b.out.advertisement = &adv;
    BuildBannerPopUp(b, adv);
    BuildIcon(b, adv);
}

}  // namespace hs
