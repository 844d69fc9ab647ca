#pragma once

#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"

namespace KanvoVesko::Effects {
class RenderTexturePhotoEffect;
}
namespace KanvoVesko::Tokkels {
class TokkelProvider;
}

namespace KanvoVesko::BeachDay {

// A hidden camera that photographs a figure's head, from in front of it and a little above; the picture flies out of
// the toy camera onto the screen.
class BeachDaySnapHappyCamera : public Component {
 public:
  static constexpr float Rise = 1.5f;

  Ref<Effects::RenderTexturePhotoEffect> photoEffect;
  Ref<Node> toyCamera;
  Ref<Node> cameraTarget;  // what is photographed, or none
  float distance = 4;
  Ref<Camera> camera;  // on its node, found when first needed

  void SetTarget(Ref<Node> target) { cameraTarget = target; }
  // Throws for a distance of zero or less, and keeps the old one.
  void SetDistance(float newDistance);
  void TakePhoto();
};

// Owns the photo camera; its overlay joins the main camera's stack.
class BeachDaySnapHappyCamCollection : public Component {
 public:
  Ref<BeachDaySnapHappyCamera> snapHappyCam;
  Ref<Camera> snapHappyOverlayCamera;

  void TakePhotoOf(Ref<Node> target);
  void TakePhotoOf(Ref<Node> target, float distance);

 protected:
  void OnCreate() override;
};

// Its holder photographs the nearest other figure in view, within 10 units, or else itself.
class BeachDayCamera : public BeachDayHandAccessory {
 public:
  static constexpr float SubjectRange = 10, SelfieDistance = 4, BusySeconds = 1;

  Ref<BeachDaySnapHappyCamCollection> camCollection;

  void PerformHeldTapAction() override;

 private:
  void TakePhoto(const Tokkels::TokkelProvider& provider);
};

}  // namespace KanvoVesko::BeachDay
