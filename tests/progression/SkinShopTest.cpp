// The skin shop on the real scene: the catalogue's tiles, buying with coins,
// wearing and taking off, the skins that videos earn, what a restart keeps,
// and what a damaged store or price file does to it.

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "ads/MyAdsManager.h"
#include "platform/core/Random.h"
#include "platform/core/RectTransform.h"
#include "progression/Items.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "progression/SkinPrices.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class SkinShopTest : public ArenaFixture {
protected:
    SkinManager& Shop() { return *SkinManager::instance; }
    SkinGridItem& Premium(int id) { return *Shop().premiumSkinItems.at(static_cast<size_t>(id - 1)); }
    SkinGridItem& Veteran(int id) { return *Shop().veteranSkinItems.at(static_cast<size_t>(id - 1)); }
    static bool On(const SceneObject* o) { return o && o->ActiveSelf(); }
    // The state a tile shows: which of its exclusive objects is up.
    static std::string State(const SkinGridItem& t) {
        if (On(t.cancelBtn)) return "cancel";
        if (On(t.useBtn)) return "use";
        if (On(t.lockedBtn)) return "locked";
        if (On(t.BuyObject())) return "buy";
        if (On(t.unbuyable)) return "unbuyable";
        return "none";
    }
    int WornTiles() {
        int n = 0;
        for (auto* list : {&Shop().premiumSkinItems, &Shop().veteranSkinItems})
            for (SkinGridItem* t : *list) n += State(*t) == "cancel" ? 1 : 0;
        return n;
    }
    // The menu's preview shows the skin whole.
    void ExpectPreviewShows(const Skin& s) {
        GUiManager& gui = *GUiManager::instance;
        EXPECT_EQ(gui.kafaUI->sprite, s.Kafa);
        EXPECT_EQ(gui.govdeUI->sprite, s.Govde);
        EXPECT_EQ(gui.kuyrukUI->sprite, s.Kuyruk);
        EXPECT_EQ(gui.boynuz1UI->sprite, s.Boynuz);
        ASSERT_EQ(gui.moreGovdeUI.size(), 2u);
        for (UIImage* g : gui.moreGovdeUI) EXPECT_EQ(g->sprite, s.Govde);
    }
    // The same profile, the program started again.
    void Restart(const std::string& assets = HORNSNAKE_ASSET_DIR) {
        session.reset();
        SessionOptions o;
        o.seed = 5;
        o.store = &store;
        o.assetFolder = assets;
        session = std::make_unique<GameSession>(o);
        gm = session->Arena().gameManager;
    }
    void OpenShop() {
        Step(310);  // past the launch overlay
        session->Tap(session->Arena().skinsButton->Object());
        Step();
    }
};

TEST_F(SkinShopTest, AFreshProfileWearsTheDefaultSkinAndTheGridsHoldEverySkin) {
    ASSERT_EQ(Shop().premiumSkinItems.size(), 15u);
    ASSERT_EQ(Shop().veteranSkinItems.size(), 24u);  // levels 5 to 120
    EXPECT_FLOAT_EQ(Shop().premiumSkinGrid->sizeDelta.x, 15 * 525.0f);
    EXPECT_FLOAT_EQ(Shop().premiumSkinGrid->sizeDelta.y, 732.0f);
    EXPECT_FLOAT_EQ(Shop().veteranSkinGrid->sizeDelta.x, 24 * 525.0f);
    EXPECT_EQ(WornTiles(), 0);
    EXPECT_EQ(Shop().selectedSkin.Kafa, Shop().defaultSkin.Kafa);
    ExpectPreviewShows(Shop().defaultSkin);
    // The video-earned skins lead the premium row; the others follow in order.
    EXPECT_EQ(Premium(15).GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(Premium(14).GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(Premium(13).GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(Premium(1).GetTransform().GetSiblingIndex(), 3);
    EXPECT_EQ(State(Premium(1)), "buy");
    EXPECT_EQ(Premium(1).coinTxt->text, std::to_string(Shop().costs[0]));
    EXPECT_EQ(State(Premium(15)), "buy");
    EXPECT_EQ(Premium(15).BuyObject(), Premium(15).youtube);
    EXPECT_EQ(Premium(14).BuyObject(), Premium(14).facebook);
    EXPECT_EQ(Premium(13).BuyObject(), Premium(13).twitter);
    EXPECT_EQ(State(Veteran(3)), "locked");
    EXPECT_EQ(Veteran(3).levelTxt->text, "15Lev");
    EXPECT_EQ(Premium(1).GetTransform().Parent(), &Shop().premiumSkinGrid->GetTransform());
}

TEST_F(SkinShopTest, BuyingWithTheExactPriceWearsTheSkinAndOneCoinShortOpensTheCoinPanel) {
    const int price4 = Shop().costs[3];
    Items::coinCountPlayerHas(price4);
    Premium(4).Buy();
    EXPECT_EQ(Items::coinCountPlayerHas(), 0);
    EXPECT_TRUE(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), 4));
    EXPECT_EQ(State(Premium(4)), "cancel");
    EXPECT_EQ(WornTiles(), 1);
    EXPECT_EQ(Items::lastSelectedSkinID(), 4);
    EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), 0);
    ExpectPreviewShows(Shop().skins[3]);
    EXPECT_EQ(GUiManager::instance->coinCountTxt->text, "0");

    const int price5 = Shop().costs[4];
    Items::coinCountPlayerHas(price5 - 1);
    const std::string listBefore = Items::unlockedPrimativeSkins();
    ASSERT_FALSE(GUiManager::instance->coinBuyPanel->ActiveSelf());
    Premium(5).Buy();
    EXPECT_TRUE(GUiManager::instance->coinBuyPanel->ActiveSelf());
    EXPECT_EQ(Items::coinCountPlayerHas(), price5 - 1);
    EXPECT_EQ(Items::unlockedPrimativeSkins(), listBefore);
    EXPECT_EQ(Items::lastSelectedSkinID(), 4);
    EXPECT_EQ(State(Premium(5)), "buy");

    // A second skin bought: the first one's tile goes back to "use".
    Items::coinCountPlayerHas(price5);
    Premium(5).Buy();
    EXPECT_EQ(State(Premium(5)), "cancel");
    EXPECT_EQ(State(Premium(4)), "use");
}

TEST_F(SkinShopTest, WearingAndTakingOffSurviveARestart) {
    Items::unlockedPrimativeSkins(Items::AddToUnlockList(Items::unlockedPrimativeSkins(), 2));
    Items::unlockedExperienceSkins(Items::AddToUnlockList(Items::unlockedExperienceSkins(), 3));
    Restart();
    EXPECT_EQ(State(Premium(2)), "use");
    EXPECT_EQ(State(Veteran(3)), "use");
    Premium(2).Select();
    EXPECT_EQ(State(Premium(2)), "cancel");
    EXPECT_TRUE(SkinGridItem::isCanPlayButSou);
    Veteran(3).Select();
    EXPECT_EQ(State(Veteran(3)), "cancel");
    EXPECT_EQ(State(Premium(2)), "use");
    ExpectPreviewShows(Shop().skinsVeteran[2]);

    Restart();
    EXPECT_EQ(State(Veteran(3)), "cancel");
    EXPECT_EQ(WornTiles(), 1);
    EXPECT_EQ(Shop().selectedSkin.Kafa, Shop().skinsVeteran[2].Kafa);
    ExpectPreviewShows(Shop().skinsVeteran[2]);

    Veteran(3).Cancel();
    EXPECT_EQ(Items::lastSelectedSkinID(), -1);
    EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), 1);  // the type stays as it was
    EXPECT_EQ(State(Veteran(3)), "use");
    ExpectPreviewShows(Shop().defaultSkin);
    Restart();
    EXPECT_EQ(WornTiles(), 0);
    EXPECT_EQ(Shop().selectedSkin.Kafa, Shop().defaultSkin.Kafa);
}

// Each goal reached unlocks its skin and puts it on, even when the total
// jumped past a band while the shop was closed.
TEST_F(SkinShopTest, VideosUnlockEveryGoalReached) {
    OpenShop();
    ASSERT_TRUE(Shop().skinSelect_Panel->ActiveSelf());
    Items::Set(StoreKeys::lookAudioTimesSave, 3);
    Step();
    EXPECT_EQ(Premium(15).youtube_Times->text, "<color=White>3</color>/5");
    EXPECT_EQ(Premium(15).facebook_Times->text, "<color=White>3</color>/10");
    EXPECT_EQ(Premium(15).twitter_Times->text, "<color=White>3</color>/15");
    EXPECT_EQ(State(Premium(15)), "buy");

    struct Reach {
        int total;
        int worn;
        std::vector<int> unlocked;
    };
    for (const Reach& r : {Reach{5, 15, {15}}, Reach{10, 14, {15, 14}}, Reach{15, 13, {15, 14, 13}}}) {
        Items::Set(StoreKeys::lookAudioTimesSave, r.total);
        Step();
        for (int id : r.unlocked) EXPECT_TRUE(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), id)) << r.total;
        EXPECT_EQ(Items::lastSelectedSkinID(), r.worn) << r.total;
        EXPECT_EQ(State(Premium(r.worn)), "cancel") << r.total;
        EXPECT_EQ(WornTiles(), 1) << r.total;
    }
    EXPECT_EQ(State(Premium(15)), "use");
}

TEST_F(SkinShopTest, ATotalThatJumpsWhileTheShopIsClosedUnlocksEverySkinItPassed) {
    OpenShop();
    Items::Set(StoreKeys::lookAudioTimesSave, 4);
    Step();
    session->Tap(session->Arena().skinPanelCloseButton->Object());
    Step();
    ASSERT_FALSE(Shop().skinSelect_Panel->ActiveSelf());
    Items::Set(StoreKeys::lookAudioTimesSave, 10);  // two videos' worth at once
    Step(5);
    EXPECT_FALSE(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), 15));  // nothing runs while closed
    session->Tap(session->Arena().skinsButton->Object());
    Step();
    EXPECT_TRUE(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), 15));
    EXPECT_TRUE(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), 14));
    EXPECT_FALSE(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), 13));
    EXPECT_EQ(Items::lastSelectedSkinID(), 14);  // the highest newly unlocked
    EXPECT_EQ(State(Premium(14)), "cancel");
    EXPECT_EQ(State(Premium(15)), "use");
    EXPECT_EQ(Items::unlockedPrimativeSkins(), "_0_15_14_");  // the list keeps its format
}

TEST_F(SkinShopTest, ASocialButtonAsksForAVideoThatCountsTowardsItsSkin) {
    OpenShop();
    Premium(15).OpenYoutube();
    Step();
    EXPECT_EQ(Items::Get(StoreKeys::lookAudioTimesSave), 1);
    EXPECT_EQ(Shop().lookAudioTimes, 1);
    EXPECT_EQ(Premium(15).youtube_Times->text, "<color=White>1</color>/5");
    bool idLine = false, typeLine = false;
    for (const std::string& line : logLines) {
        idLine = idLine || line == "youtube id 15";
        typeLine = typeLine || line == "youtube type 0";
    }
    EXPECT_TRUE(idLine);
    EXPECT_TRUE(typeLine);
}

// A stored skin the catalogue does not have wears the default one and touches
// no tile; a type index other than 0 or 1 is kept as stored and leaves the
// worn skin as it is, at start and when wearing alike.
TEST_F(SkinShopTest, AStoredSkinOutsideTheCatalogueWearsTheDefault) {
    struct Stored {
        int id;
        int type;
    };
    for (const Stored& s : {Stored{99, 0}, Stored{0, 0}, Stored{25, 1}, Stored{3, 7}, Stored{-5, 1}}) {
        Items::lastSelectedSkinID(s.id);
        Items::lastSelectedSkinTypeIndex(s.type);
        Restart();
        EXPECT_EQ(Shop().selectedSkin.Kafa, Shop().defaultSkin.Kafa) << s.id << "/" << s.type;
        EXPECT_EQ(WornTiles(), 0) << s.id << "/" << s.type;
        EXPECT_EQ(Items::lastSelectedSkinID(), s.id);
        EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), s.type);
    }
    Premium(2).Select();
    Shop().ChangeMySkin(3, 7);
    EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), 7);
    EXPECT_EQ(Items::lastSelectedSkinID(), 3);
    EXPECT_EQ(Shop().selectedSkin.Kafa, Shop().skins[1].Kafa);  // still skin 2
}

TEST_F(SkinShopTest, OpponentsWearTheDefaultOneTimeInFiveAndPremiumOrVeteranTwoInFive) {
    std::map<std::string, int> worn;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const Skin s = Shop().GetRandomSkin();
        bool premium = false, veteran = false;
        for (const Skin& p : Shop().skins) premium = premium || p.Kafa == s.Kafa;
        for (const Skin& v : Shop().skinsVeteran) veteran = veteran || v.Kafa == s.Kafa;
        ++worn[premium ? "premium" : veteran ? "veteran" : "default"];
    }
    EXPECT_NEAR(worn["default"] / static_cast<double>(draws), 0.2, 0.015);
    EXPECT_NEAR(worn["premium"] / static_cast<double>(draws), 0.4, 0.015);
    EXPECT_NEAR(worn["veteran"] / static_cast<double>(draws), 0.4, 0.015);
}

// Prices: one decimal a line; a bad line costs only its own skin.
TEST(SkinPrices, EachLineIsAPriceOrNothing) {
    using P = std::vector<std::optional<int>>;
    struct Case {
        const char* text;
        P prices;
    };
    const Case cases[] = {
        {"100\n200", {100, 200}},
        {"100\n200\n", {100, 200}},             // an editor's final line feed
        {"100\r\n200\r\n", {100, 200}},         // saved on Windows
        {" 42 \n\t7", {42, 7}},                 // white space around the digits
        {"100\nabc\n300", {100, std::nullopt, 300}},
        {"100\n-5\n300", {100, std::nullopt, 300}},  // a negative price would pay the player
        {"100\n\n300", {100, std::nullopt, 300}},    // an empty line in the middle
        {"99999999999", {std::nullopt}},             // beyond 32 bits
        {"12abc", {std::nullopt}},
        {"+15", {15}},
        {"", {std::nullopt}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSkinPrices(c.text), c.prices) << '"' << c.text << '"';
}

TEST_F(SkinShopTest, ABadOrMissingPriceMakesOnlyThatSkinUnbuyable) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("hs-prices-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(HORNSNAKE_ASSET_DIR) / "XPlimits.txt", dir / "XPlimits.txt",
                  fs::copy_options::overwrite_existing);
    std::ofstream(dir / "primativeCoins.txt") << "100\nten\n300\n-40\n500\n600\n700\n800\n900\n1000\n";
    Items::lastSelectedSkinID(3);  // the worn skin is still put back on
    Items::lastSelectedSkinTypeIndex(0);
    Restart(dir.string());
    fs::remove_all(dir);
    EXPECT_EQ(State(Premium(1)), "buy");
    EXPECT_EQ(State(Premium(2)), "unbuyable");
    EXPECT_EQ(State(Premium(4)), "unbuyable");
    EXPECT_EQ(State(Premium(5)), "buy");
    EXPECT_EQ(State(Premium(11)), "unbuyable");  // past the file's end
    EXPECT_EQ(State(Premium(15)), "buy");        // earned with videos, price or not
    EXPECT_EQ(State(Premium(3)), "cancel");
    Items::coinCountPlayerHas(5000);
    Premium(2).Buy();
    EXPECT_EQ(Items::coinCountPlayerHas(), 5000);
    EXPECT_FALSE(Items::IsInUnlockList(Items::unlockedPrimativeSkins(), 2));
    int warnings = 0;
    for (const std::string& line : logLines) warnings += line.rfind("skins: ", 0) == 0 ? 1 : 0;
    EXPECT_GE(warnings, 3);  // line 2, line 4, the missing lines
}

// The last level brings the last veteran skin; its tile shows it worn at once.
TEST_F(SkinShopTest, TheLastLevelBringsTheLastVeteranSkin) {
    ASSERT_EQ(XpManager::instance->HighestLevel(), 120);
    Items::currentXpLevel(119);
    Items::currentInterXp(XpManager::instance->Threshold(119) - 1);
    XpManager::instance->earnedXP = 5;
    XpManager::instance->CalculateXPlevel(false);
    ASSERT_EQ(Items::currentXpLevel(), 120);
    EXPECT_TRUE(Items::IsInUnlockList(Items::unlockedExperienceSkins(), 24));
    EXPECT_EQ(Items::lastSelectedSkinID(), 24);
    EXPECT_EQ(Items::lastSelectedSkinTypeIndex(), 1);
    EXPECT_EQ(State(Veteran(24)), "cancel");
    ExpectPreviewShows(Shop().skinsVeteran[23]);
}

TEST_F(SkinShopTest, ThePanelOpensFromTheMenuAndClosesByItsButton) {
    EXPECT_FALSE(Shop().skinSelect_Panel->ActiveSelf());
    OpenShop();
    EXPECT_TRUE(Shop().skinSelect_Panel->ActiveSelf());
    session->Tap(session->Arena().skinPanelCloseButton->Object());
    Step();
    EXPECT_FALSE(Shop().skinSelect_Panel->ActiveSelf());
}

}  // namespace
}  // namespace hs
