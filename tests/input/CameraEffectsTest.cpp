/*
 * Checks the scripted camera effects: eased moves, zooms, shakes and blends towards a reference.
 * The camera hangs under a rig at (0, 4, -10), so its local position shows an effect's offset and
 * its world position where it really stands. Callbacks are gathered in heard, which shows both
 * that a move arrived and that a replaced one stayed silent.
 */
#include "input/camera/CameraEffects.h"

#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

struct CameraMoves : testing::Test {
  Callback<> Say(std::string what) {
    return {Unowned, [this, what] { heard.Add(what); }};
  }

  Ref<Node> rig = Node::Create("Stage")->AddChild("Rig", {0, 4, -10});
  Ref<Node> camera = rig->AddChild("Camera");
  Ref<CameraEffects> effects = rig->Add<CameraEffects>([this](auto& added) { added.camTransform = camera; });
  Heard heard;
};

TEST_F(CameraMoves, EaseToAnOffsetAndComeToRestAgain) {
  effects->MoveCameraToOffset(Right * 4, Euler(0, 40, 0), 1, Say("arrived"));
  StepSeconds(0.25f);
  // An even move would be at 1 after a quarter of the time; 0.5 shows the slow start.
  EXPECT_NEAR(camera->LocalPosition().x, 0.5f, 0.08f);
  StepSeconds(0.8f);
  EXPECT_EQ(camera->LocalPosition(), Right * 4);
  EXPECT_THAT(heard.Take(), ElementsAre("arrived"));

  effects->ResetCamera();
  // The reset takes no callback, so the test waits until no routine is running.
  EXPECT_TRUE(StepUntil([] { return RunningRoutineCount() == 0; }, 5));
  EXPECT_TRUE(Near(camera->LocalPosition(), Zero, 0.01f));
  EXPECT_TRUE(NearRotation(camera->LocalRotation(), Identity));
}

TEST_F(CameraMoves, AZoomSlidesSidewaysAndANewMoveSilencesIt) {
  effects->ZoomFocus({3, 0, -7}, 2.5f, 10, Say("zoomed"));
  StepSeconds(5);
  // The camera has slid to the target's x. From (3, 4, -10) the target lies along (0, -4, 3) / 5,
  // and 2.5 units short of it is (3, 2, -8.5).
  EXPECT_TRUE(Near(camera->Position(), {3, 2, -8.5f}, 0.01f));
  EXPECT_TRUE(Near(camera->Forward(), {0, -0.8f, 0.6f}, 0.01f));

  effects->MoveCameraToOffset(Up, Identity, 0, Say("jumped"));
  // With no duration the move arrives within the call. The zoom has not reported yet, and the six
  // seconds below outlast its time.
  EXPECT_THAT(heard.Take(), ElementsAre("jumped"));
  StepSeconds(6);
  EXPECT_THAT(heard.Take(), IsEmpty());
  EXPECT_EQ(camera->LocalPosition(), Up);
}

TEST_F(CameraMoves, AShakeFollowsItsCurvesAndRestoresItsBase) {
  effects->verticalShakeCurve = AnimationCurve::Constant(1);
  effects->zPosShakeCurve = AnimationCurve::Constant(2);
  camera->SetLocalPosition(Right);
  effects->ShakeCamera(3, 0.5f);
  // Applied at once and on top of the base (1, 0, 0): y gets 1 * 3 and z loses 2 * 0.5.
  EXPECT_TRUE(Near(camera->LocalPosition(), {1, 3, -1}));
  StepSeconds(2.1f);
  EXPECT_EQ(camera->LocalPosition(), Right);
}

TEST_F(CameraMoves, ABlendTowardsAReferenceStopsAtBothEnds) {
  const Ref<Node> reference = rig->AddChild("Reference", Right * 4);
  reference->SetRotation(Euler(0, 80, 0));
  // The way is held between 0 and 1. Each call blends from the rest position and not from the
  // previous result, or -1 would not lead back to 0.
  for (const auto& [t, way] : {std::pair{0.25f, 0.25f}, {-1, 0}, {3, 1}}) {
    effects->OverrideCameraCoordinates(reference, t);
    EXPECT_TRUE(Near(camera->LocalPosition(), Right * 4 * way)) << t;
    EXPECT_TRUE(NearRotation(camera->Rotation(), Euler(0, 80 * way, 0))) << t;
  }
}

}  // namespace
}  // namespace Testing
