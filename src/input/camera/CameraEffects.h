#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {

// Scripted moves of a camera that hangs below this node, whose pose is the camera's rest. A move stops the one under
// way where it is, without its callback. One to a scene.
class CameraEffects : public Component {
 public:
  Ref<Node> camTransform;
  float shakeMagnitude = 1;
  Vec3 shakeDir = Up;
  float shakeDuration = 2;
  // Over 0..1 of a shake: along shakeDir, and backwards.
  AnimationCurve verticalShakeCurve, zPosShakeCurve;
  float defaultZoomSmoothTime = 0.5f;

  static Ref<CameraEffects> Instance() { return instance; }
  Ref<Node> CamTransform() const { return camTransform; }

  // These two act at once, and stop nothing. The first goes `t` of the way from rest to the reference.
  void OverrideCameraCoordinates(Ref<Node> refTransform, float t);
  void OverrideCameraPositionRotation(Vec3 position, Quat rotation);

  // To a local pose.
  void MoveCameraToOffset(Vec3 targetOffset, Quat targetRotation, float duration, Callback<> callback = {});
  void ShakeCamera(float magnitudeMultiplier = 1, float zoomEffectMultiplier = 1);
  // Glides for `duration` towards `distance` before the point, and stays wherever that gets it.
  void ZoomFocus(Vec3 lookAtPos, float distance, float duration, Callback<> callback = {});
  void ZoomFocus(Vec3 lookAtPos, float distance, float duration, float smoothTime, float resetSmoothTime,
                 Callback<> callback = {});
  // Back to rest: from a standstill, or keeping the speed of the last zoom.
  void ResetCamera();
  void ResetCamera(float smoothTime);
  void CancelMovement() { movementRoutine.Stop(); }

 protected:
  void OnCreate() override { instance = this; }
  void OnDestroy() override;

 private:
  void StartMove(Routine move);
  Routine MoveToOffsetRoutine(Pose target, float duration, Callback<> callback);
  Routine ShakeRoutine(float magnitudeMultiplier, float zoomEffectMultiplier);
  Routine ZoomFocusRoutine(Vec3 lookAtPos, float distance, float duration, float smoothTime, Callback<> callback);
  Routine ResetRoutine(float smoothTime);
  bool IsAtRest() const;

  static inline Ref<CameraEffects> instance;

  Vec3 zoomCamPositionVelocity;
  float zoomCamRotationVelocity = 0;
  RoutineHandle movementRoutine;
};

}  // namespace KanvoVesko
