/*
 * Drives the movement stick and the fire button of the arena scene and reads what they publish. A
 * pointer event is either handed straight to the stick or queued on the engine and handled when
 * the session steps. The results land in static fields of the joystick classes, which do not
 * belong to one scene, and from there reach the human's snake once StartMatch has created it.
 */
#include "match/FireJoystick.h"
#include "match/MoveJoystick.h"
#include "platform/core/RectTransform.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

using ControlsTest = ArenaFixture;

TEST_F(ControlsTest, TheStickPublishesTheDirectionAndStopsTheKnobAtTheRim) {
    MoveJoystick& stick = *session->Arena().moveStick;
    // With a range of 50, the pointer at 80 puts the knob at 50, while the pointer at 20 is
    // followed exactly. The direction has length 1 in both cases, so a short pull steers as firmly
    // as a long one.
    stick.movementRange = 50;
    Vector2 b = stick.buttonBack->Position();
    struct Case { Vector2 pointer, knob, direction; };
    const Case cases[] = {{b + Vector2{80, 0}, b + Vector2{50, 0}, {1, 0}},
                          {b + Vector2{0, 20}, b + Vector2{0, 20}, {0, 1}}};
    for (const Case& c : cases) {
        PointerEventData e;
        e.position = c.pointer;
        stick.MyUpdate(e);
        EXPECT_NEAR(stick.buttonKnob->Position().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(stick.buttonKnob->Position().y, c.knob.y, 1e-3f);
        EXPECT_NEAR(MoveJoystick::direction.x, c.direction.x, 1e-6f);
        EXPECT_NEAR(MoveJoystick::direction.y, c.direction.y, 1e-6f);
    }
    // The last case left the direction (0, 1), so the angle is in degrees and straight up reads
    // 90.
    EXPECT_FLOAT_EQ(MoveJoystick::angle, 90.0f);
    // A press on the very centre changes nothing.
    PointerEventData centre;
    // The offset is zero here and has no direction to normalise, so the (0, 1) from the second
    // case has to survive.
    centre.position = b;
    stick.MyUpdate(centre);
    EXPECT_FLOAT_EQ(MoveJoystick::direction.y, 1.0f);
}

TEST_F(ControlsTest, ReleasingTheStickKeepsKnobAndCourse) {
    StartMatch();
    MoveJoystick& stick = *session->Arena().moveStick;
    Vector2 b = stick.buttonBack->Position();
    auto& engine = session->GetEngine();
    engine.QueuePointer({PointerPhase::Down, 1, b + Vector2{-30, 0}});
    // The finger ends far outside the stick but keeps control of it: (-300, 10) normalises to
    // about (-0.999, 0.033).
    engine.QueuePointer({PointerPhase::Move, 1, b + Vector2{-300, 10}});
    engine.QueuePointer({PointerPhase::Up, 1, b + Vector2{-300, 10}});
    Step();
    EXPECT_LT(MoveJoystick::direction.x, -0.99f);
    EXPECT_LT(stick.buttonKnob->Position().x, b.x - 100.0f);
    // The snake needs time to turn, so its own direction is checked only after these frames.
    Step(120);
    EXPECT_LT(MoveJoystick::direction.x, -0.99f);
    EXPECT_LT(gm->myPlayer->direction().x, -0.99f);  // the snake went on the stick's way
}

TEST_F(ControlsTest, FireButtonAndHReachTheHornAttack) {
    StartMatch();
    SceneObject& fire = session->Arena().fireButton->Object();
    const int before = gm->myPlayer->SegmentCount();
    session->GetEngine().QueuePointer({PointerPhase::Down, 2, fire.GetComponent<RectTransform>()->WorldRect().Center()});
    Step();
    EXPECT_TRUE(FireJoystick::isDown);
    EXPECT_TRUE(gm->myPlayer->isOnAttack);
    EXPECT_EQ(gm->myPlayer->SegmentCount(), before - 1);  // the attack costs the human a segment
    session->GetEngine().QueuePointer({PointerPhase::Up, 2, fire.GetComponent<RectTransform>()->WorldRect().Center()});
    Step();
    EXPECT_FALSE(FireJoystick::isDown);
    EXPECT_TRUE(gm->myPlayer->isOnAttack);  // a release never cuts the burst short
    // Sixty frames outlast the burst, which at sixty frames a second takes about 21 to slow down
    // and 15 to close.
    Step(60);
    EXPECT_FALSE(gm->myPlayer->isOnAttack);
    EXPECT_FLOAT_EQ(gm->myPlayer->speedScale, 1.0f);

    PressKey(Key::H);
    EXPECT_TRUE(gm->myPlayer->isOnAttack);
    EXPECT_EQ(gm->myPlayer->SegmentCount(), before - 2);
}

TEST_F(ControlsTest, BothControlsCanBeHeldWithTwoFingers) {
    StartMatch();
    MoveJoystick& stick = *session->Arena().moveStick;
    Vector2 b = stick.buttonBack->Position();
    Vector2 f = session->Arena().fireButton->Object().GetComponent<RectTransform>()->WorldRect().Center();
    auto& engine = session->GetEngine();
    engine.QueuePointer({PointerPhase::Down, 1, b + Vector2{0, 40}});
    // The second finger lands between the first one's press and move, so the stick has to follow
    // pointer 1 by its identifier.
    engine.QueuePointer({PointerPhase::Down, 2, f});
    engine.QueuePointer({PointerPhase::Move, 1, b + Vector2{40, 0}});
    Step();
    EXPECT_TRUE(FireJoystick::isDown);
    EXPECT_FLOAT_EQ(MoveJoystick::direction.x, 1.0f);
    EXPECT_TRUE(gm->myPlayer->isOnAttack);
}

TEST_F(ControlsTest, ButtonModeHidesTheFireKnob) {
    FireJoystick& fire = *session->Arena().fireButton;
    EXPECT_TRUE(fire.isJusrPress);
    EXPECT_FALSE(fire.buttonKnob->Object().ActiveSelf());
}

}  // namespace
}  // namespace hs
