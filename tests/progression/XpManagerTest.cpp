#include "progression/XpManager.h"

#include "ads/MyAdsManager.h"
#include "platform/core/Time.h"
#include "progression/Items.h"
#include "progression/SkinManager.h"
#include "screens/GUiManager.h"
#include "tests/match/QuietArena.h"
#include "tests/progression/ProfileFixture.h"

namespace hs {
namespace {

class XpManagerTest : public QuietArena {
protected:
    XpManager& xp() { return *XpManager::instance; }
    GUiManager& gui() { return *GUiManager::instance; }
    // A table whose entries 1, 2, 3 are 100, 150, 200, then 250 onwards.
    void SmallTable() { ASSERT_TRUE(xp().LoadLimits("50\n100\n150\n200\n250\n250\n250\n250\n250\n250\n250\n250\n250")); }
    void Apply(int earned, bool isDouble = false) {
        xp().earnedXP = earned;
        xp().CalculateXPlevel(isDouble);
    }
};

TEST_F(XpManagerTest, TheShippedTableCoversEveryVeteranLevel) {
    EXPECT_GE(xp().xpLevelLimits.size(), 106u);
    for (size_t i = 1; i < xp().xpLevelLimits.size(); ++i) {
        EXPECT_GT(xp().xpLevelLimits[i], 0);
        EXPECT_GE(xp().xpLevelLimits[i], xp().xpLevelLimits[i - 1]);  // rising gently
    }
    EXPECT_EQ(gui().currentXpLevelText->text, "1");
    EXPECT_EQ(gui().nextXpLevelText->text, std::to_string(xp().xpLevelLimits[1]));
}

// Reading the table is the manager's own business: it needs no arena.
class XpTable : public ProfileFixture {
protected:
    XpManager& xp() { return m_xp; }

private:
    XpManager& m_xp = Alone<XpManager>();
};

TEST_F(XpTable, LoadingSkipsATrailingLineFeedAndStopsAtABadLine) {
    struct Case { const char* text; bool ok; std::vector<int> entries; };
    const Case cases[] = {{"10\n20\n30", true, {10, 20, 30}},
                          {"10\n20\n30\n", true, {10, 20, 30}},
                          {" 10\r\n20 \r\n30", true, {10, 20, 30}},
                          {"10\nx\n30", false, {10}},
                          {"10\n\n30", false, {10}},
                          {"10\n2.5", false, {10}}};
    for (const Case& c : cases) {
        EXPECT_EQ(xp().LoadLimits(c.text), c.ok) << c.text;
        EXPECT_EQ(xp().xpLevelLimits, c.entries) << c.text;
    }
}

TEST_F(XpManagerTest, AMatchEarnsFromSurvivalAndKillsAndShowsTheStatistics) {
    struct Case { float seconds; int kills; int eaten; int xp; const char* shown; };
    const Case cases[] = {{0.0f, 0, 0, 0, "0 秒"}, {10.9f, 0, 3, 12, "10 秒"}, {100.0f, 3, 7, 150, "100 秒"}};
    for (const Case& c : cases) {
        xp().ResetValuesForStart();
        xp().gameStartTime = static_cast<float>(Time::time) - c.seconds;
        for (int k = 0; k < c.kills; ++k) xp().AddKill();
        for (int e = 0; e < c.eaten; ++e) xp().AddEatableMass();
        xp().CalculateXPtoAdd();
        EXPECT_EQ(xp().earnedXP, c.xp) << c.seconds;
        EXPECT_TRUE(gui().statisticsPopUp->ActiveSelf());
        EXPECT_EQ(gui().survivalTime->text, c.shown);
        EXPECT_EQ(gui().eatenEnemy->text, std::to_string(c.kills));
        EXPECT_EQ(gui().eatenMass->text, std::to_string(c.eaten));
        EXPECT_TRUE(gui().doubleXpPopup->ActiveSelf());
        EXPECT_EQ(gui().earnedXPTxtOnDoublePopup->text, "+" + std::to_string(c.xp) + " 经验");
        EXPECT_EQ(gui().yesDoubleXpTxt->text, "+" + std::to_string(2 * c.xp));
        EXPECT_EQ(gui().noDoubleXpTxt->text, "+" + std::to_string(c.xp));
    }
}

TEST_F(XpManagerTest, OtherLanguagesPutTheirWordRightAfterTheNumber) {
    MyAdsManager::_instance->languageType = 1;
    gui().SetDoubleXpPopUp(true, 150);
    EXPECT_EQ(gui().earnedXPTxtOnDoublePopup->text, "+150experience");
    MyAdsManager::_instance->languageType = 0;
}

TEST_F(XpManagerTest, NoExperienceOnceEveryVeteranSkinIsReached) {
    Items::currentXpLevel(5 * static_cast<int>(SkinManager::instance->skinsVeteran.size()));
    xp().ResetValuesForStart();
    xp().gameStartTime -= 100.0f;
    xp().CalculateXPtoAdd();
    EXPECT_EQ(xp().earnedXP, 0);
    EXPECT_TRUE(gui().statisticsPopUp->ActiveSelf());
    EXPECT_FALSE(gui().doubleXpPopup->ActiveSelf());
}

TEST_F(XpManagerTest, LevelsRiseAsFarAsTheThresholdsAllowAndTheRestCarriesOver) {
    SmallTable();
    Items::currentInterXp(80);
    int coins = Items::coinCountPlayerHas();
    Apply(300);
    EXPECT_EQ(Items::currentXpLevel(), 3);
    EXPECT_EQ(Items::currentInterXp(), 130);  // 380 - 100 - 150
    EXPECT_TRUE(gui().popUpxpLevelReached->ActiveSelf());
    EXPECT_EQ(gui().reachedXpLevelText->text, "3");
    EXPECT_EQ(Items::coinCountPlayerHas(), coins + 50);  // once, however many levels
    EXPECT_EQ(gui().currentXpLevelText->text, "3");
    EXPECT_FLOAT_EQ(gui().currentInterXpProgresImage->fillAmount, 130.0f / 200.0f);
}

TEST_F(XpManagerTest, ExactlyTheThresholdFillsTheBarWithoutALevelUp) {
    SmallTable();
    Apply(100);
    EXPECT_EQ(Items::currentXpLevel(), 1);
    EXPECT_EQ(Items::currentInterXp(), 100);
    EXPECT_FALSE(gui().popUpxpLevelReached->ActiveSelf());
    Step(60 * 4);  // the flying label refreshes the bar as it lands, then goes
    EXPECT_FLOAT_EQ(gui().currentInterXpProgresImage->fillAmount, 1.0f);
    EXPECT_FALSE(gui().earnedXpAnimGo->ActiveSelf());
    Apply(1);
    EXPECT_EQ(Items::currentXpLevel(), 2);
    EXPECT_EQ(Items::currentInterXp(), 1);
}

TEST_F(XpManagerTest, TheDoubleOfferDoublesWhatIsApplied) {
    SmallTable();
    Apply(30, true);
    EXPECT_EQ(Items::currentInterXp(), 60);
    EXPECT_FALSE(gui().doubleXpPopup->ActiveSelf());
}

TEST_F(XpManagerTest, VeteranSkinsUnlockOnceAndOnlyWhatIsMissing) {
    SmallTable();
    // Level 4 -> 5: skin 1, worn at once. 5 -> 6: no new skin. 9 -> 11: only skin 2.
    Items::currentXpLevel(4);
    Items::currentInterXp(0);
    Apply(251);
    EXPECT_EQ(Items::currentXpLevel(), 5);
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_1_");
    EXPECT_TRUE(gui().earnedSkinImage->Object().ActiveSelf());
    EXPECT_FALSE(gui().xpLevelStarImage->ActiveSelf());
    EXPECT_EQ(Items::lastSelectedSkinID(), 1);
    EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), 1);
    EXPECT_EQ(SkinManager::instance->selectedSkin.Kafa, SkinManager::instance->skinsVeteran[0].Kafa);
    EXPECT_EQ(gui().earnedSkinImage->sprite, SkinManager::instance->skinsVeteran[0].Kafa);
    EXPECT_EQ(gui().newxtXpSkinImage->sprite, SkinManager::instance->skinsVeteran[1].Kafa);
    EXPECT_EQ(gui().nextXPSkinText->text, "10");

    Items::currentInterXp(0);
    Apply(251);
    EXPECT_EQ(Items::currentXpLevel(), 6);
    EXPECT_FALSE(gui().earnedSkinImage->Object().ActiveSelf());
    EXPECT_TRUE(gui().xpLevelStarImage->ActiveSelf());
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_1_");

    Items::currentXpLevel(9);
    Items::currentInterXp(0);
    Apply(501);
    EXPECT_EQ(Items::currentXpLevel(), 11);
    EXPECT_EQ(Items::unlockedExperienceSkins(), "0_1_2_");
}

TEST_F(XpManagerTest, APassPastTheEndOfTheTableStopsAtItsLastLevel) {
    ASSERT_TRUE(xp().LoadLimits("10\n10\n10\n10"));
    Apply(1000);
    EXPECT_EQ(Items::currentXpLevel(), 3);
    EXPECT_EQ(Items::currentInterXp(), 980);
    // A zero threshold shows a full bar instead of dividing by zero.
    ASSERT_TRUE(xp().LoadLimits("10\n0\n0"));
    Items::currentXpLevel(1);
    Items::currentInterXp(0);
    xp().PrintXpProgressValues();
    EXPECT_FLOAT_EQ(gui().currentInterXpProgresImage->fillAmount, 1.0f);
}

TEST_F(XpManagerTest, TheLevelPopUpLightsAPipPerLevelTowardsTheNextSkin) {
    struct Case { int level; bool newSkin; int lit; const char* next; };
    for (const Case& c : {Case{8, false, 3, "10"}, Case{5, true, 0, "10"}, Case{7, false, 2, "10"}, Case{10, true, 0, "15"}}) {
        gui().ShowXpLevelReachedPopUp(c.level, c.newSkin);
        int lit = 0;
        for (UIImage* pip : gui().newSkinProgresImages) lit += pip->color == gui().newSkinProgresActiveColor ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.level;
        EXPECT_EQ(gui().nextXPSkinText->text, c.next) << c.level;
        EXPECT_EQ(gui().xpLevelStarImage->ActiveSelf(), !c.newSkin);
    }
    EXPECT_FALSE(gui().closeBtnLevelReached->ActiveSelf());
    Step(60);
    EXPECT_TRUE(gui().closeBtnLevelReached->ActiveSelf());  // a second later, with the coin burst
    EXPECT_TRUE(gui().coinParticleNewXpLevel->IsPlaying());
    gui().ShowXpLevelReachedPopUp(100, false);
    EXPECT_FALSE(gui().nextSkinGos->ActiveSelf());
}

TEST_F(XpManagerTest, ARevivalRestartsTheCountAndTheClock) {
    StartMatch();
    xp().AddKill();
    Step(120);
    gm->myPlayer->maxScore = 10;
    PressKey(Key::Q);
    gm->Resurgence(true);
    EXPECT_EQ(xp().KillCount(), 0);
    EXPECT_NEAR(xp().gameStartTime, static_cast<float>(Time::time), 1e-3f);
}

}  // namespace
}  // namespace hs
