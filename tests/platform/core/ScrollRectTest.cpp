// The scroll view as the skin shop uses it: a row of tiles with a button on
// each, in a masked viewport, driven only by queued pointers and engine frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Button.h"
#include "platform/core/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Graphic.h"
#include "platform/core/RectMask.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Screen.h"
#include "platform/core/ScrollRect.h"

namespace hs {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kTileWidth = 525.0f;
constexpr float kTileHeight = 732.0f;
constexpr float kGap = 25.0f;

// Offsets from a press, one per frame, along a straight line to `to`.
std::vector<Vector2> Line(Vector2 from, Vector2 to, int steps) {
    std::vector<Vector2> path;
    for (int i = 1; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    return path;
}

std::vector<Vector2> operator+(std::vector<Vector2> a, const std::vector<Vector2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A viewport of 1000 x 800 units in the middle of the canvas, and a row of
// tiles in it, each with a picture and a button near its bottom.
class ScrollFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 1080;
        Screen::height = 1920;
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Stretch();
        SceneObject& v = scene.CreateObject("viewport", &canvas.transform);
        v.AddComponent<RectTransform>().Anchor({0.5f, 0.5f}, {1000.0f, 800.0f});
        v.AddComponent<UIImage>();
        v.AddComponent<RectMask>();
        view = &v.AddComponent<ScrollRect>();
        viewRect = v.GetComponent<RectTransform>();
        SceneObject& c = scene.CreateObject("content", &v.transform);
        content = &c.AddComponent<RectTransform>();
        c.AddComponent<UIImage>();  // the grid's background takes presses between tiles
        view->content = content;
        Fill(15);
    }
    void Fill(int tiles) {
        content->Anchor({0.0f, 0.5f}, {kGap + static_cast<float>(tiles) * (kTileWidth + kGap), kTileHeight + 2 * kGap});
        for (int i = 0; i < tiles; ++i) {
            SceneObject& tile = scene.CreateObject("tile", &content->Object().transform);
            tile.AddComponent<RectTransform>().Anchor({0.0f, 0.5f}, {kTileWidth, kTileHeight},
                                                      {kGap + static_cast<float>(i) * (kTileWidth + kGap), 0.0f});
            tile.AddComponent<UIImage>();
            SceneObject& b = scene.CreateObject("buy", &tile.transform);
            b.AddComponent<RectTransform>().Anchor({0.5f, 0.0f}, {300.0f, 120.0f}, {0.0f, 40.0f});
            b.AddComponent<UIImage>();
            Button& button = b.AddComponent<Button>();
            button.AddListener([this, i] { clicked.push_back(i); });
            buttons.push_back(&button);
        }
    }
    void Send(PointerPhase phase, Vector2 at, int id = 0) {
        engine.QueuePointer({phase, id, at});
        engine.Frame(kDt);
    }
    void Wheel(Vector2 at, Vector2 notches) {
        engine.QueuePointer({PointerPhase::Scroll, 0, at, notches});
        engine.Frame(kDt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    // Presses at `at` and moves along `path` (offsets from `at`), a frame a step.
    void Drag(Vector2 at, const std::vector<Vector2>& path, int id = 0) {
        Send(PointerPhase::Down, at, id);
        for (Vector2 p : path) Send(PointerPhase::Move, at + p, id);
    }
    // How far the row has moved towards its end, in canvas units.
    float Scrolled() const { return viewRect->WorldRect().x - content->WorldRect().x; }
    float Room() const { return content->WorldRect().width - viewRect->WorldRect().width; }
    Vector2 Middle() const { return viewRect->WorldRect().Center(); }
    Vector2 ButtonAt(int i) const { return buttons[static_cast<size_t>(i)]->Object().GetComponent<RectTransform>()->WorldRect().Center(); }
    // The button of the first tile whose button shows whole in the view.
    int ShownButton() const {
        const Rect v = viewRect->WorldRect();
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            const Rect b = buttons[static_cast<size_t>(i)]->Object().GetComponent<RectTransform>()->WorldRect();
            if (b.x >= v.x && b.x + b.width <= v.x + v.width) return i;
        }
        return -1;
    }

    Engine engine;
    Scene& scene = engine.GetScene();
    SceneObject& canvas = scene.CreateObject("canvas");
    ScrollRect* view = nullptr;
    RectTransform* viewRect = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> buttons;
    std::vector<int> clicked;
};

TEST_F(ScrollFixture, DraggingMovesTheRowByThePointersTravel) {
    ASSERT_NEAR(Scrolled(), 0.0f, 1e-3f);
    Drag(Middle(), Line({}, {-300.0f, 0.0f}, 10));
    EXPECT_TRUE(view->Dragging());
    EXPECT_NEAR(Scrolled(), 300.0f, 1e-2f);
    // Up and down does not move a row that only scrolls across.
    Send(PointerPhase::Move, Middle() + Vector2{-300.0f, 150.0f});
    EXPECT_NEAR(Scrolled(), 300.0f, 1e-2f);
    Send(PointerPhase::Move, Middle() + Vector2{-250.0f, 150.0f});
    EXPECT_NEAR(Scrolled(), 250.0f, 1e-2f);
    // Held still before letting go: no fling.
    Frames(10);
    Send(PointerPhase::Up, Middle() + Vector2{-250.0f, 150.0f});
    EXPECT_FALSE(view->Dragging());
    EXPECT_FLOAT_EQ(view->velocity.x, 0.0f);
    Frames(60);
    EXPECT_NEAR(Scrolled(), 250.0f, 1e-2f);
    EXPECT_NEAR(view->NormalizedPosition(), 250.0f / Room(), 1e-5f);
}

TEST_F(ScrollFixture, ASecondFingerDoesNotTakeTheRowFromTheFirst) {
    Drag(Middle(), Line({}, {-200.0f, 0.0f}, 5), 1);
    Drag(Middle() + Vector2{0.0f, 200.0f}, Line({}, {300.0f, 0.0f}, 5), 2);
    EXPECT_NEAR(Scrolled(), 200.0f, 1e-2f);
    Send(PointerPhase::Up, Middle() + Vector2{300.0f, 200.0f}, 2);
    Send(PointerPhase::Move, Middle() + Vector2{-260.0f, 0.0f}, 1);
    EXPECT_NEAR(Scrolled(), 260.0f, 1e-2f);
}

TEST_F(ScrollFixture, NormalizedPositionGoesFromStartToEnd) {
    view->SetNormalizedPosition(1.0f);
    EXPECT_NEAR(Scrolled(), Room(), 1e-2f);
    view->SetNormalizedPosition(0.25f);
    EXPECT_NEAR(Scrolled(), 0.25f * Room(), 1e-2f);
    EXPECT_NEAR(view->NormalizedPosition(), 0.25f, 1e-5f);
    view->SetNormalizedPosition(3.0f);  // clamped
    EXPECT_NEAR(view->NormalizedPosition(), 1.0f, 1e-5f);
    Frames(30);
    EXPECT_NEAR(view->NormalizedPosition(), 1.0f, 1e-5f);
}

// Flings: the speed at release is the row's over the last tenth of a second.
struct FlingCase {
    const char* name;
    float start;                 // normalized position before the drag
    std::vector<Vector2> path;   // the drag, a frame a step
    float releaseSpeed;          // row's speed across at release, canvas units a second
    bool reachesAnEnd;
};

void PrintTo(const FlingCase& c, std::ostream* os) { *os << c.name; }

class Fling : public ScrollFixture, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(Fling, KeepsTheReleaseSpeedSlowsDownAndRestsInsideTheEnds) {
    const FlingCase& c = GetParam();
    view->SetNormalizedPosition(c.start);
    const Vector2 at = Middle();
    // A flick: the last move and the release come in the same frame.
    Drag(at, std::vector<Vector2>(c.path.begin(), c.path.end() - 1));
    const float before = Scrolled();
    engine.QueuePointer({PointerPhase::Move, 0, at + c.path.back()});
    engine.QueuePointer({PointerPhase::Up, 0, at + c.path.back()});
    engine.Frame(kDt);
    // The release frame's own step has slowed it once already.
    const float released = c.releaseSpeed * std::pow(view->decelerationRate, kDt);
    EXPECT_NEAR(view->velocity.x, released, std::fabs(released) * 0.02f + 1.0f);
    EXPECT_FLOAT_EQ(view->velocity.y, 0.0f);
    // It keeps going the way it was thrown.
    Frames(5);
    const float going = Scrolled() - before;
    EXPECT_GT(going * -c.releaseSpeed, 0.0f) << going;
    if (!c.reachesAnEnd) {
        // A second later a share decelerationRate of the speed is left.
        const float v0 = view->velocity.x;
        Frames(60);
        EXPECT_NEAR(view->velocity.x / v0, view->decelerationRate, 0.005f);
    }
    float farthest = 0.0f;  // past an end, at most
    for (int i = 0; i < 600; ++i) {
        engine.Frame(kDt);
        farthest = std::max({farthest, -Scrolled(), Scrolled() - Room()});
    }
    EXPECT_FLOAT_EQ(view->velocity.x, 0.0f);
    EXPECT_GE(Scrolled(), 0.0f);
    EXPECT_LE(Scrolled(), Room() + 1e-3f);
    if (c.reachesAnEnd) {
        // Thrown into an end it bounces a little past it and rests on it.
        EXPECT_GT(farthest, 1.0f);
        EXPECT_LT(farthest, 400.0f);
        EXPECT_TRUE(std::fabs(Scrolled()) < 1e-2f || std::fabs(Scrolled() - Room()) < 1e-2f) << Scrolled();
    } else {
        EXPECT_LE(farthest, 0.0f);
    }
}

std::vector<FlingCase> FlingCases() {
    return {
        {"thrown_towards_the_end", 0.2f, Line({}, {-240.0f, 0.0f}, 6), -2400.0f, false},
        {"thrown_back_towards_the_start", 0.5f, Line({}, {300.0f, 0.0f}, 6), 3000.0f, false},
        // Slow at first, quick at the end: the last tenth of a second counts.
        {"speeding_up", 0.2f, Line({}, {-150.0f, 0.0f}, 30) + Line({-150.0f, 0.0f}, {-390.0f, 0.0f}, 6), -2400.0f,
         false},
        // A last short step does not stop the throw: the speed is not the last move's alone.
        {"last_step_short", 0.2f, Line({}, {-200.0f, 0.0f}, 5) + Line({-200.0f, 0.0f}, {-201.0f, 0.0f}, 1), -2010.0f,
         false},
        {"into_the_end", 0.9f, Line({}, {-300.0f, 0.0f}, 6), -3000.0f, true},
        {"into_the_start", 0.1f, Line({}, {300.0f, 0.0f}, 6), 3000.0f, true},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, Fling, ::testing::ValuesIn(FlingCases()),
                         [](const ::testing::TestParamInfo<FlingCase>& p) { return std::string(p.param.name); });

// Pulled past an end the row gives way by half the pointer's travel or less,
// less the farther it goes, and springs back smoothly once let go.
struct PullCase {
    const char* name;
    float start;
    float pull;  // canvas units across
};

void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }

class Pull : public ScrollFixture, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Pull, GivesWayLessAndLessAndSpringsBack) {
    const PullCase& c = GetParam();
    view->SetNormalizedPosition(c.start);
    const float rest = Scrolled();
    const Vector2 at = Middle();
    Send(PointerPhase::Down, at);
    float shown = 0.0f;
    float lastGive = 0.5f * std::fabs(c.pull) / 20.0f + 1e-3f;
    for (const Vector2 p : Line({}, {c.pull, 0.0f}, 20)) {
        Send(PointerPhase::Move, at + p);
        const float now = std::fabs(Scrolled() - rest);
        EXPECT_LE(now - shown, lastGive) << "at " << p.x;
        lastGive = now - shown;
        shown = now;
    }
    EXPECT_GT(shown, 0.1f * std::fabs(c.pull));
    EXPECT_LE(shown, 0.5f * std::fabs(c.pull));

    // Grabbed again where it is, it does not jump.
    Frames(10);
    Send(PointerPhase::Up, at + Vector2{c.pull, 0.0f});
    Frames(3);
    const float caught = Scrolled();
    Send(PointerPhase::Down, at);
    Send(PointerPhase::Move, at);
    EXPECT_NEAR(Scrolled(), caught, 0.5f);
    Frames(10);
    Send(PointerPhase::Up, at);

    float gap = std::fabs(Scrolled() - rest);
    ASSERT_GT(gap, 1.0f);
    int frames = 0;
    while (gap > 1e-3f && frames < 600) {
        engine.Frame(kDt);
        ++frames;
        const float next = std::fabs(Scrolled() - rest);
        EXPECT_LE(next, gap) << "frame " << frames;
        EXPECT_LE((Scrolled() - rest) * c.pull, 1e-3f) << "crossed its end";
        gap = next;
    }
    EXPECT_GT(frames, 3);                                         // smoothly, not in a jump
    EXPECT_LE(static_cast<float>(frames) * kDt, 10.0f * view->elasticity);  // and soon
    EXPECT_NEAR(Scrolled(), rest, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pull,
                         ::testing::Values(PullCase{"past_the_start", 0.0f, 400.0f}, PullCase{"past_the_end", 1.0f, -400.0f},
                                           PullCase{"far_past_the_start", 0.0f, 1500.0f}),
                         [](const ::testing::TestParamInfo<PullCase>& p) { return std::string(p.param.name); });

TEST_F(ScrollFixture, ARowNarrowerThanTheViewStaysAtItsStart) {
    content->sizeDelta.x = 600.0f;
    const float left = viewRect->WorldRect().x;
    EXPECT_FLOAT_EQ(view->NormalizedPosition(), 0.0f);
    Drag(Middle(), Line({}, {-300.0f, 0.0f}, 10));
    EXPECT_LT(content->WorldRect().x, left);
    EXPECT_GT(content->WorldRect().x, left - 150.0f);
    Frames(10);
    Send(PointerPhase::Up, Middle() + Vector2{-300.0f, 0.0f});
    Frames(120);
    EXPECT_NEAR(content->WorldRect().x, left, 1e-3f);
    Wheel(Middle(), {0.0f, -3.0f});
    Frames(30);
    EXPECT_NEAR(content->WorldRect().x, left, 1e-3f);
    // Narrowed while scrolled along: back to the start.
    content->sizeDelta.x = 5000.0f;
    view->SetNormalizedPosition(1.0f);
    content->sizeDelta.x = 600.0f;
    Frames(120);
    EXPECT_NEAR(content->WorldRect().x, left, 1e-3f);
}

// The wheel: a step a notch, eased over a few frames, never past the ends.
struct WheelCase {
    const char* name;
    float start;      // canvas units scrolled before
    Vector2 notches;  // x to the right, y away from the player
    bool overButton;  // turned over a tile's button rather than its picture
    float after;      // canvas units scrolled after; < 0: the row's end
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class WheelTurn : public ScrollFixture, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTurn, MovesAStepANotchWithinTheEnds) {
    const WheelCase& c = GetParam();
    view->SetNormalizedPosition(c.start / Room());
    const float before = Scrolled();
    const float want = c.after < 0.0f ? Room() : c.after;
    const Vector2 at = c.overButton ? ButtonAt(ShownButton()) : Middle();
    Wheel(at, c.notches);
    const float first = Scrolled();
    if (std::fabs(want - before) > 1.0f) {
        EXPECT_GT((first - before) / (want - before), 0.0f) << "moves at once";
        EXPECT_LT((first - before) / (want - before), 1.0f) << "eased, not in one jump";
    }
    for (int i = 0; i < 60; ++i) {
        engine.Frame(kDt);
        EXPECT_GE(Scrolled(), -1e-3f);
        EXPECT_LE(Scrolled(), Room() + 1e-3f);
    }
    EXPECT_NEAR(Scrolled(), want, 1e-2f);
}

std::vector<WheelCase> WheelCases() {
    return {
        {"turned_towards_the_player_goes_on", 0.0f, {0.0f, -1.0f}, false, 120.0f},
        {"turned_away_goes_back", 240.0f, {0.0f, 1.0f}, false, 120.0f},
        {"two_notches", 0.0f, {0.0f, -2.0f}, false, 240.0f},
        {"half_a_notch_of_a_smooth_wheel", 0.0f, {0.0f, -0.5f}, false, 60.0f},
        {"sideways_wheel_to_the_right", 500.0f, {1.0f, 0.0f}, false, 620.0f},
        {"the_stronger_turn_counts", 500.0f, {-2.0f, -1.0f}, false, 260.0f},
        {"over_a_tiles_button", 0.0f, {0.0f, -1.0f}, true, 120.0f},
        {"stops_at_the_start", 50.0f, {0.0f, 3.0f}, false, 0.0f},
        {"stops_at_the_end", 7200.0f, {0.0f, -3.0f}, false, -1.0f},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelTurn, ::testing::ValuesIn(WheelCases()),
                         [](const ::testing::TestParamInfo<WheelCase>& p) { return std::string(p.param.name); });

TEST_F(ScrollFixture, TheWheelOutsideTheViewAndQuickTurnsAddUp) {
    Wheel({540.0f, 150.0f}, {0.0f, -1.0f});
    Frames(30);
    EXPECT_NEAR(Scrolled(), 0.0f, 1e-3f);
    // Notches coming faster than the easing add up.
    Wheel(Middle(), {0.0f, -1.0f});
    Wheel(Middle(), {0.0f, -1.0f});
    Wheel(Middle(), {0.0f, -1.0f});
    Frames(30);
    EXPECT_NEAR(Scrolled(), 360.0f, 1e-2f);
}

// A press on a tile's button: a tap while the pointer stays within
// kDragThreshold of where it went down, else the row's.
struct TapCase {
    const char* name;
    std::vector<Vector2> path;  // from the press, a frame a step
    bool heldAtRelease;         // the button still pressed when the pointer lets go
    int clicks;
    float moved;                // canvas units the row moved
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapOrDrag : public ScrollFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapOrDrag, ClicksOnlyWhenThePointerStaysNear) {
    const TapCase& c = GetParam();
    view->SetNormalizedPosition(0.5f);
    const float before = Scrolled();
    const int i = ShownButton();
    ASSERT_GE(i, 0);
    Button& button = *buttons[static_cast<size_t>(i)];
    const Vector2 at = ButtonAt(i);
    Drag(at, c.path);
    EXPECT_EQ(button.IsPressed(), c.heldAtRelease);
    if (!c.heldAtRelease) {
        EXPECT_FLOAT_EQ(button.GetTransform().LocalScale(), 1.0f);  // its pressed look gone
    }
    EXPECT_NEAR(Scrolled() - before, c.moved, 1e-2f);
    Send(PointerPhase::Up, at + (c.path.empty() ? Vector2{} : c.path.back()));
    EXPECT_EQ(static_cast<int>(clicked.size()), c.clicks);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale(), 1.0f);
}

std::vector<TapCase> TapCases() {
    const float k = ScrollRect::kDragThreshold;
    return {
        {"tap", {}, true, 1, 0.0f},
        {"wobble_within_the_threshold", Line({}, {-(k - 4.0f), 0.0f}, 4) + Line({-(k - 4.0f), 0.0f}, {0, k - 4.0f}, 2),
         true, 1, 0.0f},
        // Taken over at the step that passes the threshold (40 units); from there the row follows.
        {"drag_along_the_row", Line({}, {-200.0f, 0.0f}, 10), false, 0, 160.0f},
        {"drag_out_and_back", Line({}, {-100.0f, 0.0f}, 10) + Line({-100.0f, 0.0f}, {}, 10), false, 0, -30.0f},
        // Across a row that only scrolls sideways: the button keeps the pointer, released off it.
        {"drag_across_the_row", Line({}, {0.0f, 200.0f}, 10), true, 0, 0.0f},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, TapOrDrag, ::testing::ValuesIn(TapCases()),
                         [](const ::testing::TestParamInfo<TapCase>& p) { return std::string(p.param.name); });

TEST_F(ScrollFixture, ATouchStopsAMovingRowWithoutClickingThrough) {
    view->SetNormalizedPosition(0.2f);
    Drag(Middle(), Line({}, {-240.0f, 0.0f}, 6));
    Send(PointerPhase::Up, Middle() + Vector2{-240.0f, 0.0f});
    Frames(5);
    ASSERT_GT(std::fabs(view->velocity.x), 1000.0f);
    const int i = ShownButton();
    ASSERT_GE(i, 0);
    Send(PointerPhase::Down, ButtonAt(i));
    const float stopped = Scrolled();
    EXPECT_FLOAT_EQ(view->velocity.x, 0.0f);
    EXPECT_FALSE(buttons[static_cast<size_t>(i)]->IsPressed());
    Frames(10);
    Send(PointerPhase::Up, ButtonAt(i));
    EXPECT_NEAR(Scrolled(), stopped, 1e-2f);
    EXPECT_TRUE(clicked.empty());
    // At rest, the next tap clicks.
    Send(PointerPhase::Down, ButtonAt(i));
    Send(PointerPhase::Up, ButtonAt(i));
    EXPECT_EQ(clicked, std::vector<int>{i});
}

TEST_F(ScrollFixture, ASwitchedOffViewStaysStillAndLeavesItsButtonsTheirPointer) {
    view->enabled = false;
    Drag(Middle(), Line({}, {-300.0f, 0.0f}, 10));
    Send(PointerPhase::Up, Middle() + Vector2{-300.0f, 0.0f});
    Wheel(Middle(), {0.0f, -2.0f});
    Frames(30);
    EXPECT_NEAR(Scrolled(), 0.0f, 1e-3f);
    const Vector2 at = ButtonAt(0);
    Drag(at, Line({}, {-100.0f, 0.0f}, 5) + Line({-100.0f, 0.0f}, {}, 5));
    EXPECT_TRUE(buttons[0]->IsPressed());
    Send(PointerPhase::Up, at);
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ScrollFixture, ACopyOfTheViewSlidesItsOwnRow) {
    SceneObject& copy = scene.Instantiate(view->Object(), {}, 0.0f, &canvas.transform);
    ScrollRect* other = copy.GetComponent<ScrollRect>();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->content, nullptr);
    EXPECT_NE(other->content, content);
    EXPECT_EQ(&other->content->Object().transform, copy.transform.GetChild(0));
    other->SetNormalizedPosition(1.0f);
    EXPECT_NEAR(Scrolled(), 0.0f, 1e-3f);
    EXPECT_NEAR(other->NormalizedPosition(), 1.0f, 1e-5f);
}

// What is clipped away is not there to press: a tile half out of the view
// takes presses on its visible half only, and masks inside masks keep what
// both show.
TEST_F(ScrollFixture, PressesReachOnlyWhatTheMasksShow) {
    const Rect v = viewRect->WorldRect();
    SceneObject& tile = buttons[1]->Object().transform.Parent()->Object();  // from 575 to 1100 units along the row
    SceneObject& inner = scene.CreateObject("inner", &tile.transform);
    inner.AddComponent<RectTransform>().Anchor({0.0f, 0.5f}, {300.0f, 200.0f}, {300.0f, 0.0f});  // 875 to 1175 along
    inner.AddComponent<RectMask>();
    SceneObject& badge = scene.CreateObject("badge", &inner.transform);
    badge.AddComponent<RectTransform>().Anchor({0.0f, 0.5f}, {600.0f, 100.0f}, {-100.0f, 0.0f});  // 775 to 1375
    badge.AddComponent<UIImage>();
    const float y = v.Center().y;
    struct Probe {
        float along;  // units from the view's left edge
        const SceneObject* hit;
    };
    const Probe probes[] = {
        {700.0f, &tile},    // the tile, in the view
        {800.0f, &tile},    // the badge there, but outside the inner mask
        {900.0f, &badge},   // inside both masks
        {1050.0f, nullptr}, // the badge and the tile, but outside the view
        {1200.0f, nullptr},
    };
    for (const Probe& p : probes) {
        const SceneObject* got = engine.Events().HitTest({v.x + p.along, y});
        EXPECT_EQ(got, p.hit) << "at " << p.along << ": " << (got ? got->name : "nothing");
    }
}

}  // namespace
}  // namespace hs
