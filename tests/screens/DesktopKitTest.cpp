// The desktop store kit over the real scene, installed as the store kit by
// the test as the window's run does: rewarded videos with their countdown
// and their three endings, interstitials spaced by the kit's interval and
// declined under strategy 0, the exit dialog and Escape, the game centre,
// the privacy page scrolling while the game waits, the notices, and the game
// standing still under every overlay.

#include <string>
#include <vector>

#include "ads/MyAdsManager.h"
#include "ads/RewardKind.h"
#include "match/PlayerControl.h"
#include "platform/core/ADManager.h"
#include "platform/core/Application.h"
#include "platform/core/Browser.h"
#include "platform/core/InputField.h"
#include "platform/core/Random.h"
#include "platform/core/RectTransform.h"
#include "platform/core/ScrollRect.h"
#include "platform/core/Time.h"
#include "progression/Items.h"
#include "screens/DesktopKit.h"
#include "screens/GUiManager.h"
#include "screens/Notice.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

// What the kit called back, in order.
class CallbackRecorder : public ADCallback {
public:
    // One entry per callback, its name and the kind it was given, such as "show 3", so a single
    // comparison checks which callbacks came, how often, in what order and for which request.
    std::vector<std::string> calls;
    void onVideoComplete(int kind) override { calls.push_back("complete " + std::to_string(kind)); }
    void onVideoFailed(int kind) override { calls.push_back("failed " + std::to_string(kind)); }
    void onVideoClose(int kind) override { calls.push_back("close " + std::to_string(kind)); }
    void onVideoShow(int kind) override { calls.push_back("show " + std::to_string(kind)); }
};

using Calls = std::vector<std::string>;

// Gives each test the arena's own desktop kit, already installed, with the launch overlay skipped
// and one frame run. Tests drive it in two ways: through Tap, as a player would, or by calling the
// kit's methods directly.
class DesktopKitTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        kit = session->Arena().desktopKit;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use kit
        // without checking it again.
        ASSERT_TRUE(kit);
        // The menu's buttons reach their adverts through this pointer, so with the kit installed
        // here a tap on the free-coin button becomes a video request to it.
        ADManager::_instance = kit;
        session->SkipLaunchOverlay();
        Step();
    }
    void TearDown() override {
        // The test's opener captures this fixture, so it must be replaced before the fixture is
        // gone. The flag leaves the opener untouched in tests that never installed one.
        if (m_browserSet) Browser::SetOpener(std::move(m_oldOpener));
        ArenaFixture::TearDown();
    }
    // Costs one frame, because the press is handled in the step that follows it. Frame counts in
    // the tests include it: a Tap and Step(29) make 30 frames, half a second. A null button fails
    // the test but returns only from this helper.
    void Tap(const Button* button) {
        ASSERT_TRUE(button);
        session->Tap(button->Object());
        Step();
    }
    static bool Shown(const SceneObject* o) { return o && o->ActiveInHierarchy(); }
    // Replaces the browser with one that records the address and reports the given result. It may
    // be called several times in a test to switch between success and failure.
    void InstallBrowser(bool opens) {
        Browser::Opener old = Browser::SetOpener([this, opens](const std::string& address) {
            opened.push_back(address);
            return opens;
        });
        // Only the first call sees the real previous opener. A later call gets back this fixture's
        // own lambda, and keeping that would make TearDown restore a function pointing into a dead
        // fixture.
        if (!m_browserSet) m_oldOpener = std::move(old);
        m_browserSet = true;
    }

    DesktopKit* kit = nullptr;
    CallbackRecorder recorder;
    // Addresses passed to the test's opener, including those it then reported as not opened.
    std::vector<std::string> opened;

private:
    Browser::Opener m_oldOpener;
    bool m_browserSet = false;
};

// Follows a two-second video at 60 frames a second. The count shown is the time left rounded up:
// after 30 frames 1.5 s remain and it reads 2, after 90 frames 0.5 s remain and it reads 1.
TEST_F(DesktopKitTest, AVideoCountsDownItsSecondsThenItsClaimGrantsTheReward) {
    kit->videoSeconds = 2.0f;
    // The reward is checked as a difference from this balance, so the test does not depend on what
    // a fresh profile holds.
    const int coins = Items::coinCountPlayerHas();
    Tap(session->Arena().freeCoinButton);  // the menu's free-coin video
    ASSERT_TRUE(Shown(kit->videoPanel));
    EXPECT_TRUE(kit->CoversGame());
    EXPECT_EQ(kit->videosRequested, 1);
    Step(29);  // half a second in
    EXPECT_EQ(kit->videoCountTxt->text, "2");
    EXPECT_TRUE(Shown(kit->videoCountdown));
    EXPECT_FALSE(Shown(&kit->claimButton->Object())) << "nothing to claim before the end";
    Step(60);
    EXPECT_EQ(kit->videoCountTxt->text, "1");
    EXPECT_GT(kit->VideoSecondsLeft(), 0.0f);
    // Brings the total to 121 frames, one past the two seconds, so small rounding in the summed
    // frame times cannot leave the video unfinished.
    Step(31);  // two seconds in
    // An exact zero is expected although slightly more than two seconds have run: the time left
    // stops at zero and does not go negative.
    EXPECT_EQ(kit->VideoSecondsLeft(), 0.0f);
    EXPECT_TRUE(Shown(&kit->claimButton->Object()));
    EXPECT_FALSE(Shown(kit->videoCountdown));
    EXPECT_FALSE(Shown(&kit->videoCloseButton->Object()));
    EXPECT_EQ(Items::coinCountPlayerHas(), coins) << "granted only when claimed";
    Tap(kit->claimButton);
    EXPECT_FALSE(Shown(kit->videoPanel));
    EXPECT_FALSE(kit->CoversGame());
    EXPECT_EQ(kit->videosCompleted, 1);
    EXPECT_EQ(Items::coinCountPlayerHas(), coins + kFreeCoinsReward);
}

// Runs the same request, kind 3, to each ending. A video that opens reports show and then either
// complete or close, while one that does not fill reports failed alone, with no show before it.
TEST_F(DesktopKitTest, EachEndingOfAVideoCallsBackOnce) {
    struct Case {
        const char* name;
        DesktopKit::Fill fill;
        int framesBeforeClose;  // -1: wait for the end and claim
        Calls calls;
    };
    const Case cases[] = {
        {"watched", DesktopKit::Fill::Always, -1, {"show 3", "complete 3"}},
        {"closed early", DesktopKit::Fill::Always, 60, {"show 3", "close 3"}},
        {"closed at once", DesktopKit::Fill::Always, 0, {"show 3", "close 3"}},
        {"no fill", DesktopKit::Fill::Never, 0, {"failed 3"}},
    };
    for (const Case& c : cases) {
        // The recorder must live until the video has ended, since complete and close arrive frames
        // after showVideo has returned. Each round therefore ends its video before this goes out
        // of scope.
        CallbackRecorder r;
        kit->videoFill = c.fill;
        kit->videoSeconds = 2.0f;
        kit->showVideo(3, r);
        EXPECT_EQ(Shown(kit->videoPanel), c.fill != DesktopKit::Fill::Never) << c.name;
        if (c.framesBeforeClose < 0) {
            // No Tap came before this, so all 121 frames are stepped here to pass the two seconds.
            Step(121);
            Tap(kit->claimButton);
        } else {
            Step(c.framesBeforeClose);
            // The unfilled case has no panel and so nothing to close. It falls through to the
            // checks below.
            if (Shown(kit->videoPanel)) Tap(kit->videoCloseButton);
        }
        // Another two seconds, as long as the whole video, so a countdown still running after an
        // early close would show up as an extra callback.
        Step(120);  // nothing comes later
        EXPECT_EQ(r.calls, c.calls) << c.name;
        EXPECT_FALSE(kit->CoversGame()) << c.name;
        // A press on the hidden claim button grants nothing more.
        kit->ClaimVideo();
        EXPECT_EQ(r.calls, c.calls) << c.name;
    }
    // The kit is shared by the four rounds, so its counters add up: one watched, two closed early,
    // one unfilled.
    EXPECT_EQ(kit->videosCompleted, 1);
    EXPECT_EQ(kit->videosClosed, 2);
    EXPECT_EQ(kit->videosFailed, 1);
}

// Without a video the game says so through the kit's notice.
TEST_F(DesktopKitTest, NoVideoFailsWithoutAnOverlayAndTheNoticeSaysSo) {
    kit->videoFill = DesktopKit::Fill::Never;
    Tap(session->Arena().freeCoinButton);
    EXPECT_FALSE(kit->CoversGame());
    EXPECT_EQ(kit->videosFailed, 1);
    // Exactly one notice for one failed request. Its text is compared with what the notice on
    // screen shows, so the wording itself can change freely.
    ASSERT_EQ(kit->toasts.size(), 1u);
    EXPECT_TRUE(GUiManager::instance->notice->Showing());
    EXPECT_EQ(GUiManager::instance->noticeTxt->text, kit->toasts[0]);
}

// About half the videos fill, by the kit's own draws: the game's random
// stream is not touched, so the arena plays as without the kit.
TEST_F(DesktopKitTest, ARandomFillIsHalfTheTimeAndLeavesTheGamesRandomAlone) {
    kit->videoFill = DesktopKit::Fill::Random;
    // The same seed is set again at the end. If the kit had drawn even once from the game's stream
    // during the 200 requests, the value read after them would not be the first one of the seed.
    Random::InitState(11);
    int fills = 0;
    for (int i = 0; i < 200; ++i) {
        CallbackRecorder r;
        kit->showVideo(1, r);
        if (kit->CoversGame()) {
            ++fills;
            // An open video would make the next request fail as a second overlay, and the count
            // would stop at one.
            kit->CloseVideo();
        }
    }
    // With even odds 100 of 200 are expected and the standard deviation is about 7, so limits of
    // 70 and 130 lie more than four deviations away.
    EXPECT_GT(fills, 70);
    EXPECT_LT(fills, 130);
    // A range of about a billion values makes an equal draw by chance practically impossible.
    const int next = Random::Range(0, 1 << 30);
    Random::InitState(11);
    EXPECT_EQ(Random::Range(0, 1 << 30), next);
}

// While the video is up, a second video is refused with failed, and the interstitial, exit dialog,
// privacy page and game centre do not open. The first video and its recorder are not disturbed.
TEST_F(DesktopKitTest, OneOverlayAtATimeAndARequestMeanwhileFails) {
    kit->showVideo(1, recorder);
    ASSERT_TRUE(kit->CoversGame());
    CallbackRecorder second;
    kit->showVideo(2, second);
    // Checked without a step in between: the refusal comes during the showVideo call itself.
    EXPECT_EQ(second.calls, Calls{"failed 2"});
    kit->showInsert();
    kit->exitGame();
    kit->yizc();
    int visits = 0;
    kit->enterQuenGameCenter([&visits] { ++visits; });
    for (const SceneObject* o : {kit->insertPanel, kit->exitPanel, kit->privacyPanel, kit->centrePanel})
        EXPECT_FALSE(Shown(o)) << o->name;
    EXPECT_EQ(kit->interstitialsShown, 0);
    EXPECT_TRUE(Shown(kit->videoPanel));
    // The refused request reached its own recorder, not the one belonging to the video still
    // showing.
    EXPECT_EQ(recorder.calls, Calls{"show 1"});
}

// Under every overlay the game's clock stands still and the snakes with it;
// the kit's own countdown goes on.
TEST_F(DesktopKitTest, TheMatchStandsStillUnderAnOverlay) {
    StartMatch();
    Step(60);
    ASSERT_EQ(gm->gameState, GameState::InGame);
    // Returns a copy of the position at the moment of the call, so values taken before and after
    // the wait can be compared.
    const auto head = [this] { return gm->myPlayer->head->_position; };
    const auto opponent = [this] { return gm->allPlayers.back()->head->_position; };
    struct Cover {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    // Each overlay is paired with the call that closes it without a reward or a quit, so the same
    // match can carry on through all five rounds.
    const Cover covers[] = {
        {"video", [this] { kit->showVideo(1, recorder); }, [this] { kit->CloseVideo(); }},
        {"interstitial", [this] { kit->showInsert(); }, [this] { kit->CloseInsert(); }},
        {"exit", [this] { kit->exitGame(); }, [this] { kit->AnswerExit(false); }},
        {"privacy", [this] { kit->yizc(); }, [this] { kit->ClosePrivacy(); }},
        {"game centre", [this] { kit->enterQuenGameCenter(nullptr); }, [this] { kit->CloseGameCentre(); }},
    };
    for (const Cover& c : covers) {
        c.open();
        // The clock and positions are read one frame after opening, so the frame in which the
        // overlay appears is not part of the measurement.
        Step();
        ASSERT_TRUE(kit->CoversGame()) << c.name;
        const double time = Time::time;
        const Vector3 mine = head();
        const Vector3 theirs = opponent();
        // A second and a half in which nothing may change. The comparisons below are exact,
        // because a clock that stands still adds nothing at all.
        Step(90);
        EXPECT_EQ(Time::time, time) << c.name;
        EXPECT_EQ(head().x, mine.x) << c.name;
        EXPECT_EQ(head().y, mine.y) << c.name;
        EXPECT_EQ(opponent().x, theirs.x) << c.name;
        EXPECT_EQ(opponent().y, theirs.y) << c.name;
        c.close();
        Step(10);
        EXPECT_GT(Time::time, time) << c.name << ": the game goes on once it is closed";
        // A change in either coordinate is enough, since a snake heading straight along one axis
        // keeps the other.
        EXPECT_FALSE(head().x == mine.x && head().y == mine.y) << c.name << ": and the snakes move again";
    }
    EXPECT_EQ(gm->gameState, GameState::InGame);
}

// The overlay's backdrop takes the presses meant for the game under it.
TEST_F(DesktopKitTest, PressesStayOnTheOverlay) {
    kit->showInsert();
    ASSERT_TRUE(kit->CoversGame());
    Tap(session->Arena().startButton);
    EXPECT_EQ(gm->gameState, GameState::MainMenu);
    Tap(kit->insertCloseButton);
    // The same tap as before now starts the match, which shows that the overlay had stopped it and
    // not a dead button.
    Tap(session->Arena().startButton);
    EXPECT_EQ(gm->gameState, GameState::InGame);
}

// Covers the two reasons to decline separately: first the spacing with the default strategy, then
// strategy 0 with the interval set to zero.
TEST_F(DesktopKitTest, InterstitialsAreSpacedByTheIntervalAndDeclinedUnderStrategyZero) {
    kit->interstitialInterval = 60.0f;
    kit->showInsert();
    ASSERT_TRUE(Shown(kit->insertPanel));
    Tap(kit->insertCloseButton);
    EXPECT_FALSE(kit->CoversGame());
    Step(58 * 60);
    kit->showInsert();
    EXPECT_FALSE(Shown(kit->insertPanel)) << "59 s after the last one";
    // The declined request must not restart the wait. If it did, the request two seconds later
    // would be declined as well.
    Step(2 * 60);
    kit->showInsert();
    EXPECT_TRUE(Shown(kit->insertPanel)) << "61 s after the last one";
    kit->CloseInsert();
    // Requests count whether or not they are shown: three were made and the middle one was
    // declined.
    EXPECT_EQ(kit->interstitialsRequested, 3);
    EXPECT_EQ(kit->interstitialsShown, 2);

    // With no interval left to wait for, a refusal below can come only from the strategy.
    kit->interstitialInterval = 0.0f;
    kit->strategy = 0;
    EXPECT_EQ(kit->getGGType(), 0);
    EXPECT_EQ(kit->ggtype, 0);
    Step(120);
    kit->showInsert();
    EXPECT_FALSE(kit->CoversGame()) << "strategy 0 shows none";
    kit->strategy = 4;
    kit->getGGType();
    kit->showInsert();
    EXPECT_TRUE(kit->CoversGame());
    EXPECT_EQ(kit->interstitialsShown, 3);
}

// The kit's delayed actions run on its own time, also while it covers the game.
TEST_F(DesktopKitTest, DelayedActionsRunOnTheKitsTimeUnderAnOverlay) {
    kit->showInsert();
    int runs = 0;
    kit->setTimeOut([&runs] { ++runs; }, 1.0f);
    // One frame short of the second and then one frame past it, so the check does not hang on how
    // 60 frame times add up.
    Step(59);
    EXPECT_EQ(runs, 0);
    Step(2);
    EXPECT_EQ(runs, 1);
}

// A cancel first, then a yes: the quit is asked for only by the yes.
TEST_F(DesktopKitTest, TheExitDialogQuitsOnlyOnYes) {
    struct Case {
        const char* name;
        bool yes;
    };
    int requests = 0;
    // The yes has to come last, because each round first expects that no quit has been asked for
    // yet.
    for (const Case& c : {Case{"cancel", false}, Case{"quit", true}}) {
        kit->exitGame();
        Step();
        ++requests;
        ASSERT_TRUE(Shown(kit->exitPanel)) << c.name;
        EXPECT_TRUE(kit->CoversGame());
        EXPECT_FALSE(Application::QuitRequested());
        Tap(c.yes ? kit->exitYesButton : kit->exitNoButton);
        EXPECT_FALSE(Shown(kit->exitPanel)) << c.name;
        EXPECT_EQ(Application::QuitRequested(), c.yes) << c.name;
        // Counts the times the dialog was asked for, not the answers, so the cancelled round adds
        // one too.
        EXPECT_EQ(kit->exitRequests, requests);
    }
}

// Escape works as a switch for the exit dialog, and closing it this way counts as a no. Another
// overlay or a focused text field keeps the key from opening it.
TEST_F(DesktopKitTest, EscapeOpensTheExitDialogAndEscapeAgainKeepsPlaying) {
    PressKey(Key::Escape);
    EXPECT_TRUE(Shown(kit->exitPanel));
    PressKey(Key::Escape);
    EXPECT_FALSE(Shown(kit->exitPanel));
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_FALSE(kit->CoversGame());

    // Not over another overlay of the kit, nor while the player types a name.
    kit->yizc();
    PressKey(Key::Escape);
    EXPECT_FALSE(Shown(kit->exitPanel));
    kit->ClosePrivacy();
    Step();
    session->Arena().nameField->Focus();
    ASSERT_TRUE(InputField::Focused());
    // One press does one thing: this one takes the focus from the name field, and the next one
    // opens the dialog.
    PressKey(Key::Escape);
    EXPECT_FALSE(Shown(kit->exitPanel));
    EXPECT_FALSE(InputField::Focused()) << "the name field took its Escape";
    PressKey(Key::Escape);
    EXPECT_TRUE(Shown(kit->exitPanel));
}

// A visit uses up the callback together with the overlay, and closing drops it unused. Neither a
// tap where the button was nor a direct call afterwards can run it.
TEST_F(DesktopKitTest, TheGameCentresVisitCallsBackOnceAndItsCloseNever) {
    int visits = 0;
    kit->enterQuenGameCenter([&visits] { ++visits; });
    Step();
    ASSERT_TRUE(Shown(kit->centrePanel));
    EXPECT_TRUE(kit->CoversGame());
    Tap(kit->centreVisitButton);
    Tap(kit->centreVisitButton);  // gone with its overlay
    // Calls the method directly, so it is the kit's own state that is tested and not just the
    // hidden button.
    kit->VisitGameCentre();
    EXPECT_EQ(visits, 1);
    EXPECT_FALSE(Shown(kit->centrePanel));

    kit->enterQuenGameCenter([&visits] { ++visits; });
    Step();
    Tap(kit->centreCloseButton);
    // The second callback was dropped by the close, so visits stays at 1 from the first round.
    kit->VisitGameCentre();
    EXPECT_EQ(visits, 1);
    EXPECT_FALSE(kit->CoversGame());
}

// The privacy page scrolls under a drag and keeps sliding after it, on real
// time while the game stands still; it opens at its top again.
TEST_F(DesktopKitTest, ThePrivacyPageScrollsWhileTheGameWaits) {
    kit->yizc();
    Step();
    ASSERT_TRUE(kit->CoversGame());
    EXPECT_EQ(kit->pagesOpened, 1);
    // A reference to the live text, while the position below is a copy of where it stood on
    // opening. Later offsets are measured against that copy.
    RectTransform& text = *kit->privacyScroll->content;
    const Vector2 top = text.Position();
    const Vector2 at = kit->privacyScroll->Object().GetComponent<RectTransform>()->WorldRect().Center();
    Engine& engine = session->GetEngine();
    engine.QueuePointer({PointerPhase::Down, 1, at});
    Step();
    // Six moves of 40 units, one a frame, take the pointer 240 units up. Spreading them over
    // frames gives the drag a speed to slide on with after release.
    for (int i = 1; i <= 6; ++i) {
        engine.QueuePointer({PointerPhase::Move, 1, at + Vector2{0.0f, 40.0f * static_cast<float>(i)}});
        Step();
    }
    engine.QueuePointer({PointerPhase::Up, 1, at + Vector2{0.0f, 240.0f}});
    Step();
    const float dragged = text.Position().y - top.y;
    // Asks for 200 of the 240 units, which leaves room for a little of the drag being lost at its
    // start.
    EXPECT_GT(dragged, 200.0f) << "the text follows the pointer up";
    Step(30);
    EXPECT_GT(text.Position().y - top.y, dragged + 20.0f) << "and slides on after it";
    Tap(kit->privacyCloseButton);
    EXPECT_FALSE(kit->CoversGame());
    kit->yizc();
    Step();
    // The text was left scrolled when the page closed, so being back at its first position shows
    // that opening resets it.
    EXPECT_FLOAT_EQ(text.Position().y, top.y);
    EXPECT_FLOAT_EQ(text.Position().x, top.x);
}

// Runs the same request with a browser that opens and one that does not. The player is told only
// of the failure.
TEST_F(DesktopKitTest, MoreGamesOpensItsPageOrSaysNoBrowserOpened) {
    kit->moreGamesPage = "https://example.org/more";
    InstallBrowser(true);
    kit->more();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/more"});
    EXPECT_TRUE(kit->toasts.empty());
    InstallBrowser(false);
    kit->more();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(kit->toasts, std::vector<std::string>{"无法打开浏览器"});
    // Both attempts count, the failed one included.
    EXPECT_EQ(kit->pagesOpened, 2);
}

// A notice over the kit's advert fades on real time though the game waits.
TEST_F(DesktopKitTest, ANoticeShowsOverAnAdvertAndFades) {
    kit->showVideo(1, recorder);
    kit->androidToast("稍后再试");
    Notice& notice = *GUiManager::instance->notice;
    ASSERT_TRUE(notice.Showing());
    const Transform& canvas = *notice.GetTransform().Parent();
    // Siblings are drawn in order, later ones on top, so the notice needs a higher index than the
    // panels. Being the last child puts it above everything else in its parent.
    EXPECT_LT(kit->videoPanel->transform.GetSiblingIndex(), notice.GetTransform().GetSiblingIndex());
    EXPECT_LT(kit->privacyPanel->transform.GetSiblingIndex(), notice.GetTransform().GetSiblingIndex());
    EXPECT_EQ(notice.GetTransform().GetSiblingIndex(), canvas.ChildCount() - 1);
    // More than two and a half seconds of frames while the game clock stands still. A notice timed
    // by that clock would still be showing.
    Step(160);
    EXPECT_TRUE(kit->CoversGame());
    EXPECT_FALSE(notice.Showing());
}

// The window's run sets the kit up and installs it before the scene starts;
// every other session keeps the scripted kit of the ad manager.
TEST(DesktopKitInstall, OnlyASessionThatAsksForItHasTheDesktopKit) {
    // This test has no fixture, so it silences the log itself and puts the old sink back at the
    // end.
    Log::Sink old = Log::SetSink([](std::string_view) {});
    {
        // Each session has its own block, so the first is destroyed before the second installs its
        // kit.
        GameSession plain;
        EXPECT_EQ(ADManager::_instance, &plain.Kit());
    }
    {
        SessionOptions o;
        int setUps = 0;
        // Runs while the session is being built, so the captured counter and the settings can be
        // checked as soon as the constructor returns.
        o.desktopKit = [&setUps](DesktopKit& kit) {
            ++setUps;
            kit.strategy = 0;
            kit.videoSeconds = 7.0f;
        };
        GameSession window(o);
        ASSERT_EQ(ADManager::_instance, window.Arena().desktopKit);
        EXPECT_EQ(setUps, 1);
        // Read through the installed pointer, so it shows that the strategy set in the hook is
        // what the game itself gets.
        EXPECT_EQ(ADManager::_instance->getGGType(), 0);
        EXPECT_EQ(window.Arena().desktopKit->videoSeconds, 7.0f);
        EXPECT_FALSE(ADManager::_instance->CoversGame());
    }
    EXPECT_EQ(ADManager::_instance, nullptr) << "the kit leaves with its scene";
    Log::SetSink(std::move(old));
}

}  // namespace
}  // namespace hs
