/*
 * Turns a node about its local X or Y axis by dragging, and lets it spin on after a tap or a
 * release. Drag updates turn it directly and leave a velocity behind; the late tick applies that
 * velocity and damps it until it is too slow.
 */
#include "bricks/behaviours/RotatingTouchable.h"

#include "engine/render/Camera.h"
#include "foundation/geometry/GeometryClasses.h"

namespace KanvoVesko::Bricks {

void RotatingTouchable::OnCreate() {
  AbstractDraggable::OnCreate();
  // The angles are summed here and not read back, since one rotation can be expressed by different
  // Euler angles.
  eulerRotation = GetNode()->LocalEulerAngles();
  draggingPlane = Plane(Backward, Position());
  mainCam = Camera::Main();
}

bool RotatingTouchable::TurnsAboutY() const {
  if (rotationAxis != Axis::X && rotationAxis != Axis::Y) throw Error("The rotation axis is out of range");
  return rotationAxis == Axis::Y;
}

void RotatingTouchable::Rotate(float degrees) {
  (TurnsAboutY() ? eulerRotation.y : eulerRotation.x) += degrees;
  GetNode()->SetLocalEulerAngles(eulerRotation);
  onRotate.Invoke(this, degrees);
}

// The axes cross over: sideways movement turns about Y, upward movement about X.
void RotatingTouchable::Rotate(float xDegrees, float yDegrees) { Rotate(TurnsAboutY() ? xDegrees : yDegrees); }

Vec3 RotatingTouchable::PointUnder(PointerEvent pointer) const {
  return GeometryClasses::GetPlaneAndRayIntersectionPoint(draggingPlane, mainCam->ScreenRay(pointer->position));
}

void RotatingTouchable::HandleTap(PointerEvent) {
  isRotatingFreely = true;
  velocityX = velocityY = std::min(tapSpinVelocity, maxVelocity);
}

void RotatingTouchable::HandleDragBegin(PointerEvent pointer) {
  previousDragPosition = PointUnder(pointer);
  isRotatingFreely = false;
}

void RotatingTouchable::HandleDragUpdate(PointerEvent pointer) {
  const Vec3 point = PointUnder(pointer);
  // From x = 1 to 1.2 the velocity is -0.2, and the turn is that times AngleDragMultiplier.
  velocityX = previousDragPosition.x - point.x;
  velocityY = point.y - previousDragPosition.y;
  Rotate(velocityX * AngleDragMultiplier, velocityY * AngleDragMultiplier);
  previousDragPosition = point;
}

void RotatingTouchable::HandleDragEnd(PointerEvent) {
  isRotatingFreely = true;
  // From here the velocity is used as degrees per late tick, without the drag multiplier: -0.2
  // with a boost of 10 spins at -2, if maxVelocity allows.
  velocityX = Clamp(velocityX * rotationBoost, -maxVelocity, maxVelocity);
  velocityY = Clamp(velocityY * rotationBoost, -maxVelocity, maxVelocity);
}

void RotatingTouchable::OnLateTick() {
  if (!allowFreeRotation) isRotatingFreely = false;
  if (!isRotatingFreely) return;
  Rotate(velocityX, velocityY);
  velocityX *= angularAttenuation;
  velocityY *= angularAttenuation;
  // Only the velocity about the chosen axis counts. The event tells of a spin that ran down, not
  // of one cut short by a new drag or by allowFreeRotation.
  if (std::abs(TurnsAboutY() ? velocityX : velocityY) >= RestingVelocity) return;
  isRotatingFreely = false;
  onFreeRotationEnd.Invoke(this);
}

}  // namespace KanvoVesko::Bricks
