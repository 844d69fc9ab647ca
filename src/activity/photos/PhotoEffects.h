#pragma once

#include "activity/photos/PicturePile.h"

namespace KanvoVesko::Effects {

// In a framed picture that shows a real snapshot.
class RenderTexturePhoto : public Component {
 public:
  Ref<UiImage> photoImage;
  Ref<UiRect> rect;

  void SetTexture(TexturePtr texture) { photoImage->texture = std::move(texture); }
  void Dispose() { SetTexture(nullptr); }
  Vec2 GetPosition() const { return rect->AnchoredPosition(); }
  void SetPosition(Vec2 position) { rect->SetAnchoredPosition(position); }
  Vec3 GetEulerRotation() const { return rect->GetNode()->LocalEulerAngles(); }
  void SetEulerRotation(Vec3 angles) { rect->GetNode()->SetLocalEulerAngles(angles); }
  void SetScale(Vec3 scale) { rect->GetNode()->SetLocalScale(scale); }
  void SetAsLastSibling() { rect->GetNode()->SetAsLastSibling(); }
};

// Takes real photos, with each of its cameras in turn.
class RenderTexturePhotoEffect : public PicturePile {
 public:
  std::vector<Ref<Camera>> snapCameras;  // each with a target of its own
  // Once for each picture, as it starts to leave.
  Event<> onPhotosCleared;

  // The picture flies out of `cameraPosition`. A camera that is not one of its own means the first.
  void TakePhoto(Vec3 cameraPosition);
  void TakePhoto(Vec3 cameraPosition, int index);
  void TakePhoto(Vec3 cameraPosition, Ref<Camera> camera) { TakePhoto(cameraPosition, IndexOf(snapCameras, camera)); }
  // Calls back once no picture shows, whatever sent the last one away.
  void ClearPhotos(Callback<> onAllPhotosCleared = {});

 protected:
  void HandlePictureLeaving() override;
  void HandlePictureGone(int slot) override;

 private:
  static constexpr const char* cameraClick = "sfx_emb_camera_click";
  static constexpr const char* clearPhoto = "sfx_emb_photo_swish";

  Ref<RenderTexturePhoto> Photo(int slot) const { return Picture(slot)->GetInChildren<RenderTexturePhoto>(); }
  Routine SnapRoutine(int slot, Vec3 cameraPosition);

  int cameraIndex = 0;
  Event<> onAllGone;
};

// Only pretends: it shows the pictures of a list in turn.
class PhotoEffect : public PicturePile {
 public:
  std::vector<TexturePtr> photos;
  Ref<Node> cameraTransform;  // where they fly out of

  void DoPictureEffect();
  void DoDelayedPictureEffect(float delay);
  void ClearPictures() { SendAway(); }

 protected:
  virtual Routine AnimateNextFramedImage(int slot) { return Show(slot, counter % CountOf(photos)); }
  // In the frame's image called "Photo".
  Routine Show(int slot, int photo);
};

// Always shows the chosen picture.
class PhotoEffectImageSelection : public PhotoEffect {
 public:
  int photoChoice = 0;

 protected:
  Routine AnimateNextFramedImage(int slot) override { return Show(slot, photoChoice); }
};

}  // namespace KanvoVesko::Effects
