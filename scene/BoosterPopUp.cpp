// The booster pop-up over the menu: for each booster its picture, name and
// effect, the stock held, a button that buys one for coins and one that
// gets one for a video, with the day's videos counted under it.

#include <string>

#include "ads/ADGGType.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

// One row's fixed texts, colour and place, together with the outside pointers the row has to fill
// in. It is built as a temporary for a single BuildBoosterRow call and nothing keeps it
// afterwards.
struct BoosterRow {
    const char* name;
    const char* icon;
    Color color;
    // The row centre's height as a fraction of the card's, counted from the bottom. On the 1300
    // high card 0.66 and 0.32 give 858 and 416, so rows 420 high stay 22 apart.
    float y;
    const char* title;
    const char* effect;
    // From here on the fields are references to pointers owned by GUiManager or ArenaScene:
    // assigning to one stores the new part's address in its owner, not in this struct.
    UIText*& titleText;
    UIText*& effectText;
    UIText*& stock;
    SceneObject*& buy;
    UIText*& price;
    Button*& buyButton;
    SceneObject*& video;
    UIText*& videoCaption;
    UIText*& videoCount;
    Button*& videoButton;
};

// Builds the row under the card and hands its parts out through `r`. The const doesn't prevent
// that, since it doesn't reach through reference members.
void BuildBoosterRow(SceneBuilder& b, SceneObject& card, const BoosterRow& r) {
    SceneObject& row = b.Anchored(card.transform, r.name, {0.5f, r.y}, {800.0f, 420.0f}, {}, {0.5f, 0.5f});
    // The box is painted at the row's own 800 x 420, so its corners and rim aren't stretched. Both
    // rows pass the same arguments and so share one cached picture.
    row.AddComponent<UIImage>().sprite = Art::RoundedBox(800, 420, 44, Palette::CardRow, Palette::NextSkinRim, 2.0f);
    // The booster: its disc with the stock on its rim, its name and what it does.
    SceneObject& disc = b.UiObject("Disc", &row.transform);
    disc.GetComponent<RectTransform>()->AnchorCentered({0.0f, 1.0f}, {150.0f, 150.0f}, {115.0f, -110.0f});
    disc.GetComponent<RectTransform>()->overlapping = true;  // the stock sits on the disc's rim
    auto& discImage = disc.AddComponent<UIImage>();
    discImage.sprite = Art::Disc(150, Palette::BoosterBack, r.color);
    discImage.raycastTarget = false;
    b.Picture(disc.transform, "Icon", {0.5f, 0.5f}, {86.0f, 86.0f}, {}, Art::Icon(r.icon, 86));
    r.stock = &b.NumberDisc(disc.transform, "Stock", "Number", {1.0f, 1.0f}, 62.0f, {-6.0f, -6.0f},
                            {Palette::BoosterCount, Palette::BoosterCountRim}, "1", 40.0f);
    SceneObject& title = b.Anchored(row.transform, "Title", {0.0f, 1.0f}, {560.0f, 70.0f}, {220.0f, -40.0f});
    r.titleText = &b.AddText(title, r.title, 52.0f, TextAnchor::MiddleLeft, Palette::Title);
    r.titleText->bold = true;
    SceneObject& effect = b.Anchored(row.transform, "Effect", {0.0f, 1.0f}, {560.0f, 100.0f}, {220.0f, -112.0f});
    r.effectText = &b.AddText(effect, r.effect, 42.0f, TextAnchor::MiddleLeft, Palette::Caption);

    // Buy for coins, at the left; get it with a video, at the right, the day's count under it.
    CaptionedButton buy = b.AddButton(row.transform, "Buy", {0.27f, 0.0f}, {300.0f, 120.0f}, Palette::OrangeButton,
                                      std::to_string(GUiManager::kBoosterPrice), 52.0f, {0.0f, 140.0f});
    b.Picture(buy.button.GetTransform(), "Coin", {0.0f, 0.5f}, {70.0f, 70.0f}, {60.0f, 0.0f}, Art::Icon("coin", 70));
    RectTransform& priceRect = *buy.caption.Object().GetComponent<RectTransform>();
    // A negative width is an inset from the stretched parent: 300 - 120 leaves 180 for the price.
    // Moved 44 to the right it spans 104 to 284, clear of the coin, which ends at 95.
    priceRect.sizeDelta = {-120.0f, 0.0f};
    priceRect.anchoredPosition = {44.0f, 0.0f};
    r.buy = &buy.button.Object();
    r.price = &buy.caption;
    // BuildBindings dereferences this pointer and the video button's without a null check, so the
    // pop-up has to be built before it runs.
    r.buyButton = &buy.button;
    CaptionedButton video = b.AddButton(row.transform, "Video", {0.73f, 0.0f}, {360.0f, 120.0f},
                                        Palette::GreenButton, "观看视频", 42.0f, {0.0f, 140.0f});
    b.Picture(video.button.GetTransform(), "Icon", {0.0f, 0.5f}, {62.0f, 62.0f}, {52.0f, 0.0f},
              Art::Icon("video", 62));
    RectTransform& captionRect = *video.caption.Object().GetComponent<RectTransform>();
    // The same inset for the video button: 360 - 100 leaves 260, spanning 90 to 350, while the
    // icon ends at 83.
    captionRect.sizeDelta = {-100.0f, 0.0f};
    captionRect.anchoredPosition = {40.0f, 0.0f};
    r.video = &video.button.Object();
    video.button.Object().AddComponent<ADGGType>();
    r.videoCaption = &video.caption;
    r.videoButton = &video.button;
    // Shares the video button's 0.73 anchor, and the pivot's 0.5 across keeps the count centred on
    // it although it is wider than the button.
    SceneObject& count =
        b.Anchored(row.transform, "Times", {0.73f, 0.0f}, {400.0f, 80.0f}, {0.0f, 0.0f}, {0.5f, 0.0f});
    r.videoCount = &b.AddText(count, "剩余（0/3)", 38.0f, TextAnchor::MiddleCenter, Palette::LabelFaded);
    SceneBuilder::FitCaption(*r.videoCount);  // its words change with the day's count and the language
}

}  // namespace

// Needs `b.gui` set beforehand, because the card and both rows write their texts and buttons into
// it.
void BuildBoosterPopUp(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& popUp = b.DimmedPopUp("BoostersPopUp", 0.66f);
    SceneObject& card = b.PopUpCard(popUp, 0.5f, {900.0f, 1300.0f}, Palette::BlueCard, "道具", 0.93f, 80.0f,
                                    Palette::Title, gui.title);
    // The initialisers are matched by position, and many targets have the same type: swapping the
    // stock and price texts, say, would still compile and fill the wrong fields.
    BuildBoosterRow(b, card, {"Ghost", "ghost", Palette::GhostBooster, 0.66f, "幽灵道具", "30秒内无敌，谁也咬不到你",
                              gui.ghostTitle, gui.ghostDec, gui.ghostBoosterCountTxtInPopUp, gui.ghostBuyBtn,
                              gui.ghostPriceTxt, b.out.ghostBuyButton, gui.lookAudio_GhostBut,
                              gui.lookAudio_BoosterDec, gui.lookAudioTimes_Ghost, b.out.ghostVideoButton});
    // The owner's names don't run parallel between the rows: this video caption is
    // lookAudio_GrowDec, while the ghost row's is lookAudio_BoosterDec.
    BuildBoosterRow(b, card, {"Grow", "grow", Palette::GrowBooster, 0.32f, "成长道具", "30秒内成长速度×2",
                              gui.addSpeedTitle, gui.addSpeedDec, gui.growBoosterCountTxtInpoUp, gui.growBuyBtn,
                              gui.growPriceTxt, b.out.growBuyButton, gui.lookAudio_GrowBut, gui.lookAudio_GrowDec,
                              gui.lookAudioTimes_Grow, b.out.growVideoButton});
    CaptionedButton close = b.AddButton(card.transform, "Close", {0.5f, 0.075f}, {400.0f, 120.0f},
                                        Palette::GreyButton, Chinese(OwnRow::Close), 50.0f);
    b.out.boostersCloseButton = &close.button;
    gui.boostersCloseTxt = &close.caption;
    gui.boostersPopUp = &popUp;
    // Hidden only once it is complete; the stored pointers stay valid while it is inactive, so
    // listeners can still be added to its buttons.
    popUp.SetActive(false);
}

}  // namespace hs
