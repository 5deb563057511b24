// The main menu over the roaming arena: the coins, the sound and social
// buttons, the level and experience bar, the logo, the best length, the worn
// skin, the name field, the start button, the skins and boosters buttons and
// the two video offers. The screens component keeps every part it rewrites.
//
// Under the top bar the menu is two groups: the game's face (logo, title,
// best length, worn skin) and what the player does (name, start and the four
// buttons). A tall window stacks them, a wide one sets them side by side;
// each shrinks to fit its part of the screen, so nothing overlaps at any shape.

#include "ads/ADGGType.h"
#include "ads/MyAdsManager.h"
#include "ads/RewardKind.h"
#include "platform/core/Canvas.h"
#include "platform/core/InputField.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

// Coins at the upper left (hidden when the skin system is off).
void BuildCoinDisplay(SceneBuilder& b, SceneObject& menu) {
    GUiManager& gui = *b.gui;
    SceneObject& coins = b.Anchored(menu.transform, "coinInterface", {0.0f, 1.0f}, {330.0f, 110.0f}, {40.0f, -50.0f});
    auto& coinsBox = coins.AddComponent<UIImage>();
    coinsBox.sprite = Art::RoundedBox(330, 110, 50, Palette::PanelDim, Palette::CoinBoxRim, 3.0f);
    coins.AddComponent<Button>();  // opens the coin panel
    b.Picture(coins.transform, "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {56.0f, 0.0f}, Art::Icon("coin", 76));
    SceneObject& coinText =
        b.Anchored(coins.transform, "Count", {0.0f, 0.5f}, {210.0f, 90.0f}, {110.0f, 0.0f}, {0.0f, 0.5f});
    gui.coinCountTxt = &b.AddText(coinText, "0", 54.0f, TextAnchor::MiddleLeft, Palette::CoinText);
    gui.coinCountTxt->bold = true;
    gui.coinInterface = &coins;
    // "+25" beside the coins for a second after a free-coin video; a tap shows the coins earned.
    SceneObject& more = b.Anchored(coins.transform, "moreVideoPop", {1.0f, 0.5f}, {180.0f, 76.0f}, {104.0f, 0.0f},
                                   {0.5f, 0.5f});
    more.AddComponent<UIImage>().sprite = Art::RoundedBox(180, 76, 36, Palette::PanelDim, Palette::CoinBoxRim, 2.0f);
    more.AddComponent<Button>();
    SceneObject& moreText = b.UiObject("Text", &more.transform);
    moreText.GetComponent<RectTransform>()->Stretch();
    gui.moreVideoPopTxt = &b.AddText(moreText, "+" + std::to_string(kFreeCoinsReward), 44.0f, TextAnchor::MiddleCenter,
                                     Palette::CoinText);
    gui.moreVideoPopTxt->bold = true;
    b.ads->moreVideoPop = &more;
    // A burst of coins from the coin display when a video pays free coins.
    gui.coinParticleEarndVideo =
        &b.CoinBurst(coins.transform, "coinParticleEarndVideo", {0.2f, 0.5f}, 12, 50.0f, 300.0f, 700.0f, 0.8f);
    b.out.moreVideoPopButton = more.GetComponent<Button>();
    more.SetActive(false);
}

// The level badge and the experience bar with the experience held and needed.
void BuildXpBar(SceneBuilder& b, SceneObject& menu) {
    GUiManager& gui = *b.gui;
    SceneObject& xp = b.UiObject("XpBar", &menu.transform);
    xp.GetComponent<RectTransform>()->AnchorCentered({0.5f, 1.0f}, {640.0f, 64.0f}, {40.0f, -250.0f});
    auto& xpBack = xp.AddComponent<UIImage>();
    xpBack.sprite = Art::Bar(640, 64, Palette::XpBarBack);
    xpBack.raycastTarget = false;
    SceneObject& xpFill = b.UiObject("Fill", &xp.transform);
    xpFill.GetComponent<RectTransform>()->Stretch(6.0f);
    auto& fill = xpFill.AddComponent<UIImage>();
    fill.sprite = Art::Bar(628, 52, Palette::XpBarFill);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    gui.currentInterXpProgresImage = &fill;
    SceneObject& xpNums = b.UiObject("Numbers", &xp.transform);
    xpNums.GetComponent<RectTransform>()->Stretch();
    SceneObject& inter =
        b.Anchored(xpNums.transform, "Inter", {0.5f, 0.5f}, {300.0f, 60.0f}, {-10.0f, 0.0f}, {1.0f, 0.5f});
    gui.currentInterXpText = &b.AddText(inter, "0", 40.0f, TextAnchor::MiddleRight, Palette::Label);
    SceneObject& need =
        b.Anchored(xpNums.transform, "Need", {0.5f, 0.5f}, {300.0f, 60.0f}, {10.0f, 0.0f}, {0.0f, 0.5f});
    gui.nextXpLevelText = &b.AddText(need, "100", 40.0f, TextAnchor::MiddleLeft, Palette::Label);
    SceneObject& slash = b.Anchored(xpNums.transform, "Slash", {0.5f, 0.5f}, {30.0f, 60.0f});
    gui.xpSlashTxt = &b.AddText(slash, "/", 40.0f, TextAnchor::MiddleCenter, Palette::LabelFaded);
    gui.currentXpLevelText = &b.NumberDisc(xp.transform, "LevelBadge", "Level", {0.0f, 0.5f}, 130.0f, {-62.0f, 0.0f},
                                           {Palette::LevelBadge, Palette::LevelBadgeRim}, "1", 58.0f);
}

// The face's box, bottom to top: the worn skin, the best length, the title, the emblem.
constexpr Vector2 kFaceBox{1000.0f, 690.0f};
// The actions' box, bottom to top: the video offers, skins and boosters, start, the name.
constexpr Vector2 kActionsBox{1000.0f, 876.0f};  // the free coins' cooldown under its button
const Vector2 kBottom{0.5f, 0.0f};
constexpr float kTopBar = 320.0f;   // the coins, buttons and experience bar at the top
constexpr float kGroupGap = 24.0f;  // between the two groups in a tall window

// The logo: the emblem (one for Chinese, one for the other languages) and the title.
void BuildLogo(SceneBuilder& b, SceneObject& face) {
    GUiManager& gui = *b.gui;
    gui.logoArr = {Art::Emblem(Palette::EmblemChinese, Palette::EmblemHorn),
                   Art::Emblem(Palette::EmblemOther, Palette::EmblemHorn)};
    gui.logo_1 = &b.Picture(face.transform, "logo_1", kBottom, {280.0f, 280.0f}, {0.0f, 550.0f}, gui.logoArr[0]);
    SceneObject& title = b.Anchored(face.transform, "Title", kBottom, {1000.0f, 160.0f}, {0.0f, 250.0f});
    gui.menuTitleTxt = &b.AddText(title, "角蛇竞技场", 116.0f, TextAnchor::MiddleCenter, Palette::Title);
    gui.menuTitleTxt->bold = true;
    gui.menuTitleTxt->outline = Palette::TitleOutline;
}

// The best length on a backing of its own, readable over any ground the
// arena rolls under the menu (the border's stripes included), and the worn
// skin laid out as a short snake.
void BuildBestAndSkin(SceneBuilder& b, SceneObject& face) {
    GUiManager& gui = *b.gui;
    const Skin& skin = b.skinArt.defaultSkin;
    SceneObject& best = b.Anchored(face.transform, "BestScore", kBottom, {620.0f, 80.0f}, {0.0f, 162.0f});
    auto& backing = best.AddComponent<UIImage>();
    backing.sprite = Art::RoundedBox(620, 80, 40, Palette::PanelDim, Palette::RimLight, 2.0f);
    backing.raycastTarget = false;
    SceneObject& bestCaption =
        b.Anchored(best.transform, "Caption", {0.5f, 0.5f}, {320.0f, 70.0f}, {30.0f, 0.0f}, {1.0f, 0.5f});
    gui.bestScoreTxt = &b.AddText(bestCaption, "最高长度", 46.0f, TextAnchor::MiddleRight, Palette::Caption);
    SceneObject& bestValue =
        b.Anchored(best.transform, "Value", {0.5f, 0.5f}, {220.0f, 70.0f}, {50.0f, 0.0f}, {0.0f, 0.5f});
    gui.higheScoreEndGameTxt = &b.AddText(bestValue, "0", 52.0f, TextAnchor::MiddleLeft, Palette::Highlight);
    gui.higheScoreEndGameTxt->bold = true;

    SceneObject& preview = b.Anchored(face.transform, "SkinPreview", kBottom, {520.0f, 150.0f}, {0.0f, 0.0f});
    preview.GetComponent<RectTransform>()->overlapping = true;  // the segments of one snake
    Transform& p = preview.transform;
    const Vector2 mid{0.5f, 0.5f};
    gui.kuyrukUI = &b.Picture(p, "kuyrukUI", mid, {95.0f, 118.0f}, {-190.0f, 0.0f}, skin.Kuyruk);
    gui.kuyrukUI->GetTransform().SetLocalRotation(90.0f);
    gui.moreGovdeUI = {&b.Picture(p, "govde3", mid, {106.0f, 106.0f}, {-120.0f, 0.0f}, skin.Govde),
                       &b.Picture(p, "govde2", mid, {106.0f, 106.0f}, {-60.0f, 0.0f}, skin.Govde)};
    gui.govdeUI = &b.Picture(p, "govdeUI", mid, {106.0f, 106.0f}, {0.0f, 0.0f}, skin.Govde);
    gui.boynuz1UI = &b.Picture(p, "boynuz1UI", mid, {44.0f, 76.0f}, {120.0f, 38.0f}, skin.Boynuz);
    gui.boynuz1UI->GetTransform().SetLocalRotation(-80.0f);
    gui.boynuz2UI = &b.Picture(p, "boynuz2UI", mid, {44.0f, 76.0f}, {120.0f, -38.0f}, skin.Boynuz);
    gui.boynuz2UI->GetTransform().SetLocalRotation(-100.0f);
    gui.kafaUI = &b.Picture(p, "kafaUI", mid, {125.0f, 138.0f}, {75.0f, 0.0f}, skin.Kafa);
    gui.kafaUI->GetTransform().SetLocalRotation(-90.0f);
}

// The name field; the name component reads it when a match starts.
void BuildNameField(SceneBuilder& b, SceneObject& actions) {
    SceneObject& field = b.Anchored(actions.transform, "NameField", kBottom, {680.0f, 130.0f}, {0.0f, 736.0f});
    field.AddComponent<UIImage>().sprite =
        Art::RoundedBox(680, 130, 50, Palette::NameFieldBox, Palette::RimLight, 4.0f);
    SceneObject& fieldText = b.UiObject("Text", &field.transform);
    fieldText.GetComponent<RectTransform>()->Stretch(24.0f);
    auto& typed = b.AddText(fieldText, "", 56.0f, TextAnchor::MiddleCenter, Palette::Label);
    typed.wrap = false;
    SceneObject& hint = b.UiObject("Placeholder", &field.transform);
    hint.GetComponent<RectTransform>()->Stretch(24.0f);
    UIText& hintText = b.AddText(hint, Chinese(OwnRow::NameHint), 50.0f, TextAnchor::MiddleCenter, Palette::Placeholder);
    b.gui->namePlaceholderTxt = &hintText;
    auto& input = field.AddComponent<InputField>();
    input.textComponent = &typed;
    input.placeholder = &hintText;
    input.characterLimit = 12;
    b.out.nameField = &input;
}

// A wide menu button with an icon at its left and the caption in the room
// right of it, centred `center` above the box's bottom middle. The caption
// keeps clear of the rims, where badges may sit.
CaptionedButton MenuButton(SceneBuilder& b, SceneObject& actions, std::string name, Vector2 center, Vector2 size,
                           Look look, std::string caption, float captionSize, const char* icon, float iconSize,
                           float iconX) {
    CaptionedButton made = b.AddButton(actions.transform, std::move(name), kBottom, size, look, std::move(caption),
                                       captionSize, center);
    b.Picture(made.button.GetTransform(), "Icon", {0.0f, 0.5f}, {iconSize, iconSize}, {iconX, 0.0f},
              Art::Icon(icon, static_cast<int>(iconSize)));
    RectTransform& label = *made.caption.Object().GetComponent<RectTransform>();
    const float left = iconX + iconSize * 0.5f + 8.0f;
    label.anchorMin = {0.0f, 0.0f};
    label.anchorMax = {1.0f, 1.0f};
    label.pivot = {0.5f, 0.5f};
    label.sizeDelta = {-left - 16.0f, -30.0f};
    label.anchoredPosition = {(left - 16.0f) * 0.5f, 0.0f};
    return made;
}

// Start; skins and boosters, with the boosters owned; the two video offers.
void BuildMenuButtons(SceneBuilder& b, SceneObject& actions) {
    GUiManager& gui = *b.gui;
    CaptionedButton start = b.AddButton(actions.transform, "StartButton", kBottom, {600.0f, 190.0f},
                                        Palette::GreenButton, "开始游戏", 78.0f, {0.0f, 576.0f});
    b.out.startButton = &start.button;
    gui.playTxt = &start.caption;

    const Vector2 wide{460.0f, 140.0f};
    CaptionedButton skins = MenuButton(b, actions, "SkinsButton", {-240.0f, 366.0f}, wide, Palette::BlueButton,
                                       "皮肤", 54.0f, "skins", 90.0f, 70.0f);
    b.out.skinsButton = &skins.button;
    gui.skinTxt = &skins.caption;
    CaptionedButton boosters = MenuButton(b, actions, "BoostersButton", {240.0f, 366.0f}, wide,
                                          Palette::PurpleButton, "道具", 54.0f, "boosters", 90.0f, 70.0f);
    b.out.boostersButton = &boosters.button;
    gui.boosterTxt = &boosters.caption;
    Transform& boostersAt = boosters.button.GetTransform();
    // On the button's upper rim, clear of its caption.
    gui.ghostBoosterCountTxtInMain = &b.CountBadge(boostersAt, {1.0f, 1.0f}, {-20.0f, 14.0f}, "ghost");
    gui.growBoosterCountTxtInMain = &b.CountBadge(boostersAt, {1.0f, 1.0f}, {-110.0f, 14.0f}, "grow");

    // The bigger start's caption is the menu's longest in every language but
    // Chinese, so its button takes the larger share of the row.
    CaptionedButton freeCoin = MenuButton(b, actions, "FreeCoinButton", {-310.0f, 176.0f}, {340.0f, 170.0f},
                                          Palette::OrangeButton, "免费金币", 46.0f, "video", 76.0f, 58.0f);
    b.out.freeCoinButton = &freeCoin.button;
    freeCoin.button.Object().AddComponent<ADGGType>();
    freeCoin.button.Object().AddComponent<CanvasGroup>();  // faded while the free coins cool down
    b.ads->freeCoin_But = &freeCoin.button.Object();
    SceneObject& cooldown = b.Anchored(actions.transform, "freeCashTime_Text", kBottom, {340.0f, 84.0f}, {-310.0f, 0.0f});
    b.ads->freeCashTime_Text = &b.AddText(cooldown, "", 36.0f, TextAnchor::MiddleCenter, Palette::Caption);
    cooldown.SetActive(false);
    gui.freeGoldTxt = &freeCoin.caption;
    CaptionedButton bigger = MenuButton(b, actions, "CertainStartButton", {180.0f, 176.0f}, {600.0f, 170.0f},
                                        Palette::OrangeButton, "大体型开局", 46.0f, "video", 76.0f, 58.0f);
    b.out.biggerStartButton = &bigger.button;
    gui.moreLargeTxt = &bigger.caption;
    gui.videoButton = &bigger.button.Object();
    bigger.button.Object().AddComponent<ADGGType>();
    b.ads->certainStart_But = &bigger.button.Object();
}

}  // namespace

void BuildMainMenu(SceneBuilder& b) {
    SceneObject& menu = b.UiObject("mainMenuPanel", b.canvas);
    menu.GetComponent<RectTransform>()->Stretch();
    b.gui->mainMenuPanel = &menu;
    BuildCoinDisplay(b, menu);
    // Sound and the social page at the upper right.
    b.out.soundButton = &b.IconButton(menu.transform, "SoundButton", {1.0f, 1.0f}, {-100.0f, -105.0f}, "sound");
    b.out.socialButton = &b.IconButton(menu.transform, "SocialButton", {1.0f, 1.0f}, {-240.0f, -105.0f}, "social");
    // The game centre's daily gift, shown while it can be claimed.
    Button& quen = b.IconButton(menu.transform, "quenbtn", {1.0f, 1.0f}, {-380.0f, -105.0f}, "gift");
    quen.Object().AddComponent<ADGGType>();
    b.ads->quenbtn = &quen.Object();
    b.out.quenButton = &quen;
    BuildXpBar(b, menu);
    // Tall: one column of the two, centred in what the top bar leaves, with
    // room between them; however tall the window, they stay together.
    // Wide: side by side under the top bar.
    const float gapAt = -kTopBar * 0.5f + (kActionsBox.y - kFaceBox.y) * 0.5f;
    const Placement faceTall{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, gapAt + kGroupGap * 0.5f}, kFaceBox};
    const Placement actionsTall{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}, {0.0f, gapAt - kGroupGap * 0.5f},
                                kActionsBox};
    SceneObject& face = b.FittedGroup(menu.transform, "Face", faceTall,
                                      RectTransform::Span({0.0f, 0.0f}, {0.5f, 0.70f}), kFaceBox);
    b.menuFace = &face;
    BuildLogo(b, face);
    BuildBestAndSkin(b, face);
    SceneObject& actions = b.FittedGroup(menu.transform, "Actions", actionsTall,
                                         RectTransform::Span({0.5f, 0.0f}, {1.0f, 0.70f}), kActionsBox);
    BuildNameField(b, actions);
    BuildMenuButtons(b, actions);
}

}  // namespace hs
