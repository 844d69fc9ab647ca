#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {
class RenderTexturePhotoEffect;
}

namespace KanvoVesko::SnapHappy {

// Keeps a photo camera at its distance from a subject, looking at a point just above it.
class FollowCameraTarget : public Component {
 public:
  Ref<Node> target;
  Vec3 lookRotationOffset{0, 0.85f, 0};

  Ref<Node> Target() const { return target; }
  // The offset from the subject, taken when the component is created.
  Vec3 PositionalOffset() const { return positionalOffset; }

 protected:
  void OnCreate() override;
  void OnLateTick() override;

 private:
  Vec3 positionalOffset;
};

// Takes photos through its cameras in turn, skipping a camera whose subject is hidden. A camera chosen with
// SetCameraIndex is held for 8 seconds, and then the turns go on from the first.
class SnapHappyController : public Component {
 public:
  static constexpr float ResetSeconds = 8;

  std::vector<Ref<Camera>> cameras;
  Ref<Effects::RenderTexturePhotoEffect> photoEffect;

  Ref<Effects::RenderTexturePhotoEffect> PhotoEffect() const { return photoEffect; }
  int CameraIndex() const { return cameraIndex; }
  bool IsHoldingCamera() const { return overrideCameraIndex; }
  // False while the subject of the camera whose turn it is, and of every one after it, is hidden.
  bool CanTakePhoto() const { return PhotoCameraIndex() >= 0; }

  // An index outside the list is ignored.
  virtual void SetCameraIndex(int index);
  // The picture flies out of `position`. When every camera's subject is hidden, or the held one's, there is no photo.
  virtual void TakePhoto(Vec3 position);
  // Waits, then the turns start again from the first camera.
  virtual Routine ResetCameraIndexCoroutine();

 protected:
  void OnStart() override;

  bool IsSubjectHidden(int index) const;
  // The camera of the next photo, or -1 for none.
  int PhotoCameraIndex() const;
  int NextIndex() const { return (cameraIndex + 1) % CountOf(cameras); }

  RoutineHandle cameraIndexCoroutine;
  bool overrideCameraIndex = false;
  int cameraIndex = 0;
  Wait resetDelay = WaitForSeconds(ResetSeconds);
};

}  // namespace KanvoVesko::SnapHappy
