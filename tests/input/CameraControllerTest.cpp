/*
 * Drives a camera rig with simulated fingers and scripted moves and checks where the rig and its
 * camera end up. The fixture builds a stage with a floor that pans the rig when dragged and a
 * figure that can be carried. The tests compare the ground point under a finger before and after a
 * move, or read the rig's x against its bounds. The rig carries out pans, while zooms and
 * overrides move the camera on it, so the two positions are checked separately.
 */
#include "content/common/PanRig.h"
#include "input/touch/MultiTouchInput.h"
#include "input/touch/Touchables.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using CameraInput::CameraController;
using CameraState = CameraController::CameraState;

// Tells the camera only that its drag has begun; any scrolling after that has to come from the
// camera following the finger itself.
class Carried : public AbstractDraggable {
 public:
  void HandleTap(PointerEvent) override {}
  void HandleDragBegin(PointerEvent) override { CameraController::Instance()->HandleItemStartDrag(this); }
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}
};

// The largest x, on either side, at which the rig comes to rest in the default layout.
constexpr float Limit = 6;

struct PanRig : testing::Test {
  void Build(Content::PanRigLayout layout = {}) {
    // The stage stays dormant until the rig, floor and figure are in place, so they wake together.
    const auto stage = Node::CreateDormant("Stage");
    rig = Content::AddPanRig(stage, layout);
    Content::PanWhenDragged(AddTouchBox(stage, "Floor", Down / 2, {200, 1, 30}), rig);
    const auto figure = AddTouchBox(stage, "Figure", {0, 4, 0}, One);
    figure->Add<TouchInput>();
    figure->Add<Carried>();
    stage->Wake();
    Step();
    camera = Camera::Main()->GetNode();
  }

  // On the floor, and past the drag threshold.
  void Grab(Finger& hand, const char* place) {
    hand.Down(place);
    hand.MoveBy({-12, 0});
  }
  // The raycast result is used unchecked, so the finger has to point at the ground and not at the
  // sky.
  Vec3 GroundUnder(const Finger& hand) const {
    const Ray ray = Camera::Main()->ScreenRay(hand.Position());
    return ray.GetPoint(*Plane().Raycast(ray));
  }
  float X() const { return rig->Position().x; }

  Ref<CameraController> rig;
  Ref<Node> camera;
  Finger finger{0}, second{1};
};

TEST_F(PanRig, ThePickedPointStaysUnderTheFinger) {
  // The room in z lets the rig follow the upward part of the drag too. In the default layout a
  // vertical move leaves it still, as the next test shows.
  Build({.minZ = -15, .maxZ = -7});
  Grab(finger, "0.7,0.3");
  // Taken after the grab, since the point that is held is the one under the finger once the drag
  // has begun.
  const Vec3 picked = GroundUnder(finger);
  finger.MoveBy({-250, 60}, 0.3f);
  // Resting before the release takes the speed out of the pan, so the rig does not coast
  // afterwards.
  finger.Hold(0.2f);
  EXPECT_TRUE(Near(GroundUnder(finger), picked));
  EXPECT_GT(X(), 1);

  const Vec3 released = rig->Position();
  finger.Up();
  StepSeconds(1);
  EXPECT_TRUE(Near(rig->Position(), released));
}

TEST_F(PanRig, VerticalMovesAndSpreadingFingersLeaveItStill) {
  Build();
  const Vec3 start = rig->Position();
  Grab(finger, "0.4,0.3");
  finger.MoveBy({0, 100}, 0.1f);
  EXPECT_TRUE(Near(rig->Position(), start));
  finger.MoveBy({0, -100});
  Grab(second, "0.6,0.3");
  // The fingers move by equal amounts in opposite directions, which cancel out in the pan.
  finger.MoveBy({-100, 0});
  second.MoveBy({100, 0});
  EXPECT_TRUE(Near(rig->Position(), start));
}

TEST_F(PanRig, AQuickReleaseCoastsAndStopsInBounds) {
  Build();
  finger.Flick("0.6,0.3", "0.5,0.3", 0.2f);
  const float released = X();
  StepSeconds(1);
  const float rested = X();
  EXPECT_GT(rested, released + 0.3f);
  StepSeconds(1);
  EXPECT_EQ(X(), rested);

  finger.Flick("0.7,0.3", "0.5,0.3", 0.1f);
  // The finger lets go while the rig is still in bounds, so it is the coasting that brings it to
  // the limit.
  ASSERT_LT(X(), Limit);
  StepSeconds(2);
  EXPECT_THAT(X(), testing::AllOf(testing::Gt(Limit - 0.6f), testing::Le(Limit + 0.011f)));
}

TEST_F(PanRig, OutsideTheBoundsItLagsAndSnapsBackAtATenthOfASecondAUnit) {
  Build();
  Grab(finger, "0.95,0.45");
  const Vec3 picked = GroundUnder(finger);
  finger.MoveTo("0.05,0.45", 0.3f);
  // The rig lags, so the picked point is no longer under the finger, and that gap is what the
  // finger asked for beyond the overshoot. With an overshoot of 4 and a gap of 2, asked is 6 and
  // the ratio 0.667.
  const float overshoot = X() - Limit, asked = overshoot + picked.x - GroundUnder(finger).x;
  ASSERT_GT(overshoot, 3);
  EXPECT_NEAR(overshoot / asked, 0.667f, 0.01f);

  finger.Up();
  int steps = 1;
  // Steps until a frame leaves x as it was. Starting from Infinity makes the first comparison
  // differ, so at least one step is taken.
  for (float before = Infinity; std::exchange(before, X()) != X(); ++steps) Step();
  // The way back takes a tenth of a second for each unit: an overshoot of 4 takes 0.4 seconds,
  // give or take three frames.
  EXPECT_NEAR(steps * Time::StepSeconds, overshoot * 0.1f, 3 * Time::StepSeconds);
  EXPECT_NEAR(X(), Limit, 0.02f);
}

TEST_F(PanRig, ItSnapsBackAlsoWhenTheLastFingerToLeaveOnlyRested) {
  Build();
  // The second finger lands either after the pan has ended or while it is still held. In both
  // cases the rig must wait out of bounds as long as that finger rests, and return once it lifts.
  for (const bool restsDuringThePan : {false, true}) {
    Grab(finger, "0.95,0.45");
    finger.MoveTo("0.05,0.45", 0.3f);
    if (!restsDuringThePan) finger.Up();
    second.Down("0.5,0.97");
    if (restsDuringThePan) finger.Up();
    StepSeconds(1);
    ASSERT_GT(X(), Limit + 1);
    second.Up();
    StepSeconds(2);
    EXPECT_NEAR(X(), Limit, 0.02f);
  }
}

TEST_F(PanRig, DraggingTheSkyLiftsItAndItSettlesAgain) {
  Build({.minZ = -20, .maxZ = -2});
  finger.Drag("0.2,0.95", "0.2,0.85");
  EXPECT_GT(rig->Position().y, 7);
  StepSeconds(5);
  EXPECT_NEAR(rig->Position().y, 6, 0.002f);
}

// Whether the resting finger is lifted or let go of without a word, the one that pans keeps its own hold.
TEST_F(PanRig, ARestingFingerThatGoesMakesNoJumpAndLeavesThePanToTheOther) {
  Build();
  for (const bool lifted : {true, false}) {
    const float way = lifted ? -1 : 1;  // and back, to stay in bounds
    second.Down("0.1,0.95");
    Grab(finger, "0.5,0.3");
    finger.MoveBy({way * 100, 0}, 0.1f);
    const float before = X();
    const Ref<MultiTouchInput> surface = rig->GetMultiTouchInput();
    // The resting finger went down first, so its touch is the first in the list.
    lifted ? second.Up() : surface->CancelTouch(surface->TouchEvents().at(0), false);
    finger.Hold(0.1f);
    EXPECT_NEAR(X(), before, 1e-3f);

    const Vec3 picked = GroundUnder(finger);
    finger.MoveBy({way * 150, 0}, 0.2f);
    EXPECT_TRUE(Near(GroundUnder(finger), picked)) << (lifted ? "lifted" : "cancelled");
    finger.Up();
    // Cancelling ended the touch on the surface but did not lift the finger, which has to go up
    // before the next use.
    if (!lifted) second.Up();
    StepSeconds(3);
  }
}

TEST_F(PanRig, ACarriedFigureScrollsItAtTheEdgesOnceItHasBeenInTheMiddle) {
  Build();
  finger.Down("Figure");
  // The jump to the edge skips the middle of the screen, so holding there must not scroll.
  finger.MoveTo("1,0.5");
  finger.Hold(0.5f);
  EXPECT_EQ(X(), 0);

  finger.MoveTo("0.5,0.5");
  // At 0.84 of the width the finger is not yet near enough to the edge to scroll.
  finger.MoveTo("0.84,0.5", 0.2f);
  EXPECT_EQ(X(), 0);
  finger.MoveTo("1,0.5");
  const float before = X();
  finger.Hold(0.5f);
  // Three units in half a second, so the rig scrolls at 6 units a second with the finger at the
  // very edge.
  EXPECT_NEAR(X() - before, 3, 0.01f);

  finger.MoveTo("0.1,0.5");
  finger.Hold(5);
  // Five seconds is more than the way across needs, so it is the bound that ends the scrolling.
  EXPECT_NEAR(X(), -Limit, 0.1f);
}

TEST_F(PanRig, ATouchResetsAZoomInHalfASecond) {
  Build();
  rig->ZoomMainCamera(3, 0.2f);
  StepSeconds(0.3f);
  EXPECT_TRUE(Near(camera->LocalPosition(), camera->Forward() * 3));
  finger.Down("0.1,0.95");
  // 0.45 and then 0.55 seconds after the touch lie just on either side of the half second that the
  // reset takes.
  finger.Hold(0.45f);
  EXPECT_EQ(rig->State(), CameraState::Zooming);
  finger.Hold(0.1f);
  EXPECT_EQ(rig->State(), CameraState::None);
  EXPECT_TRUE(Near(camera->LocalPosition(), Zero));
}

TEST_F(PanRig, AZoomOnATargetStopsShortOfIt) {
  Build();
  const Vec3 target{0, 1, 2}, direction = Normalized(target - camera->Position());
  rig->ZoomMainCameraTarget(target, 3, 0.2f);
  StepSeconds(0.3f);
  EXPECT_TRUE(Near(camera->Position(), target - direction * 3));
  // The camera has arrived by now, but the state stays Zooming.
  EXPECT_EQ(rig->State(), CameraState::Zooming);
}

TEST_F(PanRig, AnOverrideIgnoresFingersAndOneThatOutstaysItPansFromWhereItIs) {
  Build();
  const Pose shot{{2, 5, -9}, Euler(30, 10, 0)};
  rig->OverrideMainCameraPosition(shot.position, shot.rotation, 0.2f);
  StepSeconds(0.3f);
  // This finger stays down through the override and the reset, so the later pan comes from a touch
  // that began while fingers were ignored.
  Grab(finger, "0.8,0.3");
  finger.MoveBy({-200, 0}, 0.7f);
  EXPECT_TRUE(Near(camera->Position(), shot.position));
  EXPECT_TRUE(NearRotation(camera->Rotation(), shot.rotation));

  rig->ResetMainCameraPosition(0.1f);
  finger.Hold(0.3f);
  EXPECT_EQ(X(), 0);
  // The hold is measured anew after the reset, because the pan goes on from where the finger is
  // then and not from where it first went down.
  const Vec3 picked = GroundUnder(finger);
  finger.MoveBy({-100, 0}, 0.1f);
  EXPECT_TRUE(Near(GroundUnder(finger), picked));
}

// The rig's screen plane stays behind as the camera flies off; while it is away, fingers reach what it looks at.
TEST_F(PanRig, AnOverrideFarAheadLeavesTheScreenPlaneOutOfItsView) {
  Build();
  const auto target = Node::Create("FarAhead");
  target->SetPosition(rig->Position() + Forward * 40 + Up * 2);
  target->Add<BoxCollider>()->size = {6, 6, 1};
  int taps = 0;
  target->Add<TouchInput>()->onTap.Add(target, [&](PointerEvent) { ++taps; });
  rig->OverrideMainCameraPosition(target->Position() + Backward * 15, Identity, 0.2f);
  StepSeconds(0.3f);
  finger.Tap("0.5,0.5");
  // The tap reaches the target only if the rig's own screen plane does not catch it first.
  EXPECT_EQ(taps, 1);

  rig->ResetMainCameraPosition(0.1f);
  StepSeconds(0.2f);
  // Back at the rig, the plane has to be active again.
  EXPECT_TRUE(rig->screenPlaneCollider->GetNode()->IsActive());
}

TEST_F(PanRig, OnlyTheLastScriptedMoveArrives) {
  Build();
  Heard heard;
  const Vec3 start = rig->Position();
  rig->AnimateCameraPosition(start, start + Left, 5, {Unowned, [&] { heard.Add("first"); }});
  // Replaces the first move under way, whose callback must then never be heard.
  rig->AnimateCameraPosition(start, start + Right * 5, 5, {Unowned, [&] { heard.Add("second"); }});
  StepSeconds(0.5f);
  // The 5 is a speed and not a time: half a second covers about 2.5 units, and the whole way of 5
  // is done well before 3.5 seconds.
  EXPECT_LT(X(), 2.6f);
  StepSeconds(3);
  EXPECT_THAT(heard.Take(), ElementsAre("second"));
  EXPECT_EQ(X(), 5);
}

TEST_F(PanRig, TheCameraStandsBackOnASquareScreenAndLooksPastAnObstructionForAFrame) {
  // Set before the stage is built, so the rig wakes on a 4:3 screen.
  Screen::SetSize(1024, 768);
  Build();
  EXPECT_TRUE(Near(camera->LocalPosition(), camera->Forward() * -3));
  rig->CompensateForViewportObstruction(CameraInput::CardinalDirections::East, 0.25f);
  // Both obstructions are given in the same frame and both take effect, one in the camera's
  // position and the other in its rotation.
  rig->CompensateForViewportObstruction(CameraInput::CardinalDirections::South, 0.9f);
  Step();
  EXPECT_FLOAT_EQ(camera->LocalPosition().x, -1.25f);
  EXPECT_TRUE(NearRotation(camera->Rotation(), Euler(25, 0, 0)));
  Step();
  // The shift lasts a single frame, so a caller has to ask for it again in each frame in which the
  // view is obstructed.
  EXPECT_EQ(camera->LocalPosition().x, 0);
}

}  // namespace
}  // namespace Testing
