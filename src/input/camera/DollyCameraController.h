#pragma once

#include "input/camera/CameraController.h"

namespace Wenmoor::CameraInput {

// While it is enabled, it holds the camera rig on a dolly in front of a build: one finger swings the dolly, and two
// slide it, each within its limits. The rig's own controller must be disabled meanwhile.
class DollyCameraController : public Component {
 public:
  Ref<CameraController> defaultCamController;
  Ref<Node> dollyTransform;  // its forward points at the camera
  // In degrees. Left and Up limit a finger that moves to the right, and upward.
  float camRotateLimit_Left = 30, camRotateLimit_Right = 15, camRotateLimit_Up = 15, camRotateLimit_Down = 15;
  float camPanLimit_Left = 5, camPanLimit_Right = 5, camPanLimit_Up = 3, camPanLimit_Down = 1;
  float distToDolly = 20;
  // 0 stands for any number.
  int touchInputsToRotate = 1, touchInputsToPan = 2;

  // The rig's pose for the dolly as it stands.
  Pose EvaluateTargetPosAndRotation() const;
  void ResetDolly() { dollyTransform->SetPositionAndRotation(dollyDefaultPos, dollyDefaultRotation); }
  void UpdateToDolly();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  void HandleDragUpdate(const std::vector<PointerEvent>& pointers);
  void HandleDragEnd();
  void BeginGesture(int touchCount);
  void SwingDolly();
  void SlideDolly();
  // Of every finger that the rig's input follows.
  Vec2 GetAverageTouchPos() const;
  // Since the gesture began, in screen heights.
  Vec2 FingerTravel() const;

  Ref<MultiTouchInput> input;
  Quat dollyDefaultRotation = Identity, localRotationUnderDolly = Identity;
  Vec3 dollyDefaultPos;
  Vec2 touchInitPos, multitouchInitPos;
  // Of the earlier gestures, and of the last one. Angles are yaw and pitch.
  Vec2 dragCamAnglesCumulative, currentDragAngles;
  Vec2 dragPosCumulative, currentDragPos;
  int prevTouchCount = 0;
};

}  // namespace Wenmoor::CameraInput
