// The desktop store kit's overlays, each a layer of the screen canvas over
// every screen and the launch overlay, under only the notice (a notice the
// kit shows reads over its own advert): the rewarded video, the
// interstitial, the exit confirmation, the game centre and the privacy page.
// Each covers the whole window and keeps presses off the game under it. The
// kit itself hangs on the game's systems object, which is always active.

#include <string>

#include "ads/TranslationTable.h"
#include "platform/core/RectMask.h"
#include "platform/core/RectTransform.h"
#include "platform/core/ScrollRect.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/DesktopKit.h"

namespace hs {

namespace {


// Our advert: the emblem between two stars over the game's name and a line.
void AdvertPicture(SceneBuilder& b, Transform& parent, Vector2 anchor, Vector2 size, DesktopKit& kit) {
    SceneObject& card = b.UiObject("Advert", &parent);
    card.GetComponent<RectTransform>()->AnchorCentered(anchor, size, {});
    auto& back = card.AddComponent<UIImage>();
    // The box is drawn in whole units, so a fractional size would lose its fraction here while the
    // rectangle above kept it.
    back.sprite = Art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y), 50, Palette::AdvertCard,
                                  Palette::AdvertCardRim, 6.0f);
    back.raycastTarget = false;
    // Emblem, stars and text are all sized from the card's height, so one function serves cards of
    // different sizes. For the video's 860 by 760 card the emblem is 380 wide.
    const float emblem = size.y * 0.5f;
    b.Picture(card.transform, "Emblem", {0.5f, 0.62f}, {emblem, emblem}, {},
              Art::Emblem(Palette::EmblemChinese, Palette::EmblemHorn));
    const float star = size.y * 0.14f;
    // The star's centre lies one star width beyond the emblem's edge, which leaves a gap of half a
    // star. With a height of 760 the star is 106.4, its centre is 190 + 106.4 = 296.4 from the
    // middle, and the gap is 53.2.
    b.Picture(card.transform, "StarLeft", {0.5f, 0.62f}, {star, star}, {-emblem * 0.5f - star, 0.0f},
              Art::Star(static_cast<int>(star), Palette::Star));
    b.Picture(card.transform, "StarRight", {0.5f, 0.62f}, {star, star}, {emblem * 0.5f + star, 0.0f},
              Art::Star(static_cast<int>(star), Palette::Star));
    SceneObject& name = b.Anchored(card.transform, "Name", {0.5f, 0.24f}, {size.x - 80.0f, size.y * 0.14f});
    UIText& nameText = b.AddText(name, "角蛇竞技场", size.y * 0.1f, TextAnchor::MiddleCenter, Palette::Title);
    nameText.bold = true;
    SceneObject& line = b.Anchored(card.transform, "Line", {0.5f, 0.08f}, {size.x - 80.0f, size.y * 0.1f});
    UIText& lineText = b.AddText(line, Chinese(OwnRow::HouseAdLine), size.y * 0.06f, TextAnchor::MiddleCenter,
                                 Palette::Highlight);
    // Appended because this function runs once for the video and once for the interstitial. Each
    // run adds the name first and then the line, so code that sets these texts by position depends
    // on this order and on the order of the two calls.
    kit.advertTxts.push_back(&nameText);
    kit.advertTxts.push_back(&lineText);
}

// A full-window layer of one colour that catches every press.
SceneObject& CoverLayer(SceneBuilder& b, std::string name, Color color) {
    SceneObject& layer = b.UiObject(std::move(name), b.canvas);
    RectTransform& rt = *layer.GetComponent<RectTransform>();
    rt.Stretch();
    rt.bleed = true;
    // Unlike the decorative images here, this one keeps its raycastTarget setting, since it is
    // what stops presses from reaching the screens below.
    layer.AddComponent<UIImage>().color = color;
    return layer;
}

// Lays out both stages of the video at once: the countdown, visible from the start, and the claim
// button, hidden in the same place. Later changes go through the pointers stored in the kit.
void BuildVideo(SceneBuilder& b, DesktopKit& kit) {
    SceneObject& panel = CoverLayer(b, "kitVideo", Palette::KitBackdrop);
    const Placement whole = RectTransform::Span({0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& box = b.FittedGroup(panel.transform, "Content", whole, whole, {1080.0f, 1700.0f});

    SceneObject& tag = b.Anchored(box.transform, "Tag", {0.0f, 1.0f}, {200.0f, 90.0f}, {30.0f, -30.0f});
    auto& tagBox = tag.AddComponent<UIImage>();
    tagBox.sprite = Art::RoundedBox(200, 90, 40, Palette::KitTag, Palette::KitTagRim, 3.0f);
    tagBox.raycastTarget = false;
    SceneObject& tagLine = b.UiObject("Label", &tag.transform);
    tagLine.GetComponent<RectTransform>()->Stretch();
    kit.videoTagTxt = &b.AddText(tagLine, Chinese(OwnRow::AdTag), 46.0f, TextAnchor::MiddleCenter, Palette::Label);

    CaptionedButton close = b.AddButton(box.transform, "Close", {1.0f, 1.0f}, {240.0f, 100.0f}, Palette::GreyButton,
                                        Chinese(OwnRow::Close), 44.0f, {-150.0f, -75.0f});
    kit.videoCloseButton = &close.button;
    kit.videoCloseTxt = &close.caption;

    AdvertPicture(b, box.transform, {0.5f, 0.6f}, {860.0f, 760.0f}, kit);

    // Read once, while the scene is built, so videoSeconds must already hold its value. The cast
    // drops any fraction (15.9 would show as 15), and the disc and the hint share the string so
    // that they start out agreeing.
    const std::string seconds = std::to_string(static_cast<int>(kit.videoSeconds));
    kit.videoCountTxt = &b.NumberDisc(box.transform, "Countdown", "Seconds", {0.5f, 0.27f}, 240.0f, {},
                                      Palette::CountdownLook, seconds, 140.0f);
    // NumberDisc returns the number's text, but the kit also needs the disc around it, so that
    // hiding one object hides both. This relies on the text being a direct child of the disc.
    kit.videoCountdown = &kit.videoCountTxt->Object().transform.Parent()->Object();
    CaptionedButton claim = b.AddButton(box.transform, "Claim", {0.5f, 0.27f}, {520.0f, 150.0f},
                                        Palette::OrangeButton, Chinese(OwnRow::ClaimReward), 60.0f);
    // The claim button shares the countdown's anchor at 0.27 of the height, so the two would cover
    // each other if both were active.
    claim.button.Object().SetActive(false);
    kit.claimButton = &claim.button;
    kit.claimTxt = &claim.caption;
    SceneObject& hint = b.Anchored(box.transform, "Hint", {0.5f, 0.1f}, {900.0f, 90.0f});
    kit.videoHintTxt = &b.AddText(hint, seconds + Chinese(OwnRow::SecondsToReward), 48.0f, TextAnchor::MiddleCenter,
                                  Palette::Caption);
    kit.videoPanel = &panel;
    panel.SetActive(false);
}

// The title's text comes back through PopUpCard's last argument, which fills kit.insertTitleTxt;
// the other texts are stored by hand.
void BuildInterstitial(SceneBuilder& b, DesktopKit& kit) {
    SceneObject& panel = b.DimmedPopUp("kitInterstitial", 0.8f);
    SceneObject& card = b.PopUpCard(panel, 0.5f, {900.0f, 1200.0f}, Palette::KitCard, Chinese(OwnRow::MoreGames), 0.93f, 64.0f,
                                    Palette::Title, kit.insertTitleTxt);
    // On the 1200 high card the advert is centred at 624 and spans 274 to 974, between the title
    // at 1116 and the close button at 132. A taller advert has to keep within those two.
    AdvertPicture(b, card.transform, {0.5f, 0.52f}, {780.0f, 700.0f}, kit);
    CaptionedButton close = b.AddButton(card.transform, "Close", {0.5f, 0.11f}, {380.0f, 110.0f},
                                        Palette::GreyButton, Chinese(OwnRow::Close), 48.0f);
    kit.insertCloseButton = &close.button;
    kit.insertCloseTxt = &close.caption;
    kit.insertPanel = &panel;
    panel.SetActive(false);
}

// Asks before leaving, with the two answers side by side. The kit gets separate pointers for each
// button and its caption, so the yes and no pairs must not be crossed: quit is yes, cancel is no.
void BuildExitDialog(SceneBuilder& b, DesktopKit& kit) {
    SceneObject& panel = b.DimmedPopUp("kitExit", 0.7f);
    SceneObject& card = b.PopUpCard(panel, 0.5f, {820.0f, 520.0f}, Palette::KitCard, Chinese(OwnRow::ExitQuestion), 0.72f, 64.0f,
                                    Palette::Title, kit.exitTitleTxt);
    CaptionedButton quit = b.AddButton(card.transform, "Quit", {0.28f, 0.27f}, {300.0f, 130.0f}, Palette::GreyButton,
                                       Chinese(OwnRow::ExitConfirm), 52.0f);
    // The anchors mirror each other about the middle: 0.28 and 0.72 of 820 are about 230 and 590,
    // some 360 apart, which leaves room for two buttons 300 wide.
    CaptionedButton cancel = b.AddButton(card.transform, "Cancel", {0.72f, 0.27f}, {300.0f, 130.0f},
                                         Palette::GreenButton, Chinese(OwnRow::ExitCancel), 52.0f);
    kit.exitYesButton = &quit.button;
    kit.exitYesTxt = &quit.caption;
    kit.exitNoButton = &cancel.button;
    kit.exitNoTxt = &cancel.caption;
    kit.exitPanel = &panel;
    panel.SetActive(false);
}

// Visit and close are only built and handed to the kit here; no action is attached to either. The
// line between title and buttons has a box 150 high, so a longer text needs the card laid out
// again.
void BuildGameCentre(SceneBuilder& b, DesktopKit& kit) {
    SceneObject& panel = b.DimmedPopUp("kitGameCentre", 0.7f);
    SceneObject& card = b.PopUpCard(panel, 0.5f, {820.0f, 680.0f}, Palette::KitCard, Chinese(OwnRow::GameCentre), 0.84f, 64.0f,
                                    Palette::Title, kit.centreTitleTxt);
    SceneObject& line = b.Anchored(card.transform, "Line", {0.5f, 0.52f}, {700.0f, 150.0f});
    kit.centreLineTxt = &b.AddText(line, Chinese(OwnRow::GameCentreLine), 44.0f,
                                   TextAnchor::MiddleCenter, Palette::Caption);
    CaptionedButton visit = b.AddButton(card.transform, "Visit", {0.28f, 0.2f}, {300.0f, 120.0f},
                                        Palette::GreenButton, Chinese(OwnRow::Enter), 52.0f);
    CaptionedButton close = b.AddButton(card.transform, "Close", {0.72f, 0.2f}, {300.0f, 120.0f},
                                        Palette::GreyButton, Chinese(OwnRow::Close), 52.0f);
    kit.centreVisitButton = &visit.button;
    kit.centreVisitTxt = &visit.caption;
    kit.centreCloseButton = &close.button;
    kit.centreCloseTxt = &close.caption;
    kit.centrePanel = &panel;
    panel.SetActive(false);
}

// An opaque-page variant of the overlay is not assumed here: the page uses CoverLayer with its own
// colour, and a fitted box of 1080 by 1800 holds title, view and close button.
void BuildPrivacyPage(SceneBuilder& b, DesktopKit& kit) {
    SceneObject& panel = CoverLayer(b, "kitPrivacy", Palette::KitPage);
    const Placement whole = RectTransform::Span({0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& box = b.FittedGroup(panel.transform, "Content", whole, whole, {1080.0f, 1800.0f});

    SceneObject& title = b.Anchored(box.transform, "Title", {0.5f, 1.0f}, {900.0f, 130.0f}, {0.0f, -20.0f});
    kit.privacyTitleTxt = &b.AddText(title, Chinese(OwnRow::PrivacyTitle), 70.0f, TextAnchor::MiddleCenter, Palette::Title);
    kit.privacyTitleTxt->bold = true;

    // The text slides up and down in a clipped view, on real time while the game waits.
    SceneObject& view = b.UiObject("View", &box.transform);
    // The view's centre is 20 above the box's middle, so it spans 220 to 1620 of the 1800 height,
    // leaving the strips above and below for the title and the close button.
    view.GetComponent<RectTransform>()->AnchorCentered({0.5f, 0.5f}, {960.0f, 1400.0f}, {0.0f, 20.0f});
    auto& back = view.AddComponent<UIImage>();
    back.sprite = Art::RoundedBox(960, 1400, 40, Palette::PageBox, Palette::ShelfRim, 3.0f);
    // Clips the text to the view; without it the part scrolled out would be drawn over the title
    // and the close button.
    view.AddComponent<RectMask>();
    // The text is 40 narrower than the view on each side and much taller: 2300 against 1400, which
    // is what gives the view something to scroll. The height is fixed here, so a longer body needs
    // a larger number.
    SceneObject& text = b.Anchored(view.transform, "Text", {0.5f, 1.0f}, {880.0f, 2300.0f}, {0.0f, -40.0f});
    // What the game keeps, where, and what leaves the computer.
    kit.privacyTxt = &b.AddText(text, Chinese(OwnRow::PrivacyBody), 42.0f, TextAnchor::UpperLeft, Palette::PageText);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.unscaledTime = true;
    scroll.runsWhilePaused = true;
    // The scroll component sits on the view but moves the text's rectangle, so the frame and its
    // clipping stay still.
    scroll.content = text.GetComponent<RectTransform>();
    kit.privacyScroll = &scroll;

    CaptionedButton close = b.AddButton(box.transform, "Close", {0.5f, 0.0f}, {380.0f, 110.0f}, Palette::GreyButton,
                                        Chinese(OwnRow::Close), 48.0f, {0.0f, 90.0f});
    kit.privacyCloseButton = &close.button;
    kit.privacyCloseTxt = &close.caption;
    kit.privacyPanel = &panel;
    // Hidden only after everything is built; the pointers stored in the kit stay usable while the
    // panel is inactive.
    panel.SetActive(false);
}

}  // namespace

// Needs b.systems and b.canvas, so the systems object and the screen canvas must be made first.
// The kit component is created before the layers because each builder writes its pointers into it,
// and BuildVideo also reads the countdown's length from it.
void BuildKitOverlays(SceneBuilder& b) {
    DesktopKit& kit = b.systems->AddComponent<DesktopKit>();
    BuildVideo(b, kit);
    BuildInterstitial(b, kit);
    BuildExitDialog(b, kit);
    BuildGameCentre(b, kit);
    BuildPrivacyPage(b, kit);
    // Handed out last, when the kit already holds its panels, buttons and texts.
    b.out.desktopKit = &kit;
}

}  // namespace hs
