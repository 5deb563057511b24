/*
 * Steps a small engine by hand and checks when behaviour callbacks, delayed calls, routines and
 * draw preparation run, and what instantiating and reparenting do to transforms. Tests build
 * objects in the fixture's scene, call Begin where callbacks matter, then advance in steps of a
 * sixtieth of a second, so game time can be counted in frames. Callback order is recorded in one
 * trace shared through a global pointer that the fixture sets and clears. Advancing frames does
 * not prepare a draw; tests that look at poses call PrepareDraw themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Animation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Time.h"

namespace hs {
namespace {

// Null outside a running SceneFixture test. Tracer dereferences it unchecked, so its callbacks may
// run only between SetUp and TearDown.
std::vector<std::string>* g_trace = nullptr;

class Tracer : public Behaviour {
public:
    explicit Tracer(std::string tag) : m_tag(std::move(tag)) {}
    void Awake() override { g_trace->push_back(m_tag + ".awake"); }
    void Start() override { g_trace->push_back(m_tag + ".start"); }
    void Update() override { g_trace->push_back(m_tag + ".update"); }

private:
    std::string m_tag;
};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    // Sixty frames make one game second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
    }
    std::vector<std::string> trace;
    Engine engine;
    // Has to stay below engine: members initialise in declaration order, and this reference is
    // taken from it.
    Scene& scene = engine.GetScene();
};

TEST_F(SceneFixture, EveryCreationStepRunsBeforeAnySceneStartStep) {
    scene.CreateObject("a").AddComponent<Tracer>("a");
    scene.CreateObject("b").AddComponent<Tracer>("b");
    scene.Begin();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start"}));
}

TEST_F(SceneFixture, InactiveObjectsDoNotUpdateAndLateBehavioursStartBeforeTheirFirstFrame) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent.transform);
    child.AddComponent<Tracer>("c");
    scene.Begin();
    // Drops the awake and start entries, so what follows shows frame callbacks alone.
    trace.clear();
    parent.SetActive(false);
    Frames(1);
    EXPECT_TRUE(trace.empty());
    // The child's own switch was not touched; its parent's state decides.
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    scene.CreateObject("late").AddComponent<Tracer>("late");
    // In a scene already begun, Awake runs inside AddComponent, while Start waits for the next
    // frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"late.awake"}));
    Frames(1);
    // Pending starts run before the frame's updates, so late.start comes even ahead of the older
    // object's c.update.
    EXPECT_EQ(trace, (std::vector<std::string>{"late.awake", "late.start", "c.update", "late.update"}));
}

class Timers : public Behaviour {
public:
    std::vector<std::string> calls;
    Routine Wait(float seconds) {
        calls.push_back("before");
        co_await WaitForSeconds{seconds};
        // Records the frame of resumption, which lets tests pin the wait to an exact frame.
        calls.push_back("after@" + std::to_string(Time::frameCount));
    }
};

TEST_F(SceneFixture, DelayedCallsCountGameSecondsAndCanBeCancelled) {
    auto& t = scene.CreateObject("t").AddComponent<Timers>();
    scene.Begin();
    int once = 0, repeat = 0;
    t.Invoke("once", 0.5f, [&] { ++once; });
    t.InvokeRepeating("tick", 0.0f, 0.25f, [&] { ++repeat; });
    EXPECT_TRUE(t.IsInvoking("once"));
    Frames(29);  // 0.483 s
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeat, 2);  // at the first frame and at 0.25 s
    // Frame 30 reaches 0.5 s, which is due time for both the single call and the third tick.
    Frames(1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(t.IsInvoking("once"));
    EXPECT_EQ(repeat, 3);
    t.CancelInvoke("tick");
    // A further second would have brought about four more ticks had the cancel failed.
    Frames(60);
    EXPECT_EQ(repeat, 3);
    EXPECT_EQ(once, 1);
}

TEST_F(SceneFixture, RoutinesRunToTheirFirstWaitAndResumeAfterGameTime) {
    auto& t = scene.CreateObject("t").AddComponent<Timers>();
    scene.Begin();
    // Moves the frame count to 1 first, so a wait of 60 frames ends at frame 61.
    Frames(1);
    t.StartRoutine(t.Wait(1.0f));
    // StartRoutine itself runs the body up to its first wait, with no frame needed.
    EXPECT_EQ(t.calls, (std::vector<std::string>{"before"}));
    Frames(59);
    EXPECT_EQ(t.calls.size(), 1u);
    Frames(1);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"before", "after@61"}));
    EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(SceneFixture, RoutinesStopWhenTheirObjectIsDeactivated) {
    SceneObject& o = scene.CreateObject("t");
    auto& t = o.AddComponent<Timers>();
    scene.Begin();
    t.StartRoutine(t.Wait(0.1f));
    // Deactivation ends the routine rather than pausing it: the 0.1 s wait is about 6 frames, yet
    // 30 frames off and 30 more after reactivation never resume it.
    o.SetActive(false);
    Frames(30);
    o.SetActive(true);
    Frames(30);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"before"}));
}

class SelfSwitcher : public Timers {
public:
    Routine SwitchOff(float seconds) {
        co_await WaitForSeconds{seconds};
        // Switches the owner off from inside the running routine, so the scene has to cope with
        // routines being stopped while it is still going through them.
        Object().SetActive(false);
    }
};

TEST_F(SceneFixture, ARoutineSwitchingOffItsOwnObjectStopsTheOwnersLaterRoutinesInTheSamePass) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    auto& t = a.AddComponent<SelfSwitcher>();
    auto& other = b.AddComponent<Timers>();
    scene.Begin();
    // The order of these starts matters, since routines due in the same frame are expected to
    // resume in the order they were started.
    t.StartRoutine(t.Wait(0.5f));     // ends just before the switch
    t.StartRoutine(t.SwitchOff(0.5f));
    t.StartRoutine(t.Wait(0.5f));     // due in the same frame, but its object is off by then
    other.StartRoutine(other.Wait(0.5f));
    Frames(40);
    // Two routines reached "before", but only the first got past its wait at frame 30; the third
    // was stopped by the switch.
    EXPECT_EQ(t.calls, (std::vector<std::string>{"before", "before", "after@30"}));
    // The other object's routine comes later in the same pass and must not be skipped along with
    // the stopped ones.
    EXPECT_EQ(other.calls, (std::vector<std::string>{"before", "after@30"}));
    EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(SceneFixture, InstantiateCopiesTheTreeWithItsComponents) {
    Prefab templ("head");
    templ.Root().AddComponent<SpriteRenderer>().sortingOrder = 7;
    SceneObject& horn = templ.AddChild(templ.Root(), "horn");
    horn.transform.SetLocalPosition({0.5f, 1.0f, 0.0f});
    horn.AddComponent<SpriteRenderer>();

    SceneObject& copy = scene.Instantiate(templ.Root(), {10.0f, 20.0f, 0.0f});
    ASSERT_EQ(copy.transform.ChildCount(), 1);
    EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->sortingOrder, 7);
    copy.transform.SetLocalScale(2.0f);
    copy.transform.SetLocalRotation(90.0f);
    Vector3 hornPos = copy.transform.GetChild(0)->Position();
    // The offset (0.5, 1) becomes (1, 2) when scaled and (-2, 1) when turned; added to (10, 20) it
    // gives (8, 21).
    EXPECT_NEAR(hornPos.x, 10.0f - 2.0f, 1e-4f);  // (0.5, 1) scaled by 2, turned 90 degrees
    EXPECT_NEAR(hornPos.y, 20.0f + 1.0f, 1e-4f);
    EXPECT_EQ(scene.SpriteRenderers().size(), 2u);  // the template itself is never drawn
}

TEST_F(SceneFixture, ReparentingKeepsTheWorldPlace) {
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.transform.SetLocalScale(0.01f);
    SceneObject& label = scene.CreateObject("label");
    label.transform.SetPosition({30.0f, 40.0f, 0.0f});
    label.transform.SetParent(&canvas.transform);
    // Sets the scale relative to the canvas, so the world scale is 0.01 * 1. The label's position
    // must not shift with it.
    label.transform.SetLocalScale(1.0f);
    EXPECT_NEAR(label.transform.Position().x, 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(label.transform.LossyScale(), 0.01f);
    // SetPosition takes world coordinates even under a scaled parent: y = 2 here means a local y
    // of 200.
    label.transform.SetPosition({1.0f, 2.0f, 0.0f});
    EXPECT_NEAR(label.transform.Position().y, 2.0f, 1e-4f);
}

class Poser : public Behaviour {
public:
    void BeforeDraw() override { ++draws; }
    int draws = 0;
};

TEST_F(SceneFixture, OnlyBehavioursThatAskAreCalledBeforeADrawAndSwitchedOffObjectsDropOut) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    auto& asking = a.AddComponent<Poser>();
    auto& quiet = b.AddComponent<Poser>();
    scene.Begin();
    asking.SetDrawing(true);
    asking.SetDrawing(true);  // asked twice, called once
    Frames(3);
    EXPECT_EQ(asking.draws, 0);  // frames alone draw nothing
    scene.PrepareDraw();
    EXPECT_EQ(asking.draws, 1);
    EXPECT_EQ(quiet.draws, 0);
    // Deactivating drops the request to be drawn, and reactivating does not restore it, so the
    // count stays at 1 through both later calls.
    a.SetActive(false);
    scene.PrepareDraw();
    a.SetActive(true);
    scene.PrepareDraw();
    EXPECT_EQ(asking.draws, 1);
    EXPECT_FALSE(asking.IsDrawing());  // it asks again when it has something to show
}

TEST_F(SceneFixture, AClipPosesItsObjectFromTheGameClockWhenDrawnAndRestartsFromItsFirstPose) {
    SceneObject& horn = scene.CreateObject("horn");
    horn.transform.SetLocalRotation(10.0f);
    auto& anim = horn.AddComponent<Animation>();
    // Keys hold a time, a rotation offset in degrees and a scale. Halfway to the second key the
    // offset is 20 and the scale 1.5, which on the starting rotation of 10 gives 30.
    anim.clip = {{0.0f, 0.0f, 1.0f}, {0.5f, 40.0f, 2.0f}, {1.0f, 0.0f, 1.0f}};
    scene.Begin();
    anim.Play();
    Frames(15);  // a quarter of a second
    EXPECT_FLOAT_EQ(horn.transform.LocalRotation(), 10.0f);  // not drawn yet
    scene.PrepareDraw();
    EXPECT_NEAR(horn.transform.LocalRotation(), 30.0f, 0.1f);
    EXPECT_NEAR(horn.transform.LocalScale(), 1.5f, 0.01f);
    // Played again mid-clip: offsets still count from the pose it started from.
    anim.Play();
    // Half a second after the restart the clip is at its second key: 10 + 40 = 50. Counting from
    // the pose at the restart would give 70.
    Frames(30);
    scene.PrepareDraw();
    EXPECT_NEAR(horn.transform.LocalRotation(), 50.0f, 0.1f);
    // Brings the time since the restart to 70 frames, past the clip's one second. Playing ends
    // with the game clock, before any draw.
    Frames(40);
    EXPECT_FALSE(anim.IsPlaying());
    // One more draw is still needed to write the final pose; after that the clip stops asking to
    // be drawn.
    scene.PrepareDraw();
    EXPECT_FLOAT_EQ(horn.transform.LocalRotation(), 10.0f);
    EXPECT_FLOAT_EQ(horn.transform.LocalScale(), 1.0f);
    EXPECT_FALSE(anim.IsDrawing());
}

}  // namespace
}  // namespace hs
