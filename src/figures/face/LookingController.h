#pragma once

#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace KanvoVesko::Tokkels {

// Turns a figure's head towards a point, through two animator floats. Each way of looking enables the component and
// replaces the one before; the temporary ones go back to looking around.
class LookingController : public Component {
 public:
  Ref<Node> neckJointTransform;
  Ref<Animator> animator;
  Vec2 maxLookAngles{5, 45};   // degrees: vertical, horizontal
  float twitchMultiplier = 1;  // scales the pauses between glances, and the smoothing
  bool lookAtCameraOccasionally = true;
  Ref<Node> objectOfInterest;

  Ref<Node> ObjectOfInterest() const { return objectOfInterest; }

  void LookAround();
  // The head stays on the last point.
  void StopLookAround() { lookRoutine.Stop(); }
  void LookIntoCamera(Ref<Camera> camera, float duration);
  void SetTemporaryObjectOfInterest(Ref<Node> target, float duration);
  void SetObjectOfInterestIndefinitely(Ref<Node> target) { SetTemporaryObjectOfInterest(target, Infinity); }
  void SetTemporaryPointOfInterest(Vec3 point, float duration);
  void SetPointOfInterestIndefinitely(Vec3 point);
  void Stop() { SetEnabled(false); }
  void ResetNeckRotation();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateTick() override;
  void OnDisable() override;

 private:
  void StartLooking(Routine look);
  Routine LookAroundRoutine();
  Routine FollowRoutine(Ref<Node> target, float duration);
  Routine LookAtPointRoutine(Vec3 point, float duration);
  bool CanLookIntoCamera() const;
  Vec3 RandomGlance() const;
  void ApplyAngles() const;

  MainCameraRef mainCam;
  Ref<Node> helperTransform;  // the neck's rest frame
  RoutineHandle lookRoutine;
  Vec3 lookAtPosition;
  Vec2 smoothedLookAngles, velocity;
  float smoothing = 0;
};

}  // namespace KanvoVesko::Tokkels
