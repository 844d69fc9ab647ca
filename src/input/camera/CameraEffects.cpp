/*
 * Plays scripted moves on a camera node below this one: glides to a local pose, shakes, zooms
 * towards a point and returns to rest. Each is a coroutine that writes the camera's pose once a
 * frame, and StartMove lets one run at a time through the single movementRoutine handle. The zoom
 * and the return share two damping velocities that outlive a routine. The two overrides write the
 * pose past that handle, so a move still under way writes over them on its next frame.
 */
#include "input/camera/CameraEffects.h"

#include "foundation/curves/Tween.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko {
namespace {

constexpr float RestSqrDistance = 0.0001f;
constexpr float RestAngle = 0.001f;

}  // namespace

void CameraEffects::OnDestroy() {
  // A successor may have registered itself before this one goes, and its entry must survive.
  if (instance == this) instance = nullptr;
}

void CameraEffects::OverrideCameraCoordinates(Ref<Node> refTransform, float t) {
  if (t >= 1) return OverrideCameraPositionRotation(refTransform->Position(), refTransform->Rotation());
  // Starts from this node's pose, not the camera's present one, so repeated calls with t = 0.5
  // give the same midpoint rather than creeping nearer.
  OverrideCameraPositionRotation(Lerp(Position(), refTransform->Position(), t),
                                 Slerp(GetNode()->Rotation(), refTransform->Rotation(), t));
}

void CameraEffects::OverrideCameraPositionRotation(Vec3 position, Quat rotation) {
  camTransform->SetPositionAndRotation(position, rotation);
}

// A move of no duration calls back inside the start, and what the callback starts must keep its handle.
void CameraEffects::StartMove(Routine move) {
  CancelMovement();
  const RoutineHandle started = StartRoutine(std::move(move));
  if (started.IsRunning()) movementRoutine = started;
}

void CameraEffects::MoveCameraToOffset(Vec3 targetOffset, Quat targetRotation, float duration, Callback<> callback) {
  StartMove(MoveToOffsetRoutine({targetOffset, targetRotation}, duration, callback));
}

Routine CameraEffects::MoveToOffsetRoutine(Pose target, float duration, Callback<> callback) {
  const Pose start{camTransform->LocalPosition(), camTransform->LocalRotation()};
  for (float elapsed = 0; elapsed < duration;) {
    const float eased = Tween::QuadInOut(elapsed, 0, 1, duration);
    camTransform->SetLocalPosition(Lerp(start.position, target.position, eased));
    camTransform->SetLocalRotation(Lerp(start.rotation, target.rotation, eased));
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  // The loop's last step ran with elapsed below duration and so fell short of the end; this lands
  // exactly, and is the whole move when duration is 0.
  camTransform->SetLocalPosition(target.position);
  camTransform->SetLocalRotation(target.rotation);
  callback();
}

void CameraEffects::ShakeCamera(float magnitudeMultiplier, float zoomEffectMultiplier) {
  StartMove(ShakeRoutine(magnitudeMultiplier, zoomEffectMultiplier));
}

Routine CameraEffects::ShakeRoutine(float magnitudeMultiplier, float zoomEffectMultiplier) {
  const Vec3 base = camTransform->LocalPosition();
  // The local rotation is dropped for the shake and stays identity afterwards, while the position
  // returns to where the shake found it.
  camTransform->SetLocalRotation(Identity);
  for (float elapsed = 0; elapsed < shakeDuration;) {
    const float progress = elapsed / shakeDuration;
    const float swing = shakeMagnitude * verticalShakeCurve.Evaluate(progress) * magnitudeMultiplier;
    const float recoil = zPosShakeCurve.Evaluate(progress) * zoomEffectMultiplier;
    camTransform->SetLocalPosition(base + shakeDir * swing + Backward * recoil);
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  camTransform->SetLocalPosition(base);
  camTransform->SetLocalRotation(Identity);
}

void CameraEffects::ZoomFocus(Vec3 lookAtPos, float distance, float duration, Callback<> callback) {
  ZoomFocus(lookAtPos, distance, duration, defaultZoomSmoothTime, defaultZoomSmoothTime, callback);
}

void CameraEffects::ZoomFocus(Vec3 lookAtPos, float distance, float duration, float smoothTime,
                              float /*resetSmoothTime*/, Callback<> callback) {
  StartMove(ZoomFocusRoutine(lookAtPos, distance, duration, smoothTime, callback));
}

// The camera slides sideways to face the point, rather than turning to it.
Routine CameraEffects::ZoomFocusRoutine(Vec3 lookAtPos, float distance, float duration, float smoothTime,
                                        Callback<> callback) {
  // Measured from the rest position, with the part along Right taken out. For a point (3, 0, 10)
  // from rest, lookDir is (0, 0, 10), and at distance 4 the target is (3, 0, 6) from rest.
  const Vec3 lookDir = ProjectOnPlane(lookAtPos - Position(), Right);
  const Pose target{lookAtPos - Normalized(lookDir) * distance, LookRotation(lookDir)};
  for (float elapsed = 0; elapsed < duration;) {
    camTransform->SetPositionAndRotation(
        SmoothDamp(camTransform->Position(), target.position, zoomCamPositionVelocity, smoothTime),
        Utils::SmoothDampRotation(camTransform->Rotation(), target.rotation, zoomCamRotationVelocity, smoothTime));
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  callback();
}

void CameraEffects::ResetCamera() {
  // Drops the speed that the last zoom left behind, which the overload called below would carry
  // on.
  zoomCamPositionVelocity = {};
  zoomCamRotationVelocity = 0;
  ResetCamera(defaultZoomSmoothTime);
}

void CameraEffects::ResetCamera(float smoothTime) { StartMove(ResetRoutine(smoothTime)); }

bool CameraEffects::IsAtRest() const {
  return SqrMagnitude(camTransform->LocalPosition()) <= RestSqrDistance &&
         Angle(camTransform->Forward(), GetNode()->Forward()) <= RestAngle;
}

Routine CameraEffects::ResetRoutine(float smoothTime) {
  // Damping nears its target without quite reaching it, so the loop ends on a tolerance: 0.01
  // units, which is 0.0001 squared, and a small angle between the forward directions.
  while (!IsAtRest()) {
    camTransform->SetLocalPosition(
        SmoothDamp(camTransform->LocalPosition(), Zero, zoomCamPositionVelocity, smoothTime));
    camTransform->SetLocalRotation(
        Utils::SmoothDampRotation(camTransform->LocalRotation(), Identity, zoomCamRotationVelocity, smoothTime));
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko
