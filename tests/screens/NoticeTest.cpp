// The short notice over every screen, and the one the social button gives
// when no browser takes its address. A test that installs a browser opener
// puts the one before it back, so no other test sees it.

#include <string>
#include <vector>

#include "ads/MyAdsManager.h"
#include "platform/core/Browser.h"
#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/RectTransform.h"
#include "screens/GUiManager.h"
#include "screens/Notice.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

constexpr const char* kAddress = "https://example.org/hornsnake";

class NoticeTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        gui = GUiManager::instance;
        ASSERT_TRUE(gui->notice);
        notice = gui->notice;
        gui->socialPageAddress = kAddress;
        session->SkipLaunchOverlay();
        Step();
    }
    void TearDown() override {
        if (m_installed) Browser::SetOpener(std::move(m_oldOpener));
        ArenaFixture::TearDown();
    }
    // A browser that says `opens` to every address and keeps what it was asked.
    void InstallBrowser(bool opens) {
        Browser::Opener old = Browser::SetOpener([this, opens](const std::string& address) {
            asked.push_back(address);
            return opens;
        });
        if (!m_installed) m_oldOpener = std::move(old);
        m_installed = true;
    }
    void PressSocial() {
        session->Tap(session->Arena().socialButton->Object());
        Step();
    }
    float Alpha() const { return notice->group->alpha; }

    GUiManager* gui = nullptr;
    Notice* notice = nullptr;
    std::vector<std::string> asked;

private:
    Browser::Opener m_oldOpener;
    bool m_installed = false;
};

struct SocialCase {
    const char* name;
    bool browserOpens;
    int language;
    const char* notice;  // empty: no notice
};

class SocialButtonNotice : public NoticeTest, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(SocialButtonNotice, SaysSoWhenNoBrowserTakesTheAddress) {
    const SocialCase& c = GetParam();
    ASSERT_TRUE(MyAdsManager::_instance);
    MyAdsManager::_instance->languageType = c.language;
    InstallBrowser(c.browserOpens);
    ASSERT_FALSE(notice->Showing());
    PressSocial();
    ASSERT_EQ(asked, std::vector<std::string>{kAddress}) << "the press reaches the browser once";
    const bool expected = *c.notice != '\0';
    EXPECT_EQ(notice->Showing(), expected);
    if (expected) {
        EXPECT_EQ(gui->noticeTxt->text, c.notice);
        EXPECT_EQ(gui->noticeTxt, notice->label);
        EXPECT_TRUE(notice->panel->ActiveInHierarchy());
    }
    Step(180);  // three seconds of game time
    EXPECT_FALSE(notice->Showing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SocialButtonNotice,
    ::testing::Values(SocialCase{"no_browser_chinese", false, 0, "无法打开浏览器"},
                      SocialCase{"no_browser_english", false, 1, "could not open the browser"},
                      SocialCase{"no_browser_spanish", false, 7, "No se pudo abrir el navegador"},
                      SocialCase{"browser_opened", true, 0, ""},
                      SocialCase{"browser_opened_english", true, 1, ""}),
    [](const ::testing::TestParamInfo<SocialCase>& param) { return std::string(param.param.name); });

// Without any browser (as in headless runs) the address cannot be opened either.
TEST_F(NoticeTest, NoBrowserAtAllIsSaidToo) {
    InstallBrowser(false);
    Browser::SetOpener(nullptr);
    PressSocial();
    EXPECT_TRUE(notice->Showing());
}

// Two and a half seconds of game time, the last 0.3 of them fading; a new
// notice replaces the text and starts the time again.
TEST_F(NoticeTest, StaysTwoAndAHalfSecondsFadingOutAtTheEndAndANewOneStartsAgain) {
    notice->Show("first");
    EXPECT_TRUE(notice->Showing());
    EXPECT_EQ(notice->label->text, "first");
    Step(131);  // 2.18 s
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "not fading before the last 0.3 s";
    Step(9);  // 2.33 s
    const float fading = Alpha();
    EXPECT_LT(fading, 1.0f);
    EXPECT_GT(fading, 0.4f);
    Step(3);
    EXPECT_LT(Alpha(), fading);
    EXPECT_TRUE(notice->Showing());

    notice->Show("second");
    EXPECT_EQ(notice->label->text, "second");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Step(145);  // 2.42 s after the second, 4.8 s after the first
    EXPECT_TRUE(notice->Showing()) << "the second notice has its own time";
    Step(6);
    EXPECT_FALSE(notice->Showing());
    EXPECT_FALSE(notice->IsUpdating()) << "a hidden notice costs no frame";
}

// Over everything, even the launch overlay; and never in the way of a press.
TEST_F(NoticeTest, LiesOverEveryScreenAndLetsPressesThrough) {
    const Transform& root = notice->GetTransform();
    ASSERT_TRUE(root.Parent());
    EXPECT_EQ(root.GetSiblingIndex(), root.Parent()->ChildCount() - 1) << "the last of the screens";
    const SceneObject& launch = *gui->loadingPanel;
    EXPECT_LT(launch.transform.GetSiblingIndex(), root.GetSiblingIndex());
    // Laid right over the start button, a showing notice still lets its press through.
    RectTransform& pill = *notice->panel->GetComponent<RectTransform>();
    const SceneObject& start = session->Arena().startButton->Object();
    pill.SetPosition(start.GetComponent<RectTransform>()->Position());
    notice->Show("over the button");
    session->Tap(start);
    Step();
    EXPECT_EQ(gm->gameState, GameState::InGame) << "the start button took the press";
}

}  // namespace
}  // namespace hs
