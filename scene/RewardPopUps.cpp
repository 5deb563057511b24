// The pop-ups of rewards: the level reached, with its coins, its progress
// towards the next veteran skin and a burst of coins; and the offer of more
// free coins for a video, opened from the "+25" that free coins leave.

#include <string>

#include "ads/ADGGType.h"
#include "ads/RewardKind.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

// The star, or the skin just earned with a line that says so, and the level
// reached on a badge beside it, clear of the skin's face.
void BuildReachedLevel(SceneBuilder& b, SceneObject& card) {
    GUiManager& gui = *b.gui;
    const Vector2 at{0.5f, 0.715f};
    const float left = -80.0f;  // the picture sits left of the middle, the badge right of it
    gui.xpLevelStarImage =
        &b.Picture(card.transform, "Star", at, {280.0f, 280.0f}, {left, 0.0f}, Art::Star(280, Palette::Star)).Object();
    UIImage& skin = b.Picture(card.transform, "EarnedSkin", at, {220.0f, 242.0f}, {left, 0.0f},
                              b.skinArt.defaultSkin.Kafa);
    gui.earnedSkinImage = &skin;
    // A child of the skin's picture: it shows exactly when a skin was unlocked.
    SceneObject& unlocked = b.Anchored(skin.GetTransform(), "unLockSkinDec", {0.5f, 0.0f}, {760.0f, 100.0f},
                                       {-left, -120.0f});
    gui.unLockSkinDec = &b.AddText(unlocked, "升级解锁了新皮肤！", 44.0f, TextAnchor::MiddleCenter, Palette::Highlight);
    gui.unLockSkinDec->bold = true;
    gui.reachedXpLevelText = &b.NumberDisc(card.transform, "LevelBadge", "Level", at, 150.0f, {150.0f, -40.0f},
                                           {Palette::LevelBadge, Palette::LevelBadgeRim}, "2", 70.0f);
}

// The coins the level pays.
void BuildLevelReward(SceneBuilder& b, SceneObject& card) {
    GUiManager& gui = *b.gui;
    // "Reward" at the left, then the coin and the amount.
    SceneObject& reward = b.Anchored(card.transform, "Reward", {0.5f, 0.47f}, {720.0f, 100.0f}, {-40.0f, 0.0f});
    SceneObject& caption = b.Anchored(reward.transform, "Caption", {0.0f, 0.5f}, {280.0f, 100.0f}, {0.0f, 0.0f},
                                      {0.0f, 0.5f});
    gui.rewardTxt = &b.AddText(caption, "奖励", 48.0f, TextAnchor::MiddleRight, Palette::Caption);
    b.Picture(reward.transform, "Coin", {0.0f, 0.5f}, {84.0f, 84.0f}, {326.0f, 0.0f}, Art::Icon("coin", 84));
    SceneObject& rv = b.Anchored(reward.transform, "Value", {0.0f, 0.5f}, {240.0f, 100.0f}, {438.0f, 0.0f}, {0.0f, 0.5f});
    SceneObject& plus = b.UiObject("Plus", &reward.transform);
    plus.GetComponent<RectTransform>()->AnchorCentered({0.0f, 0.5f}, {60.0f, 100.0f}, {404.0f, 0.0f});
    gui.rewardPlusTxt = &b.AddText(plus, "+", 70.0f, TextAnchor::MiddleCenter, Palette::CoinText);
    gui.rewardPlusTxt->bold = true;
    gui.rewordForNewXpLevelText = &b.AddText(rv, "50", 70.0f, TextAnchor::MiddleLeft, Palette::CoinText);
    gui.rewordForNewXpLevelText->bold = true;
}

// The way to the next veteran skin: a caption, its level, its head and five pips.
void BuildNextSkin(SceneBuilder& b, SceneObject& card) {
    GUiManager& gui = *b.gui;
    SceneObject& next = b.Anchored(card.transform, "nextSkinGos", {0.5f, 0.3f}, {760.0f, 240.0f});
    next.AddComponent<UIImage>().sprite = Art::RoundedBox(760, 240, 40, Palette::CardRow, Palette::NextSkinRim, 2.0f);
    const Vector2 left{0.0f, 0.5f};
    // The caption over the whole row left of the head; the level after the pips.
    SceneObject& cap = b.Anchored(next.transform, "Caption", {0.0f, 0.72f}, {520.0f, 84.0f}, {40.0f, 0.0f}, left);
    gui.nextSkinTxt = &b.AddText(cap, "下个皮肤", 44.0f, TextAnchor::MiddleLeft, Palette::Caption);
    SceneObject& nl = b.Anchored(next.transform, "Level", {0.0f, 0.3f}, {80.0f, 70.0f}, {368.0f, 0.0f}, left);
    gui.nextXPSkinText = &b.AddText(nl, "5", 50.0f, TextAnchor::MiddleRight, Palette::Highlight);
    gui.nextXPSkinText->bold = true;
    SceneObject& suffix = b.Anchored(next.transform, "Suffix", {0.0f, 0.3f}, {122.0f, 70.0f}, {452.0f, 0.0f}, left);
    gui.nextSkinLevelSuffixTxt = &b.AddText(suffix, Chinese(OwnRow::LevelSuffix), 44.0f, TextAnchor::MiddleLeft, Palette::Caption);
    gui.newxtXpSkinImage = &b.Picture(next.transform, "NextSkin", {1.0f, 0.5f}, {150.0f, 165.0f}, {-110.0f, 0.0f},
                                      b.skinArt.defaultSkin.Kafa);
    gui.newSkinProgresImages.clear();
    auto pip = Art::Disc(60, Palette::ProgressPip, Palette::ProgressPip);
    for (int k = 0; k < 5; ++k)
        gui.newSkinProgresImages.push_back(&b.Picture(next.transform, "Pip", {0.0f, 0.3f}, {52.0f, 52.0f},
                                                      {50.0f + 70.0f * static_cast<float>(k), 0.0f}, pip));
    gui.nextSkinGos = &next;
}

// The coin burst, played a second after the pop-up opens.
void BuildCoinBurst(SceneBuilder& b, SceneObject& card) {
    b.gui->coinParticleNewXpLevel = &b.CoinBurst(card.transform, "CoinBurst", {0.5f, 0.5f}, 16, 64.0f, 500.0f, 1100.0f, 0.9f);
}

}  // namespace

void BuildLevelReachedPopUp(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& levelUp = b.DimmedPopUp("popUpxpLevelReached", 0.66f);
    // Taller and wider than the statistics card it opens over, so it covers it whole.
    SceneObject& card = b.PopUpCard(levelUp, 0.51f, {920.0f, 1260.0f}, Palette::BlueCard, "恭喜！", 0.925f, 84.0f,
                                    Palette::Title, gui.unLockSkinTitle);
    // Over the level's badge, right of the star.
    SceneObject& newLevel = b.Anchored(card.transform, "getNewLevTxt", {0.5f, 0.715f}, {280.0f, 100.0f}, {200.0f, 89.0f},
                                       {0.5f, 0.5f});
    gui.getNewLevTxt = &b.AddText(newLevel, "升级啦！", 44.0f, TextAnchor::MiddleCenter, Palette::Highlight);
    gui.getNewLevTxt->bold = true;
    BuildReachedLevel(b, card);
    BuildLevelReward(b, card);
    BuildNextSkin(b, card);
    CaptionedButton close = b.AddButton(card.transform, "Close", {0.5f, 0.1f}, {460.0f, 140.0f},
                                        Palette::GreenButton, Chinese(OwnRow::Okay), 60.0f);
    b.out.levelCloseButton = &close.button;
    gui.levelReachedCloseTxt = &close.caption;
    gui.closeBtnLevelReached = &close.button.Object();
    BuildCoinBurst(b, card);
    gui.popUpxpLevelReached = &levelUp;
    levelUp.SetActive(false);
}

void BuildEarnedCoinPopUp(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& coinPop = b.DimmedPopUp("earndCoinPopUp", 0.6f);
    SceneObject& card = b.PopUpCard(coinPop, 0.52f, {800.0f, 820.0f}, Palette::GoldCard, "恭喜！", 0.86f, 80.0f,
                                    Palette::CoinText, gui.sureFreeGoidTxt);
    SceneObject& question = b.Anchored(card.transform, "sureDec", {0.5f, 0.68f}, {700.0f, 130.0f});
    gui.sureDec = &b.AddText(question, "你想要获得" + std::to_string(kFreeCoinsReward) + "枚蛇币吗？", 48.0f,
                             TextAnchor::MiddleCenter, Palette::Label);
    b.Picture(card.transform, "Coin", {0.5f, 0.45f}, {160.0f, 160.0f}, {-90.0f, 0.0f}, Art::Icon("coin", 160));
    SceneObject& amount = b.Anchored(card.transform, "Amount", {0.5f, 0.45f}, {220.0f, 120.0f}, {110.0f, 0.0f});
    gui.earnedCoinAmountTxt = &b.AddText(amount, "+" + std::to_string(kFreeCoinsReward), 84.0f,
                                         TextAnchor::MiddleCenter, Palette::Label);
    gui.earnedCoinAmountTxt->bold = true;
    // Yes watches the free-coin video; no closes the offer.
    CaptionedButton yes = b.AddButton(card.transform, "Sure", {0.28f, 0.15f}, {300.0f, 130.0f}, Palette::GreenButton,
                                      "确定", 56.0f);
    yes.button.Object().AddComponent<ADGGType>();
    b.out.coinPopUpSureButton = &yes.button;
    gui.sureFreeTxt = &yes.caption;
    CaptionedButton no = b.AddButton(card.transform, "Cancel", {0.72f, 0.15f}, {300.0f, 130.0f}, Palette::GreyButton,
                                     "取消", 56.0f);
    b.out.coinPopUpCloseButton = &no.button;
    gui.cancelTxt = &no.caption;
    gui.earndCoinPopUp = &coinPop;
    b.earnedCoinPopUp = &coinPop;
}

}  // namespace hs
