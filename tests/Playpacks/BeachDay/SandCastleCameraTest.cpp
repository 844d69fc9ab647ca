#include "Playpacks/BeachDay/SandCastle/SandCastleCameraController.h"
#include "content/common/PanRig.h"
#include "engine/core/Application.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using BeachDay::SandCastleCameraController;

// The rig on a floor that hands its drags to the rig's fingers, and a dolly 20 units in front of it.
struct CastleCamera : testing::Test {
  void SetUp() override {
    const auto stage = Node::CreateDormant("Stage");
    const auto rig = Content::AddPanRig(stage);
    Content::PanWhenDragged(AddTouchBox(stage, "Floor", Down / 2, {200, 1, 200}), rig);
    dolly = stage->AddChild("Dolly", {0, 1, 10}, Euler(0, 180, 0));
    camera = stage->AddChild("CastleCamera")->Add<SandCastleCameraController>();
    camera->defaultCamController = rig;
    camera->dollyTransform = dolly;
    stage->Wake();
    rig->SetEnabled(false);
    Step();
    rest = {dolly->Position(), dolly->Rotation()};
  }

  // Degrees about world up, from the dolly's rest.
  float Yaw() const {
    const Vec3 from = rest.rotation * Forward, to = dolly->Rotation() * Forward;
    return std::atan2(Dot(Cross(from, to), Up), Dot(from, to)) * Rad2Deg;
  }
  void Drag(Finger& hand, Vec2 by, const char* from = "0.5,0.3") {
    hand.Down(from);
    hand.MoveBy(by, 0.3f);
  }
  float Height() const { return Screen::Size().y; }

  Ref<Node> dolly;
  Ref<SandCastleCameraController> camera;
  Pose rest;
  Finger finger{0}, second{1};
};

TEST_F(CastleCamera, OneFingerTurnsWithinItsLimitsHoweverLongTheDrag) {
  // Each from the rest pose, as on entering build mode.
  const auto restart = [&] {
    camera->ResetDolly();
    camera->SetEnabled(false);
    camera->SetEnabled(true);
  };
  for (const float screens : {0.6f, 1.5f}) {
    Drag(finger, {Height() * screens, 0}, "0.05,0.3");
    finger.Up();
    EXPECT_NEAR(Yaw(), 30, 0.01f);
    restart();
    Drag(finger, {-Height() * screens, 0}, "0.95,0.3");
    finger.Up();
    EXPECT_NEAR(Yaw(), -15, 0.01f);
    restart();
  }
  // A long swing back from one limit stops at the middle.
  Drag(finger, {Height(), 0}, "0.05,0.3");
  finger.Up();
  Drag(finger, {-Height() * 1.5f, 0}, "0.95,0.3");
  finger.Up();
  EXPECT_NEAR(Yaw(), 0, 0.01f);
  // The rig sits 20 along the dolly's forward, turned with it.
  const Pose pose = camera->EvaluateTargetPosAndRotation();
  EXPECT_TRUE(Near(pose.position, dolly->Position() + dolly->Forward() * 20));
  Step();
  EXPECT_TRUE(Near(camera->defaultCamController->Position(), pose.position));
}

TEST_F(CastleCamera, SuccessiveTurnsAddUpButNeverPassTheLimit) {
  Drag(finger, {Height() / 9, 0});  // 10 degrees, less what the drag's threshold takes
  finger.Up();
  const float once = Yaw();
  EXPECT_GT(once, 5);
  Drag(finger, {Height() / 9, 0});
  finger.Up();
  EXPECT_NEAR(Yaw(), 2 * once, 0.01f);
  Drag(finger, {Height() / 2, 0}, "0.05,0.3");
  finger.Up();
  EXPECT_NEAR(Yaw(), 30, 0.01f);
}

TEST_F(CastleCamera, TwoFingersPanAgainstTheFingersAndLiftingOneBanksThePan) {
  finger.Down("0.4,0.3");
  second.Down("0.6,0.3");
  finger.MoveBy({0, 2 * Height()}, 0.2f);
  second.MoveBy({0, 2 * Height()}, 0.2f);
  EXPECT_NEAR(dolly->Position().y, rest.position.y - 1, 0.01f);  // at most 1 below
  EXPECT_NEAR(Yaw(), 0, 0.01f);                                  // two fingers do not turn

  second.Up();
  finger.Hold(0.1f);
  EXPECT_NEAR(dolly->Position().y, rest.position.y - 1, 0.01f);
  EXPECT_NEAR(Yaw(), 0, 0.01f);  // the turn starts from where the remaining finger is
  finger.MoveBy({Height() / 9, 0}, 0.2f);
  EXPECT_NEAR(Yaw(), 10, 0.01f);
  EXPECT_NEAR(dolly->Position().y, rest.position.y - 1, 0.01f);
}

}  // namespace
}  // namespace Testing
