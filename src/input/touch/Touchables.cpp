/*
 * Connects a TouchInput's events to the virtual handlers of the touchable on the same node, then
 * raises the touchable's own event. Each OnCreate runs its base's first, so the TouchInput is
 * found before further gestures are hooked up. For objects dragged in space it also turns the
 * finger's screen position into a world position and samples the speed.
 */
#include "input/touch/Touchables.h"

#include "foundation/extensions/CameraExtensions.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::Touch {
namespace {

constexpr float VelocitySampleSeconds = 0.05f;

// Passes a gesture to the touchable's handler, and then to the listeners of its own event.
template <class Interface, class Touchable>
void Relay(PointerDataEvent& gesture, Touchable* touchable, void (Interface::*handler)(PointerEvent),
           Event<Ref<Interface>, PointerEvent>& event) {
  // The handler is called through a member pointer, so a subclass's override runs. The event is
  // held by reference because it is a member of the touchable itself.
  gesture.Add(touchable, [=, &event](PointerEvent pointer) {
    const Ref<Interface> sender = touchable;
    (touchable->*handler)(pointer);
    event.Invoke(sender, pointer);
  });
}

}  // namespace

// Looked up afresh until creation, since another component may be created first and ask.
Ref<TouchInput> AbstractTouchable::GetTouchInput() const { return touchInput ? touchInput : Get<TouchInput>(); }

void AbstractTouchable::OnCreate() {
  touchInput = Get<TouchInput>();
  if (!touchInput) throw Error(fmt::format("\"{}\" is touchable but has no TouchInput", GetNode()->Path()));
  Relay(touchInput->onTouchBegin, this, &ITouchable::HandleTouchBegin, onTouchBegin);
  Relay(touchInput->onTouchEnd, this, &ITouchable::HandleTouchEnd, onTouchEnd);
}

void AbstractTappable::OnCreate() {
  AbstractTouchable::OnCreate();
  Relay(GetTouchInput()->onTap, this, &ITappable::HandleTap, onTap);
}

void AbstractDraggable::OnCreate() {
  AbstractTappable::OnCreate();
  Relay(GetTouchInput()->onDragBegin, this, &IDraggable::HandleDragBegin, onDragBegin);
  Relay(GetTouchInput()->onDragUpdate, this, &IDraggable::HandleDragUpdate, onDragUpdate);
  Relay(GetTouchInput()->onDragEnd, this, &IDraggable::HandleDragEnd, onDragEnd);
}

void AbstractLateDraggable::OnCreate() {
  AbstractDraggable::OnCreate();
  Relay(GetTouchInput()->onDragLateUpdate, this, &ILateDraggable::HandleDragLateUpdate, onDragLateUpdate);
}

void AbstractDraggable3D::OnCreate() {
  AbstractLateDraggable::OnCreate();
  dragSettings = Get<DragSettings>();
}

Ref<DragSettings> AbstractDraggable3D::GetDragSettings() const {
  return dragSettings ? dragSettings : Get<DragSettings>();
}

// Needs OnCreate to have found a DragSettings. The height floor is applied before
// ModifyDragPosition, so the subclass has the last word on the result.
Vec3 AbstractDraggable3D::EvaluateDragPosition(Vec2 pointerPos) {
  const Ref<Camera> camera = GetTouchInput()->InputCamera();
  // With the object grabbed at an offset of (20, 10), a finger at (280, 190) aims at (300, 200),
  // which keeps the object from jumping to the finger.
  if (dragSettings->useDragOffset) pointerPos += GetTouchInput()->TouchOffset();

  Vec3 position;
  if (dragSettings->dragMode == DragMode::DistanceFromCamera) {
    position =
        CameraExtensions::ScreenPointToWorldPoint(camera, ToVec3(pointerPos, dragSettings->dragDistanceFromCamera));
  } else {
    const Ray ray = CameraExtensions::ScreenPointToRay2D(camera, pointerPos);
    position = Utils::GetPlaneAndRayIntersectionPoint(dragSettings->DraggingPlane(), ray, true);
  }
  position.y = std::max(position.y, dragSettings->minDragHeight);
  return ModifyDragPosition(position);
}

// At 0.02 s a call, the tests see 0, 0.02, 0.04 and 0.06, so the fourth call samples. A move of
// 0.3 units in that time gives 5 units a second; between samples the old velocity stands.
void AbstractDraggable3D::EvaluateDragVelocity() {
  if (dragVelocityCheckTime > VelocitySampleSeconds) {
    dragVelocity = (Position() - prevPosition) / dragVelocityCheckTime;
    prevPosition = Position();
    dragVelocityCheckTime = 0;
  }
  dragVelocityCheckTime += Time::Delta();
}

}  // namespace Wenmoor::Touch
