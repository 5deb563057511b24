// The in-match HUD: the length and best length at the upper left, the top
// five at the upper right, the movement stick at the lower left and the horn
// button at the lower right with the two booster buttons above it.

#include "match/FireJoystick.h"
#include "match/LeaderboardManager.h"
#include "match/MoveJoystick.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

// The scores at the upper left and the top five at the upper right.
void BuildScores(SceneBuilder& b, SceneObject& hud) {
    GUiManager& gui = *b.gui;
    SceneObject& scoreBox = b.Anchored(hud.transform, "ScoreBox", {0.0f, 1.0f}, {520.0f, 200.0f}, {40.0f, -50.0f});
    scoreBox.AddComponent<UIImage>().sprite =
        Art::RoundedBox(520, 200, 40, Palette::HudPanel, Palette::HudPanelRim, 3.0f);
    scoreBox.GetComponent<UIImage>()->raycastTarget = false;
    // Each line its caption at the left, its number at the right.
    SceneObject& lengthCaption =
        b.Anchored(scoreBox.transform, "LengthCaption", {0.05f, 0.72f}, {290.0f, 96.0f}, {}, {0.0f, 0.5f});
    gui.lengthTxt = &b.AddText(lengthCaption, "长度", 40.0f, TextAnchor::MiddleLeft, Palette::Caption);
    SceneObject& score = b.Anchored(scoreBox.transform, "Score", {0.63f, 0.72f}, {170.0f, 96.0f}, {}, {0.0f, 0.5f});
    gui.scoreInGameTxt = &b.AddText(score, "0", 56.0f, TextAnchor::MiddleLeft, Palette::Label);
    gui.scoreInGameTxt->bold = true;
    SceneObject& bestCaption =
        b.Anchored(scoreBox.transform, "BestCaption", {0.05f, 0.25f}, {290.0f, 90.0f}, {}, {0.0f, 0.5f});
    gui.scoreTxt = &b.AddText(bestCaption, "最高", 40.0f, TextAnchor::MiddleLeft, Palette::Caption);
    SceneObject& best = b.Anchored(scoreBox.transform, "Best", {0.63f, 0.25f}, {170.0f, 90.0f}, {}, {0.0f, 0.5f});
    gui.maxScoreInGameTxt = &b.AddText(best, "0", 40.0f, TextAnchor::MiddleLeft, Palette::Highlight);

    SceneObject& boardPanel =
        b.Anchored(hud.transform, "Leaderboard", {1.0f, 1.0f}, {430.0f, 350.0f}, {-30.0f, -50.0f});
    auto& boardBox = boardPanel.AddComponent<UIImage>();
    boardBox.sprite = Art::RoundedBox(430, 350, 36, Palette::HudPanel, Palette::HudPanelRim, 3.0f);
    boardBox.raycastTarget = false;
    SceneObject& boardText = b.UiObject("Lines", &boardPanel.transform);
    boardText.GetComponent<RectTransform>()->Stretch(22.0f);
    auto& lines = b.AddText(boardText, "", 40.0f, TextAnchor::UpperLeft, Palette::Label);
    lines.wrap = false;
    b.leaderboard->leaderList = &lines;
}

// The stick catches touches anywhere in the lower left, its ring shows where it is centred.
void BuildMoveStick(SceneBuilder& b, SceneObject& hud) {
    SceneObject& zone = b.Anchored(hud.transform, "MoveJoystick", {0.0f, 0.0f}, {560.0f, 760.0f});
    auto& zoneImg = zone.AddComponent<UIImage>();
    zoneImg.color = Palette::TouchZone;
    SceneObject& ring = b.UiObject("Back", &zone.transform);
    ring.GetComponent<RectTransform>()->AnchorCentered({0.0f, 0.0f}, {330.0f, 330.0f}, {255.0f, 275.0f});
    auto& ringImg = ring.AddComponent<UIImage>();
    ringImg.sprite = Art::StickRing();
    ringImg.raycastTarget = false;
    SceneObject& knob = b.Anchored(ring.transform, "Knob", {0.5f, 0.5f}, {150.0f, 150.0f});
    auto& knobImg = knob.AddComponent<UIImage>();
    knobImg.sprite = Art::StickKnob();
    knobImg.raycastTarget = false;
    auto& stick = zone.AddComponent<MoveJoystick>();
    stick.movementRange = 110;
    stick.buttonBack = ring.GetComponent<RectTransform>();
    stick.buttonKnob = knob.GetComponent<RectTransform>();
    b.out.moveStick = &stick;
}

// A booster button above the horn button: the icon under a clock-wise timer fill and the stock.
struct Booster {
    const char* name;
    const char* icon;
    Color color;
    float x;
    UIImage*& timer;
    UIText*& count;
    Button*& button;
    const char* caption;
    UIText*& captionText;
};

void BuildBooster(SceneBuilder& b, SceneObject& hud, const Booster& booster) {
    SceneObject& back = b.UiObject(booster.name, &hud.transform);
    back.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.0f}, {160.0f, 160.0f}, {booster.x, 490.0f});
    back.AddComponent<UIImage>().sprite = Art::Disc(160, Palette::BoosterBack, Palette::RimLight);
    // One round control drawn in layers: the timer's fill under the icon, the stock on its rim.
    back.GetComponent<RectTransform>()->overlapping = true;
    SceneObject& fill = b.UiObject("Timer", &back.transform);
    fill.GetComponent<RectTransform>()->Stretch(10.0f);
    auto& fillImg = fill.AddComponent<UIImage>();
    fillImg.sprite = Art::Disc(140, booster.color.WithAlpha(0.75f), booster.color);
    fillImg.fillMethod = FillMethod::Radial360;
    fillImg.fillAmount = 0.0f;
    fillImg.raycastTarget = false;
    booster.timer = &fillImg;
    b.Picture(back.transform, "Icon", {0.5f, 0.5f}, {80.0f, 80.0f}, {}, Art::Icon(booster.icon, 80));
    booster.count = &b.NumberDisc(back.transform, "Count", "Number", {1.0f, 1.0f}, 62.0f, {-6.0f, -6.0f},
                                  {Palette::BoosterCount, Palette::BoosterCountRim}, "1", 40.0f);
    booster.button = &back.AddComponent<Button>();
    // Its name over it.
    SceneObject& name = b.UiObject("Name", &hud.transform);
    name.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.0f}, {180.0f, 50.0f}, {booster.x, 628.0f});
    booster.captionText = &b.AddText(name, booster.caption, 38.0f, TextAnchor::MiddleCenter, Palette::Label);
    booster.captionText->bold = true;
    booster.captionText->outline = Palette::LabelOutline;
}

// The horn attack control at the lower right.
void BuildFireButton(SceneBuilder& b, SceneObject& hud) {
    SceneObject& fire = b.UiObject("FireJoystick", &hud.transform);
    fire.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.0f}, {270.0f, 270.0f}, {-225.0f, 255.0f});
    fire.AddComponent<UIImage>().sprite = Art::FireButton();
    SceneObject& fireKnob = b.Anchored(fire.transform, "Knob", {0.5f, 0.5f}, {120.0f, 120.0f});
    fireKnob.AddComponent<UIImage>().raycastTarget = false;
    auto& fireStick = fire.AddComponent<FireJoystick>();
    fireStick.isJusrPress = true;
    fireStick.movementRange = 90;
    fireStick.buttonBack = fire.GetComponent<RectTransform>();
    fireStick.buttonKnob = fireKnob.GetComponent<RectTransform>();
    b.out.fireButton = &fireStick;
}

}  // namespace

void BuildHud(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& hud = b.UiObject("InGameMenuPanel", b.canvas);
    hud.GetComponent<RectTransform>()->Stretch();
    gui.InGameMenuPanel = &hud;
    BuildScores(b, hud);
    BuildMoveStick(b, hud);
    BuildBooster(b, hud, {"GhostBooster", "ghost", Palette::GhostBooster, -340.0f, gui.ghostBoosterTimeImage,
                          gui.ghostBoosterCountTxtInGame, b.out.ghostButton, "幽灵", gui.ghostGameTxt});
    BuildBooster(b, hud, {"GrowBooster", "grow", Palette::GrowBooster, -140.0f, gui.growBoosterTimeImage,
                          gui.growBoosterCountTxtInGame, b.out.growButton, "2倍", gui.growGameTxt});
    BuildFireButton(b, hud);
}

}  // namespace hs
