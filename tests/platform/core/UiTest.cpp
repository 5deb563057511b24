/*
 * Drives UI elements through a running engine and checks where their rectangles land and which
 * component hears a pointer. The fixture owns an engine, its scene and a stretched canvas; a case
 * hangs elements on that canvas, then sends pointer events one at a time, with an engine frame run
 * after each, and reads counters kept by the components. Elements made later lie on top of earlier
 * siblings, and what an earlier event did to a pointer decides who hears its later ones, so the
 * order of creation and of sending matters throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Button.h"
#include "platform/core/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Graphic.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Screen.h"

namespace hs {
namespace {

// Counts what reaches it by kind, so a case can tell a pointer that was released (ups) from one
// that was taken away (cancels). A cancel leaves the last position as it was.
class Recorder : public ComponentOf<Recorder>, public PointerHandler {
public:
    int downs = 0, drags = 0, ups = 0, cancels = 0;
    Vector2 last;
    void OnPointerDown(const PointerEventData& e) override { ++downs; last = e.position; }
    void OnDrag(const PointerEventData& e) override { ++drags; last = e.position; }
    void OnPointerUp(const PointerEventData& e) override { ++ups; last = e.position; }
    void OnPointerCancel(const PointerEventData&) override { ++cancels; }
};

// A parent that takes pointers from its children's handlers as it is told.
class Taker : public ComponentOf<Taker, Recorder>, public DragTaker {
public:
    bool takesPress = false;
    bool takesDrag = true;
    // Calls of TakeDrag, counted whether the answer is yes or no, so a case can see that a
    // refusing taker is asked once and not at each further move.
    int offers = 0;
    bool TakePress(const PointerEventData&) override { return takesPress; }
    bool TakeDrag(const PointerEventData&) override {
        ++offers;
        return takesDrag;
    }
    // The moves of the taker cases are chosen around this 24: offsets of 10 and 20 stay within it,
    // 30 goes past it.
    float DragThreshold() const override { return 24.0f; }
};

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The size is fixed so that cases can press at known points: the middle is (540, 960),
        // where elements anchored at {0.5, 0.5} are centred.
        Screen::width = 1080;
        Screen::height = 1920;
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Stretch();
    }
    // A null parent means the canvas. The anchor serves as the pivot too: at {1, 0} the element's
    // bottom right corner sits at the offset from the parent's bottom right corner.
    SceneObject& Element(Transform* parent, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
        SceneObject& o = scene.CreateObject("e", parent ? parent : &canvas.transform);
        o.AddComponent<RectTransform>().Anchor(anchor, size, offset);
        o.AddComponent<UIImage>();
        return o;
    }
    // Runs a whole frame for the one event, so its effects are there when the call returns and two
    // events are never handled in the same frame.
    void Send(PointerPhase phase, int id, Vector2 at) {
        engine.QueuePointer({phase, id, at});
        engine.Frame(1.0f / 60.0f);
    }
    // The order of these three matters, as members are built in the order declared: the scene is a
    // reference into the engine, and the canvas is created in that scene.
    Engine engine;
    Scene& scene = engine.GetScene();
    SceneObject& canvas = scene.CreateObject("canvas");
};

TEST_F(UiFixture, AnchorsPivotsAndScalesPlaceTheRectangle) {
    // Elements hang from the safe area, the window less its margin.
    const Screen::Area safe = Screen::SafeArea();
    const float right = safe.origin.x + safe.size.x;
    const float bottom = safe.origin.y;
    SceneObject& panel = Element(nullptr, {1.0f, 0.0f}, {200.0f, 100.0f}, {-50.0f, 30.0f});
    Rect r = panel.GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(r.x, right - 50.0f - 200.0f);
    EXPECT_FLOAT_EQ(r.y, bottom + 30.0f);
    SceneObject& child = Element(&panel.transform, {0.5f, 0.5f}, {40.0f, 40.0f});
    // The pivot is the corner at (right - 50, bottom + 30), which stays put while 200 x 100
    // becomes 400 x 200. The middle, where the child sits, moves to right - 250 and bottom + 130,
    // and the child's 40 grows to 80.
    panel.transform.SetLocalScale(2.0f);  // scales about the pivot, children with it
    Rect c = child.GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(c.width, 80.0f);
    EXPECT_FLOAT_EQ(c.Center().x, right - 50.0f - 200.0f);
    EXPECT_FLOAT_EQ(c.Center().y, bottom + 130.0f);
    // Set and read back under a parent scaled by two: the parent's scale must not show in the
    // position, apart from rounding.
    child.GetComponent<RectTransform>()->SetPosition({500.0f, 600.0f});
    EXPECT_NEAR(child.GetComponent<RectTransform>()->Position().x, 500.0f, 1e-3f);
    EXPECT_NEAR(child.GetComponent<RectTransform>()->Position().y, 600.0f, 1e-3f);
}

TEST_F(UiFixture, TheTopmostElementTakesThePressAndKeepsItsPointer) {
    // Both are centred on the same point, and the later one lies on top. The drag ends at x = 840,
    // beyond the upper one (490 to 590) and the lower one (340 to 740), so position alone would
    // give it to neither.
    SceneObject& under = Element(nullptr, {0.5f, 0.5f}, {400.0f, 400.0f});
    auto& underRec = under.AddComponent<Recorder>();
    SceneObject& over = Element(nullptr, {0.5f, 0.5f}, {100.0f, 100.0f});
    auto& overRec = over.AddComponent<Recorder>();
    Vector2 centre{540.0f, 960.0f};

    Send(PointerPhase::Down, 0, centre);
    Send(PointerPhase::Move, 0, centre + Vector2{300.0f, 0.0f});  // dragged off: still ours
    Send(PointerPhase::Up, 0, centre + Vector2{300.0f, 0.0f});
    EXPECT_EQ(overRec.downs, 1);
    EXPECT_EQ(overRec.drags, 1);
    EXPECT_EQ(overRec.ups, 1);
    EXPECT_EQ(underRec.downs, 0);

    over.SetActive(false);  // hidden elements catch nothing
    Send(PointerPhase::Down, 0, centre);
    EXPECT_EQ(underRec.downs, 1);
}

TEST_F(UiFixture, TwoFingersHoldTwoControlsAtOnce) {
    auto& left = Element(nullptr, {0.2f, 0.2f}, {200.0f, 200.0f}).AddComponent<Recorder>();
    auto& right = Element(nullptr, {0.8f, 0.2f}, {200.0f, 200.0f}).AddComponent<Recorder>();
    Vector2 l{216.0f, 384.0f}, r{864.0f, 384.0f};
    Send(PointerPhase::Down, 1, l);
    Send(PointerPhase::Down, 2, r);
    Send(PointerPhase::Move, 1, l + Vector2{20.0f, 0.0f});
    // The second finger lifts between two moves of the first. The left control must go on
    // dragging, and the right one must hear none of the first finger's moves.
    Send(PointerPhase::Up, 2, r);
    Send(PointerPhase::Move, 1, l + Vector2{40.0f, 0.0f});
    EXPECT_EQ(left.downs, 1);
    EXPECT_EQ(left.drags, 2);
    EXPECT_EQ(left.ups, 0);
    EXPECT_EQ(right.downs, 1);
    EXPECT_EQ(right.ups, 1);
    EXPECT_EQ(right.drags, 0);
}

TEST_F(UiFixture, ButtonsClickOnReleaseOverThemAndNotWhenDisabled) {
    SceneObject& o = Element(nullptr, {0.5f, 0.5f}, {300.0f, 120.0f});
    auto& b = o.AddComponent<Button>();
    int clicks = 0;
    b.AddListener([&] { ++clicks; });
    Vector2 c{540.0f, 960.0f};
    Send(PointerPhase::Down, 0, c);
    EXPECT_TRUE(b.IsPressed());
    EXPECT_LT(o.transform.LocalScale(), 1.0f);  // pressed look
    Send(PointerPhase::Up, 0, c);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(o.transform.LocalScale(), 1.0f);

    Send(PointerPhase::Down, 0, c);
    // The button reaches from x = 390 to 690, so a release at 940 is well outside it.
    Send(PointerPhase::Up, 0, c + Vector2{400.0f, 0.0f});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);

    b.interactable = false;
    Send(PointerPhase::Down, 0, c);
    Send(PointerPhase::Up, 0, c);
    EXPECT_EQ(clicks, 1);

    // Hidden while held: the release does not click, and the pressed look goes.
    b.interactable = true;
    Send(PointerPhase::Down, 0, c);
    // The button is hidden between press and release, so putting the scale back cannot depend on a
    // click being made.
    o.SetActive(false);
    Send(PointerPhase::Up, 0, c);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(o.transform.LocalScale(), 1.0f);
}

// A handler under a DragTaker keeps its pointer until the taker takes it:
// at the press, or once when the pointer first passes the taker's threshold.
// Taken, the handler is cancelled and hears no more; the taker gets the rest.
TEST_F(UiFixture, ATakerAboveAHandlerTakesItsPointerOnlyWhenItAsks) {
    struct Counts {
        int downs, drags, ups, cancels;
    };
    struct Case {
        const char* name;
        bool takesPress;
        bool takesDrag;
        // Each is an offset from the press, not a step from the move before. The -20 after 20 is a
        // step of 40 but still only 20 from the press, so it stays within the threshold.
        std::vector<float> moves;  // across, from the press
        Counts child;
        Counts taker;
        int offers;
    };
    // In "past_it_taken" the move to 10 is the child's drag, the move to 30 is used up by the
    // taking and cancels the child, and 50 is the taker's first drag. The taker hears no press
    // there, while one that takes the press hears everything and is never offered a drag.
    const Case cases[] = {
        {"within_the_threshold", false, true, {10, 20, -20}, {1, 3, 1, 0}, {0, 0, 0, 0}, 0},
        {"past_it_taken", false, true, {10, 30, 50}, {1, 1, 0, 1}, {0, 1, 1, 0}, 1},
        {"past_it_refused", false, false, {10, 30, 50, 100}, {1, 4, 1, 0}, {0, 0, 0, 0}, 1},
        {"taken_at_the_press", true, true, {10, 30}, {0, 0, 0, 0}, {1, 2, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = Element(nullptr, {0.5f, 0.5f}, {600.0f, 600.0f});
        auto& taker = parent.AddComponent<Taker>();
        taker.takesPress = c.takesPress;
        taker.takesDrag = c.takesDrag;
        auto& child = Element(&parent.transform, {0.5f, 0.5f}, {100.0f, 100.0f}).AddComponent<Recorder>();
        const Vector2 at{540.0f, 960.0f};
        Send(PointerPhase::Down, 0, at);
        for (float x : c.moves) Send(PointerPhase::Move, 0, at + Vector2{x, 0.0f});
        Send(PointerPhase::Up, 0, at);
        EXPECT_EQ(child.downs, c.child.downs);
        EXPECT_EQ(child.drags, c.child.drags);
        EXPECT_EQ(child.ups, c.child.ups);
        EXPECT_EQ(child.cancels, c.child.cancels);
        EXPECT_EQ(taker.downs, c.taker.downs);
        EXPECT_EQ(taker.drags, c.taker.drags);
        EXPECT_EQ(taker.ups, c.taker.ups);
        EXPECT_EQ(taker.offers, c.offers);
        // The cases share one scene and press the same point, so the elements of a finished case
        // are hidden before the next one builds its own.
        parent.SetActive(false);
    }
}

}  // namespace
}  // namespace hs
