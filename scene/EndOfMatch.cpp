// The end of a match: the statistics pop-up over a dimmed field with the
// double-experience offer on its card, and the experience label that flies
// into the menu's bar once the offer is answered. The card is a column: once
// the offer is answered and hides, the card closes up around the rest.

#include "ads/ADGGType.h"
#include "ads/MyAdsManager.h"
#include "platform/core/RectTransform.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

// A row of the statistics: its caption at the left, its value at the right.
struct StatisticsRow {
    const char* caption;
    UIText*& captionText;
    UIText*& value;
};

void BuildStatisticsRow(SceneBuilder& b, SceneObject& card, const StatisticsRow& r) {
    SceneObject& row = b.Anchored(card.transform, r.caption, {0.5f, 0.5f}, {760.0f, 96.0f});
    row.AddComponent<UIImage>().sprite = Art::RoundedBox(760, 96, 40, Palette::CardRow, Palette::StatisticsRowRim, 2.0f);
    SceneObject& c = b.Anchored(row.transform, "Caption", {0.0f, 0.5f}, {360.0f, 90.0f}, {40.0f, 0.0f}, {0.0f, 0.5f});
    r.captionText = &b.AddText(c, r.caption, 48.0f, TextAnchor::MiddleLeft, Palette::Caption);
    SceneObject& v = b.Anchored(row.transform, "Value", {1.0f, 0.5f}, {360.0f, 90.0f}, {-40.0f, 0.0f}, {1.0f, 0.5f});
    r.value = &b.AddText(v, "0", 52.0f, TextAnchor::MiddleRight, Palette::Label);
    r.value->bold = true;
}

// The offer: the experience earned, and a video for twice that or the plain amount.
void BuildDoubleXpOffer(SceneBuilder& b, SceneObject& card) {
    GUiManager& gui = *b.gui;
    SceneObject& offer = b.Anchored(card.transform, "doubleXpPopup", {0.5f, 0.5f}, {780.0f, 400.0f});
    offer.AddComponent<UIImage>().sprite =
        Art::RoundedBox(780, 400, 50, Palette::OfferPanel, Palette::OfferPanelRim, 4.0f);
    // "You got" and the amount side by side.
    SceneObject& got = b.Anchored(offer.transform, "YouGet", {0.5f, 0.8f}, {300.0f, 100.0f}, {-200.0f, 0.0f});
    gui.youGetTxt = &b.AddText(got, "你获得了", 44.0f, TextAnchor::MiddleRight, Palette::Caption);
    SceneObject& gained = b.Anchored(offer.transform, "Earned", {0.5f, 0.8f}, {420.0f, 100.0f}, {170.0f, 0.0f});
    gui.earnedXPTxtOnDoublePopup =
        &b.AddText(gained, "+0 经验", 64.0f, TextAnchor::MiddleLeft, Palette::ExperienceText);
    gui.earnedXPTxtOnDoublePopup->bold = true;
    SceneBuilder::FitCaption(*gui.earnedXPTxtOnDoublePopup);  // the amount and the word for experience
    b.out.doubleYesButton = &b.OfferButton(offer.transform, "YesDouble", {0.27f, 0.33f}, Palette::OrangeButton,
                                           "看视频 双倍", gui.doubleXPTxt, gui.yesDoubleXpTxt);
    b.out.doubleYesButton->Object().AddComponent<ADGGType>();
    b.ads->doubleXP_But = &b.out.doubleYesButton->Object();
    b.out.doubleNoButton = &b.OfferButton(offer.transform, "NoDouble", {0.73f, 0.33f}, Palette::GreenButton,
                                          "直接领取", gui.sureTxt, gui.noDoubleXpTxt);
    gui.doubleXpPopup = &offer;
}

// The experience label that flies into the bar.
void BuildFlyingExperience(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& flying = b.Anchored(*b.canvas, "earnedXpAnimGo", {0.5f, 0.5f}, {700.0f, 140.0f});
    gui.earnedXpAnimText = &b.AddText(flying, "", 84.0f, TextAnchor::MiddleCenter, Palette::ExperienceText);
    gui.earnedXpAnimText->bold = true;
    gui.earnedXpAnimText->outline = Palette::LabelOutline;
    gui.earnedXpAnimGo = &flying;
    flying.SetActive(false);
}

}  // namespace

void BuildEndOfMatch(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SceneObject& stats = b.DimmedPopUp("statisticsPopUp", 0.62f);
    SceneObject& card = b.PopUpCard(stats, 0.5f, {880.0f, 1280.0f}, Palette::GreenCard, "本局结束", 0.5f, 80.0f,
                                    Palette::Title, gui.dataAllTxt);
    auto& column = card.AddComponent<ColumnLayout>();
    column.paddingTop = 50.0f;
    column.paddingBottom = 56.0f;
    column.spacing = 22.0f;
    BuildStatisticsRow(b, card, {"长度", gui.yourScoreTxt, gui.yourScore});
    BuildStatisticsRow(b, card, {"吃掉", gui.eatWeightTxt, gui.eatenMass});
    BuildStatisticsRow(b, card, {"击败", gui.eatEnemyTxt, gui.eatenEnemy});
    BuildStatisticsRow(b, card, {"存活", gui.lifeTimeTxt, gui.survivalTime});
    BuildDoubleXpOffer(b, card);
    CaptionedButton close = b.AddButton(card.transform, "Close", {0.5f, 0.5f}, {460.0f, 130.0f},
                                        Palette::BlueButton, Chinese(OwnRow::Continue), 56.0f);
    b.out.statisticsCloseButton = &close.button;
    gui.statisticsCloseTxt = &close.caption;
    gui.statisticsCloseButton = &close.button.Object();
    gui.statisticsPopUp = &stats;
    BuildFlyingExperience(b);
}

}  // namespace hs
