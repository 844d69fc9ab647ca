/*
 * Turns drags on the rig's touch input into swings and slides of a dolly, and places the rig from
 * the dolly's pose at each tick. A drag is measured from an anchor taken when the number of
 * fingers changes, and its step is cut so that the total with earlier gestures keeps to the
 * limits. The dolly's pose is rebuilt from its default and that total, so rounding errors do not
 * pile up in it.
 */
#include "input/camera/DollyCameraController.h"

#include "input/touch/MultiTouchInput.h"

namespace Wenmoor::CameraInput {
namespace {

constexpr Vec2 DegreesPerScreenHeight{90, 45};
constexpr float UnitsPerScreenHeight = -10;  // the build goes along with the fingers

bool Takes(int fingersWanted, int touchCount) { return fingersWanted == 0 || fingersWanted == touchCount; }

// The step is cut to its own bounds first, so that a long drag back from one limit need not fly on to the other; then
// to as much as keeps the total between the limits.
Vec2 StepWithin(Vec2 step, Vec2 stepMin, Vec2 stepMax, Vec2 total, Vec2 min, Vec2 max) {
  // At a total of 20 with limits -15 and 30, a step of 45 passes step bounds of -30 and 60, and
  // the second clamp cuts it to 10, which makes 30.
  return glm::clamp(glm::clamp(step, stepMin, stepMax), min - total, max - total);
}

}  // namespace

Pose DollyCameraController::EvaluateTargetPosAndRotation() const {
  return {dollyTransform->Position() + dollyTransform->Forward() * distToDolly,
          dollyTransform->Rotation() * localRotationUnderDolly};
}

void DollyCameraController::OnCreate() {
  input = defaultCamController->Get<MultiTouchInput>();
  dollyDefaultPos = dollyTransform->Position();
  dollyDefaultRotation = dollyTransform->Rotation();
  // The rig's turn relative to the dolly: while the dolly has its default rotation, the rig keeps
  // the one it has now.
  localRotationUnderDolly = Inverse(dollyDefaultRotation) * defaultCamController->GetNode()->Rotation();
}

void DollyCameraController::OnEnable() {
  input->onDragUpdate.Add(this, &DollyCameraController::HandleDragUpdate);
  input->onDragEnd.Add(this, &DollyCameraController::HandleDragEnd);
  dragCamAnglesCumulative = currentDragAngles = dragPosCumulative = currentDragPos = {};
  prevTouchCount = 0;
}

void DollyCameraController::OnDisable() {
  if (!input) return;
  input->onDragUpdate.RemoveAllOf(this);
  input->onDragEnd.RemoveAllOf(this);
}

void DollyCameraController::OnTick() { UpdateToDolly(); }

void DollyCameraController::UpdateToDolly() {
  const Pose pose = EvaluateTargetPosAndRotation();
  defaultCamController->GetNode()->SetPositionAndRotation(pose.position, pose.rotation);
}

void DollyCameraController::HandleDragUpdate(const std::vector<PointerEvent>& pointers) {
  const int touchCount = CountOf(pointers);
  if (touchCount == 0) return;
  if (touchCount != prevTouchCount) BeginGesture(touchCount);
  if (Takes(touchInputsToRotate, touchCount)) SwingDolly();
  if (Takes(touchInputsToPan, touchCount)) SlideDolly();
}

void DollyCameraController::HandleDragEnd() {
  // With 0, the next touch begins a new gesture even if it has as many fingers as the last;
  // otherwise it would be measured from the old anchor.
  if (input->TouchEvents().empty()) prevTouchCount = 0;
}

void DollyCameraController::BeginGesture(int touchCount) {
  (touchCount == 1 ? touchInitPos : multitouchInitPos) = GetAverageTouchPos();
  // Banks the last step before the caller measures a new one from the fresh anchor: 10 degrees
  // swung earlier join the total, and the new step starts at 0.
  if (Takes(touchInputsToRotate, touchCount)) dragCamAnglesCumulative += currentDragAngles;
  if (Takes(touchInputsToPan, touchCount)) dragPosCumulative += currentDragPos;
  prevTouchCount = touchCount;
}

void DollyCameraController::SwingDolly() {
  // A yaw step may reach twice as far as the limit on its side, a pitch step across the whole range.
  const float pitchRange = camRotateLimit_Up + camRotateLimit_Down;
  currentDragAngles =
      StepWithin(FingerTravel() * DegreesPerScreenHeight, {-2 * camRotateLimit_Right, -pitchRange},
                 {2 * camRotateLimit_Left, pitchRange}, dragCamAnglesCumulative,
                 {-camRotateLimit_Right, -camRotateLimit_Down}, {camRotateLimit_Left, camRotateLimit_Up});
  const Vec2 total = dragCamAnglesCumulative + currentDragAngles;
  // Order matters: the left factor yaws about the world's Up, the right one pitches about the
  // dolly's own Right.
  dollyTransform->SetRotation(AngleAxis(total.x, Up) * dollyDefaultRotation * AngleAxis(total.y, Right));
}

void DollyCameraController::SlideDolly() {
  // A step may reach across the whole range.
  const Vec2 range{camPanLimit_Left + camPanLimit_Right, camPanLimit_Up + camPanLimit_Down};
  currentDragPos = StepWithin(FingerTravel() * UnitsPerScreenHeight, -range, range, dragPosCumulative,
                              {-camPanLimit_Left, -camPanLimit_Down}, {camPanLimit_Right, camPanLimit_Up});
  // The offset is added in world axes, so a swung dolly still slides the same way.
  dollyTransform->SetPosition(dollyDefaultPos + ToVec3(dragPosCumulative + currentDragPos, 0));
}

Vec2 DollyCameraController::GetAverageTouchPos() const {
  Vec2 sum;
  for (PointerEvent pointer : input->TouchEvents()) sum += pointer->position;
  return sum / static_cast<float>(input->TouchEvents().size());
}

Vec2 DollyCameraController::FingerTravel() const {
  // Height divides both axes, so pixels count alike across and up: 540 on a screen 1080 high make
  // 0.5, or 45 degrees of yaw before the limits.
  return (GetAverageTouchPos() - (prevTouchCount == 1 ? touchInitPos : multitouchInitPos)) / Screen::Size().y;
}

}  // namespace Wenmoor::CameraInput
