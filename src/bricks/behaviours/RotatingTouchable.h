#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::Bricks {

// A part that a finger turns about one axis, and that spins on after a release or a tap. Speeds are degrees a step.
class RotatingTouchable : public AbstractDraggable {
 public:
  enum class Axis { X, Y };

  float angularAttenuation = 0.95f;  // what is left of the speed after each step
  float tapSpinVelocity = 5;
  float maxVelocity = 20;
  float rotationBoost = 25;  // from the drag's last step, in world units, to the speed at the release
  bool allowFreeRotation = true;
  Axis rotationAxis = Axis::Y;

  Event<Ref<RotatingTouchable>, float> onRotate;  // with the degrees turned
  Event<Ref<RotatingTouchable>> onFreeRotationEnd;

  bool AllowFreeRotation() const { return allowFreeRotation; }
  void SetAllowFreeRotation(bool value) { allowFreeRotation = value; }

  virtual void Rotate(float degrees);
  // A sideways move turns a Y part, and an upward one an X part.
  virtual void Rotate(float xDegrees, float yDegrees);

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  static constexpr float AngleDragMultiplier = 35;  // degrees for each unit dragged

  void OnCreate() override;
  void OnLateTick() override;

  Vec3 eulerRotation;  // local
  bool isRotatingFreely = false;
  float velocityX = 0, velocityY = 0;

 private:
  static constexpr float RestingVelocity = 0.1f;

  bool TurnsAboutY() const;
  Vec3 PointUnder(PointerEvent pointer) const;

  Vec3 previousDragPosition;
  Plane draggingPlane;
  MainCameraRef mainCam;
};

}  // namespace KanvoVesko::Bricks
