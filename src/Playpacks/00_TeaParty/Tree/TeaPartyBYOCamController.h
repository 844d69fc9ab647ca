#pragma once

#include "input/camera/CameraController.h"

namespace KanvoVesko::TeaParty {

// While it is enabled, it holds the camera rig on a dolly in front of the tree: one finger swings the dolly, and two
// slide it. The rig's own controller must be disabled meanwhile.
class TeaPartyBYOCamController : public Component {
 public:
  Ref<CameraInput::CameraController> defaultCamController;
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
  Vec2 FingerPoint() const;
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

}  // namespace KanvoVesko::TeaParty
