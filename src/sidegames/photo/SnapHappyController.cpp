/*
 * Keeps cameras trained on their targets and takes photos with one enabled camera at a time. Each
 * photo normally passes the turn to the next camera, skipping those whose subject is hidden.
 * Choosing a camera other than the first holds it until a delay has run out, after which the turn
 * returns to camera 0.
 */
#include "sidegames/photo/SnapHappyController.h"

#include "activity/photos/PhotoEffects.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::SnapHappy {

void FollowCameraTarget::OnCreate() {
  // The distance set up in the scene is captured once and kept from then on.
  if (target) positionalOffset = Position() - target->Position();
}

void FollowCameraTarget::OnLateTick() {
  if (!target) return;
  const Vec3 position = target->Position() + positionalOffset;
  GetNode()->SetPositionAndRotation(position, LookRotation(target->Position() + lookRotationOffset - position));
}

void SnapHappyController::OnStart() {
  for (Ref<Camera> camera : cameras) camera->SetEnabled(false);
}

bool SnapHappyController::IsSubjectHidden(int index) const {
  const auto follow = cameras.at(index)->Get<FollowCameraTarget>();
  return follow && follow->target && !follow->target->IsActive();
}

// One pass at most, since every subject may be hidden; a held camera is never skipped. Without a photo the turn stays
// where it was.
int SnapHappyController::PhotoCameraIndex() const {
  if (cameras.empty()) return -1;
  int index = cameraIndex;
  for (int tries = 1; IsSubjectHidden(index); ++tries) {
    if (overrideCameraIndex || tries >= CountOf(cameras)) return -1;
    index = (index + 1) % CountOf(cameras);
  }
  return index;
}

void SnapHappyController::SetCameraIndex(int index) {
  if (index < 0 || index >= CountOf(cameras)) return;
  if (index != cameraIndex) overrideCameraIndex = false;
  cameraIndex = index;
  // Choosing the held camera again does not restart its delay, while changing to another one does.
  // Camera 0 is never held.
  if (index > 0 && !overrideCameraIndex) {
    overrideCameraIndex = true;
    MiscExtensions::Stop(cameraIndexCoroutine);
    cameraIndexCoroutine = StartRoutine(ResetCameraIndexCoroutine());
  }
}

void SnapHappyController::TakePhoto(Vec3 position) {
  const int index = PhotoCameraIndex();
  if (index < 0) return;
  // Stores the camera actually used, so that the next turn counts on from it and not from one that
  // was skipped.
  cameraIndex = index;
  for (int i = 0; i < CountOf(cameras); ++i) cameras[i]->SetEnabled(i == cameraIndex);
  if (photoEffect) photoEffect->TakePhoto(position, cameraIndex);
  if (!overrideCameraIndex) cameraIndex = NextIndex();
}

Routine SnapHappyController::ResetCameraIndexCoroutine() {
  co_await resetDelay;
  cameraIndex = 0;
  overrideCameraIndex = false;
}

}  // namespace KanvoVesko::SnapHappy
