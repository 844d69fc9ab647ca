/*
 * Feeds the shared pile with pictures, either rendered from a scene camera or picked from a list.
 * Each request hands the pile a routine that fills the slot's image and then flies it in. For
 * rendered pictures, the pile's hooks also play a sound, drop the texture and release waiting
 * callbacks.
 */
#include "activity/photos/PhotoEffects.h"

#include "engine/audio/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {

void RenderTexturePhotoEffect::TakePhoto(Vec3 cameraPosition) {
  Sounds::Play(cameraClick);
  AddPicture([&](int slot) { return SnapRoutine(slot, cameraPosition); });
}

void RenderTexturePhotoEffect::TakePhoto(Vec3 cameraPosition, int index) {
  cameraIndex = index >= 0 && index < CountOf(snapCameras) ? index : 0;
  TakePhoto(cameraPosition);
}

Routine RenderTexturePhotoEffect::SnapRoutine(int slot, Vec3 cameraPosition) {
  const Ref<Camera> camera = snapCameras.at(cameraIndex);
  // Carries on from a camera chosen by index: of three, camera 2 is followed by 0.
  cameraIndex = (cameraIndex + 1) % CountOf(snapCameras);
  Photo(slot)->Dispose();
  // Drawn with the next picture: a step has no time for a picture of the whole scene.
  const auto photo = RenderTexture::Create(camera->target->Width(), camera->target->Height());
  camera->RenderLaterInto(photo);
  Photo(slot)->SetTexture(photo);
  co_await FlyInRoutine(slot, cameraPosition);
}

void RenderTexturePhotoEffect::ClearPhotos(Callback<> onAllPhotosCleared) {
  if (!IsAnyPictureShown()) return onAllPhotosCleared();
  onAllGone.Add(onAllPhotosCleared);
  SendAway();
}

void RenderTexturePhotoEffect::HandlePictureLeaving() {
  Sounds::Play(clearPhoto);
  onPhotosCleared.Invoke();
}

void RenderTexturePhotoEffect::HandlePictureGone(int slot) {
  Photo(slot)->Dispose();
  // The pile has already hidden this picture, so it no longer counts. The list is emptied before
  // the calls, so a callback can queue a new one.
  if (!IsAnyPictureShown()) std::exchange(onAllGone, {}).Invoke();
}

void PhotoEffect::DoPictureEffect() {
  // The pile raises its counter first, so a list of three shows in the order 1, 2, 0.
  AddPicture([this](int slot) { return AnimateNextFramedImage(slot); });
}

void PhotoEffect::DoDelayedPictureEffect(float delay) {
  StartRoutine(Utils::DoAfter(delay, {this, &PhotoEffect::DoPictureEffect}));
}

Routine PhotoEffect::Show(int slot, int photo) {
  Picture(slot)->FindDescendant("Photo")->Get<UiImage>()->texture = photos.at(photo);
  co_await FlyInRoutine(slot, cameraTransform->Position());
}

}  // namespace KanvoVesko::Effects
