/*
 * Checks that values living as long as the process do not leak from one session into the next. Two
 * lists describe these values: references that a running scene sets by itself, and plain values
 * that a test changes by hand, each with a way to tell whether it reads as at launch. The tests
 * compare the owners in the lists with those registered in ProcessState, then spoil the values and
 * reset them, tear a scene down, and start a session over spoiled values. A new process-wide value
 * needs its entry here, and a new owner must also be registered under the same name.
 */
#include "platform/core/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdvertisementManager.h"
#include "ads/AnalyticLogManager.h"
#include "ads/adController.h"
#include "ads/MyAdsManager.h"
#include "app/GameSession.h"
#include "match/CollisionSystem.h"
#include "match/FireJoystick.h"
#include "match/GameManager.h"
#include "match/LeaderboardManager.h"
#include "match/MoveJoystick.h"
#include "match/ParticleManager.h"
#include "match/Player.h"
#include "match/nameScript.h"
#include "match/poolManager.h"
#include "platform/core/Camera.h"
#include "platform/core/RecordingAudio.h"
#include "platform/core/DevOverlay.h"
#include "platform/core/Input.h"
#include "platform/core/InputField.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "progression/Items.h"
#include "platform/core/ADManager.h"
#include "platform/core/Application.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"
#include "screens/SoundManager.h"

namespace hs {
namespace {

// A process-wide value: how a session or a test leaves it changed, and
// whether it reads as at launch.
struct Value {
    // Must be spelled as the class registers itself, since it is compared with
    // ProcessState::Owners().
    const char* owner;  // the class whose reset puts it back
    const char* name;
    // Has to leave fresh() false, or the test of the reset stops right after calling it.
    std::function<void()> change;
    // Called before and after the reset, so it must not leave a change of its own behind.
    std::function<bool()> fresh;
};

// The single-instance references, set while a scene with the arena lives.
std::vector<Value> Instances() {
    // The change is empty throughout, because building the scene of a GameSession already sets
    // these references. The tests assert that they are set before they look for null.
    return {
        {"CollisionSystem", "instance", [] {}, [] { return CollisionSystem::instance == nullptr; }},
        {"poolManager", "instance", [] {}, [] { return poolManager::instance == nullptr; }},
        {"nameScript", "instance", [] {}, [] { return nameScript::instance == nullptr; }},
        {"ParticleManager", "instance", [] {}, [] { return ParticleManager::instance == nullptr; }},
        {"LeaderboardManager", "instance", [] {}, [] { return LeaderboardManager::instance == nullptr; }},
        {"GameManager", "instance", [] {}, [] { return GameManager::instance == nullptr; }},
        {"SkinManager", "instance", [] {}, [] { return SkinManager::instance == nullptr; }},
        {"XpManager", "instance", [] {}, [] { return XpManager::instance == nullptr; }},
        {"GUiManager", "instance", [] {}, [] { return GUiManager::instance == nullptr; }},
        {"MyAdsManager", "_instance", [] {}, [] { return MyAdsManager::_instance == nullptr; }},
        {"AnalyticLogManager", "instance", [] {}, [] { return AnalyticLogManager::instance == nullptr; }},
        {"GameServicesController", "instance", [] {}, [] { return GameServicesController::instance == nullptr; }},
        {"adController", "current", [] {}, [] { return adController::current == nullptr; }},
        {"Camera", "main", [] {}, [] { return Camera::main == nullptr; }},
        {"SkinGridItem", "instance", [] {}, [] { return SkinGridItem::instance == nullptr; }},
        {"SoundManager", "instance", [] {}, [] { return SoundManager::instance == nullptr; }},
        {"AdvertisementManager", "instance", [] {}, [] { return AdvertisementManager::instance == nullptr; }},
    };
}

// Every other value, changed by hand.
std::vector<Value> PlainValues() {
    // Each change picks a value unlike the one at launch, such as 77 where IDs starts at 1. Not
    // all start at zero: enemyCount goes back to 20 and targetFrameRate to 60.
    return {
        {"Items", "IDs", [] { Items::IDs = 77; }, [] { return Items::IDs == 1; }},
        {"MoveJoystick", "direction", [] { MoveJoystick::direction = {0.6f, 0.8f}; },
         [] { return MoveJoystick::direction.x == 0.0f && MoveJoystick::direction.y == 0.0f; }},
        {"MoveJoystick", "angle", [] { MoveJoystick::angle = 33.0f; }, [] { return MoveJoystick::angle == 0.0f; }},
        {"FireJoystick", "direction", [] { FireJoystick::direction = {1.0f, 0.0f}; },
         [] { return FireJoystick::direction.x == 0.0f && FireJoystick::direction.y == 0.0f; }},
        {"FireJoystick", "angle", [] { FireJoystick::angle = 90.0f; }, [] { return FireJoystick::angle == 0.0f; }},
        {"FireJoystick", "isDown", [] { FireJoystick::isDown = true; }, [] { return !FireJoystick::isDown; }},
        {"Application", "quit and focus listeners", [] {
             Application::Quit();
             // The ticket is thrown away, so nothing but the reset can take this listener off
             // again.
             Application::AddFocusListener([](bool) {});
         },
         [] {
             // A listener left over would hear the next session's window.
             int heard = 0;
             const int ticket = Application::AddFocusListener([&heard](bool) { ++heard; });
             Application::FocusChanged(true);
             // The listener refers to the local heard, so it has to be removed before this
             // function returns.
             Application::RemoveFocusListener(ticket);
             return !Application::QuitRequested() && heard == 1;
         }},
        {"ADManager", "_instance", [] {
             // Static, because the pointer set in the next line outlives this function.
             static ScriptedKit kit;
             ADManager::_instance = &kit;
         },
         [] { return ADManager::_instance == nullptr; }},
        {"AudioDevice", "current", [] {
             // Static for the same reason as the kit above: the device pointer is still read after
             // this function has returned.
             static RecordingAudio recorder;
             AudioDevice::current = &recorder;
         },
         [] { return AudioDevice::current == nullptr; }},
        {"SkinGridItem", "isCanPlayButSou", [] { SkinGridItem::isCanPlayButSou = true; },
         [] { return !SkinGridItem::isCanPlayButSou; }},
        {"Player", "isCanPlayEatSou", [] { Player::isCanPlayEatSou = true; }, [] { return !Player::isCanPlayEatSou; }},
        {"GameManager", "enemyCount", [] { GameManager::enemyCount = 1000; }, [] { return GameManager::enemyCount == 20; }},
        {"Input", "keys and text", [] {
             // The key is left pressed and the text unread; the check asks for the held state, the
             // press of this frame and the text separately.
             Input::PressKey(Key::Q);
             Input::TypeText("abc");
         },
         [] { return !Input::GetKey(Key::Q) && !Input::GetKeyDown(Key::Q) && Input::TypedText().empty(); }},
        {"DevOverlay", "enabled and lines", [] {
             DevOverlay::enabled = true;
             DevOverlay::DrawLine({}, {1, 1, 0}, Color::White());
         },
         [] { return !DevOverlay::enabled && DevOverlay::Lines().empty(); }},
        {"Time", "clock", [] {
             Time::deltaTime = 0.5f;
             Time::time = 9.0;
             Time::frameCount = 99;
             Time::targetFrameRate = 30;
             Time::unscaledDeltaTime = 0.5f;
             Time::unscaledTime = 12.0;
             Time::paused = true;
         },
         [] {
             // All seven fields are compared, so one forgotten in the reset is enough to fail.
             return Time::deltaTime == 0.0f && Time::time == 0.0 && Time::frameCount == 0 &&
                    Time::targetFrameRate == 60 && Time::unscaledDeltaTime == 0.0f && Time::unscaledTime == 0.0 &&
                    !Time::paused;
         }},
        {"LocalClock", "fixed time", [] { LocalClock::Set({2031, 7, 8, 9, 10, 11}); },
         [] { return LocalClock::IsFixed() && LocalClock::Now() == LocalClock::kDefault; }},
        {"Screen", "size", [] {
             Screen::width = 1080;
             Screen::height = 1920;
         },
         [] { return Screen::width == 540 && Screen::height == 960; }},
    };
}

// Silences the log during each test and puts the sink and the screen size back afterwards.
class ProcessStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldSink = Log::SetSink([](std::string_view) {});
        // The tests change the size directly and through a backend, and it would otherwise stay
        // changed for the tests that run later in the same process.
        m_oldWidth = Screen::width;
        m_oldHeight = Screen::height;
    }
    void TearDown() override {
        Log::SetSink(std::move(m_oldSink));
        Screen::width = m_oldWidth;
        Screen::height = m_oldHeight;
    }
    Log::Sink m_oldSink;
    int m_oldWidth = 0;
    int m_oldHeight = 0;
};

// A class whose file the linker left out, or that forgot to register, keeps
// its values from session to session.
TEST_F(ProcessStateTest, EveryClassWithProcessWideValuesIsRegisteredOnce) {
    const std::vector<std::string> owners = ProcessState::Owners();
    // These two are registered but have no entry in either list, so they are named by hand.
    std::vector<std::string> expected = {"ParticleSystem", "InputField"};
    for (const Value& v : Instances()) expected.emplace_back(v.owner);
    for (const Value& v : PlainValues()) expected.emplace_back(v.owner);
    // Several values share an owner, as the two of SkinGridItem do across both lists. unique only
    // drops equal neighbours, so the names have to be sorted first.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    // A count of 0 means the class is not registered, a count of 2 that it is registered twice.
    for (const std::string& owner : expected)
        EXPECT_EQ(std::count(owners.begin(), owners.end(), owner), 1) << owner;
    // With each expected owner present once, equal sizes mean that no other owner is registered.
    EXPECT_EQ(owners.size(), expected.size()) << "a registered class this test does not know";
}

TEST_F(ProcessStateTest, ResetAllPutsBackEveryValue) {
    GameSession session;
    session.PressStart();
    session.Step(30);
    // Without this check, a reference that was never set would pass the test of the reset below.
    for (const Value& v : Instances()) ASSERT_FALSE(v.fresh()) << v.owner << "::" << v.name << " not set by the scene";
    for (const Value& v : PlainValues()) {
        // The change is verified at once, so a value that did not really change cannot count as
        // reset.
        v.change();
        ASSERT_FALSE(v.fresh()) << v.owner << "::" << v.name;
    }
    // The session is still alive here, so it is the reset that clears the references and not the
    // end of the scene. The session is then destroyed with them already null, which its components
    // have to cope with.
    ProcessState::ResetAll();
    for (const Value& v : Instances()) EXPECT_TRUE(v.fresh()) << v.owner << "::" << v.name;
    for (const Value& v : PlainValues()) EXPECT_TRUE(v.fresh()) << v.owner << "::" << v.name;
}

// Between sessions nothing points into a scene that is gone: every component
// lets go of its reference when it is destroyed.
TEST_F(ProcessStateTest, TearingTheSceneDownClearsEveryInstance) {
    {
        // The inner scope ends the session before the second loop looks at the references.
        GameSession session;
        session.Step(1);
        for (const Value& v : Instances()) ASSERT_FALSE(v.fresh()) << v.owner << "::" << v.name;
    }
    for (const Value& v : Instances()) EXPECT_TRUE(v.fresh()) << v.owner << "::" << v.name;
}

// The session's own options come after the reset; the backend sets the
// screen's size after that.
TEST_F(ProcessStateTest, ASessionTakesItsOptionsAfterTheReset) {
    // Spoiled on purpose before the session is made, as an earlier session could have left them.
    GameManager::enemyCount = 1000;
    Screen::width = 1080;
    Screen::height = 1920;
    SessionOptions o;
    // 3 differs from the spoiled 1000 and from the launch value 20, so it can only have come from
    // the options. A reset that ran after the options would show 20.
    o.opponents = 3;
    GameSession session(o);
    EXPECT_EQ(GameManager::enemyCount, 3);
    // The options set here name no screen size, so the size at launch shows that the reset ran.
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    // Made after the session, because a session made later would put the size back to 540 by 960.
    HeadlessBackend backend(108, 192);
    EXPECT_EQ(Screen::width, 108);
    EXPECT_EQ(Screen::height, 192);
}

}  // namespace
}  // namespace hs
