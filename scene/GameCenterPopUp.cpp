// The game centre's daily gift: a pop-up over the menu that sends the player
// to the store's game centre; a visit that counts gives a ghost and a
// double-grow booster, once a day.

#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"
#include "ads/MyAdsManager.h"

namespace hs {

void BuildGameCenterPopUp(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& popUp = b.DimmedPopUp("quenUI", 0.66f);
    SceneObject& card = b.PopUpCard(popUp, 0.52f, {820.0f, 860.0f}, Palette::GoldCard, Chinese(OwnRow::GameCentreGiftTitle), 0.86f, 72.0f,
                                    Palette::CoinText, gui.quenTitleTxt);
    b.Picture(card.transform, "Gift", {0.5f, 0.62f}, {180.0f, 180.0f}, {}, Art::Icon("gift", 180));
    SceneObject& dec = b.Anchored(card.transform, "Text", {0.5f, 0.42f}, {720.0f, 130.0f}, {}, {0.5f, 0.5f});
    gui.quenDecTxt = &b.AddText(dec, Chinese(OwnRow::GameCentreGiftLine), 42.0f,
                                TextAnchor::MiddleCenter, Palette::Caption);
    CaptionedButton claim = b.AddButton(card.transform, "Claim", {0.5f, 0.24f}, {460.0f, 130.0f},
                                        Palette::GreenButton, Chinese(OwnRow::TakeALook), 54.0f);
    b.out.quenClaimButton = &claim.button;
    gui.quenClaimTxt = &claim.caption;
    CaptionedButton close = b.AddButton(card.transform, "Close", {0.5f, 0.09f}, {340.0f, 100.0f},
                                        Palette::GreyButton, Chinese(OwnRow::Close), 44.0f);
    b.out.quenCloseButton = &close.button;
    gui.quenCloseTxt = &close.caption;
    b.ads->quenUI = &popUp;
    popUp.SetActive(false);
}

}  // namespace hs
