// Every word a player can read on the screens must be reachable from a field
// of the component that owns it, or a change of language could never re-text
// it. The walk covers every screen under the screen canvas, shown or hidden,
// at the moments their texts are filled in: the menu after launch, the
// notice, the HUD in a match, the revival, the statistics with the offer and
// the flying label.

#include <set>
#include <string>
#include <vector>

#include "ads/AdvertisementManager.h"
#include "ads/RewardKind.h"
#include "match/LeaderboardManager.h"
#include "match/nameScript.h"
#include "platform/core/InputField.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "screens/DesktopKit.h"
#include "screens/GUiManager.h"
#include "screens/GUiTexts.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class SceneTextsTest : public ArenaFixture {
protected:
    // The texts a re-text can reach: the screens component's fields, the top
    // five of the leaderboard and the name field of the name component.
    std::set<const UIText*> Reachable() const {
        std::set<const UIText*> set;
        for (const UIText* t : GUiTexts(*GUiManager::instance)) set.insert(t);
        for (const UIText* t : session->Arena().desktopKit->Texts()) set.insert(t);
        set.insert(gm->leaderboard->leaderList);
        set.insert(AdvertisementManager::instance->iconText);  // the house advert's caption
        if (const InputField* field = gm->names->nameText) {
            set.insert(field->textComponent);
            set.insert(field->placeholder);
        }
        // Each shop tile's own texts.
        for (const auto* list : {&SkinManager::instance->premiumSkinItems, &SkinManager::instance->veteranSkinItems})
            for (const SkinGridItem* tile : *list)
                for (const UIText* t : {tile->coinTxt, tile->levelTxt, tile->youtube_Times, tile->facebook_Times,
                                        tile->twitter_Times, tile->cancelTxt, tile->useTxt, tile->freeTxt,
                                        tile->freeTxt_1, tile->freeTxt_2, tile->unbuyableTxt})
                    set.insert(t);
        return set;
    }

    static std::string PathOf(const Transform& t) {
        return t.Parent() ? PathOf(*t.Parent()) + "/" + t.Object().name : t.Object().name;
    }

    static void Collect(const Transform& t, std::vector<const UIText*>& out) {
        if (const UIText* text = t.Object().GetComponent<UIText>()) out.push_back(text);
        for (int i = 0; i < t.ChildCount(); ++i) Collect(*t.GetChild(i), out);
    }

    // Every non-empty text under the screen canvas is reachable; returns how many were seen.
    int ExpectAllReachable(const char* moment) {
        const Transform* canvas = GUiManager::instance->mainMenuPanel->transform.Parent();
        std::vector<const UIText*> texts;
        Collect(*canvas, texts);
        const std::set<const UIText*> reachable = Reachable();
        int seen = 0;
        for (const UIText* t : texts) {
            if (t->text.empty()) continue;
            ++seen;
            EXPECT_TRUE(reachable.count(t)) << moment << ": \"" << t->text << "\" at " << PathOf(t->GetTransform())
                                            << " has no field";
        }
        return seen;
    }
};

TEST_F(SceneTextsTest, EveryTextOnTheScreensIsReachableFromAField) {
    GUiManager& gui = *GUiManager::instance;
    Step();
    // The menu, the launch overlay and every hidden pop-up with its fixed captions.
    EXPECT_GT(ExpectAllReachable("after launch"), 40);
    gui.OpenFace();  // no browser in a test: the notice says so
    ASSERT_FALSE(gui.noticeTxt->text.empty());
    ExpectAllReachable("with the notice");
    AdvertisementManager::instance->ShowIcon(std::make_shared<Image>(8, 8), "Rocket Mole");
    ASSERT_EQ(AdvertisementManager::instance->iconText->text, "Play Rocket Mole");
    ExpectAllReachable("with the house advert's icon");
    session->Arena().nameField->SetText("阿强");
    StartMatch();
    Step(300);
    ASSERT_FALSE(gm->leaderboard->leaderList->text.empty());
    ExpectAllReachable("in a match");
    PressKey(Key::Q);
    Step(90);
    ExpectAllReachable("at the revival offer");
    session->Tap(session->Arena().declineButton->Object());
    Step(61);
    ASSERT_TRUE(gui.doubleXpPopup->ActiveSelf());
    ExpectAllReachable("at the statistics");
    session->Tap(session->Arena().doubleNoButton->Object());
    Step(30);
    ASSERT_FALSE(gui.earnedXpAnimText->text.empty());
    ExpectAllReachable("while the experience flies");
    // The coin pop-up shows what a free-coin video pays.
    EXPECT_EQ(gui.earnedCoinAmountTxt->text, "+" + std::to_string(kFreeCoinsReward));
}

}  // namespace
}  // namespace hs
