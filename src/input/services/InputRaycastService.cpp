#include "input/services/InputRaycastService.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/utils/DebugLines.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::Inputs {
namespace {

std::vector<Ref<IRaycastTarget>> TargetsOn(Ref<Node> node) {
  return node ? node->GetAll<IRaycastTarget>() : std::vector<Ref<IRaycastTarget>>();
}

}  // namespace

// Callbacks made during construction do not keep their owner alive, so the gesture service does not hold on to this.
InputRaycastService::InputRaycastService(std::shared_ptr<IInputGestureService> gestures)
    : inputGestureService(std::move(gestures)),
      subscriptions{{&IInputGestureService::Pressed, {this, &InputRaycastService::HandlePressed}},
                    {&IInputGestureService::Released, {this, &InputRaycastService::HandleReleased}},
                    {&IInputGestureService::Tapped, {this, &InputRaycastService::HandleTapped}},
                    {&IInputGestureService::LongPressed, {this, &InputRaycastService::HandleLongPressed}},
                    {&IInputGestureService::DragBegan, {this, &InputRaycastService::HandleDragBegan}}} {
  for (const auto& [gesture, listener] : subscriptions) std::invoke(gesture, inputGestureService).AddListener(listener);
}

void InputRaycastService::RemoveListeners() {
  for (const auto& [gesture, listener] : subscriptions)
    std::invoke(gesture, inputGestureService).RemoveListener(listener);
}

void InputRaycastService::SetCamera(Ref<Camera> newCamera) {
  if (!newCamera) return;
  camera = newCamera;
  hittableLayers = camera->layers;
}

Ray InputRaycastService::GetRayFromScreenPosition(Vec2 screenPosition) const {
  return camera->ScreenRay(screenPosition);
}

void InputRaycastService::ForceCurrentObject(Ref<Node> sceneObject, int /*touchID*/) {
  HandleReleased();
  currentObject = sceneObject;
}

void InputRaycastService::HandlePressed(TouchInfoPtr touch) {
  if (!camera) SetCamera(Camera::Main());
  if (!camera) return;
  ray = GetRayFromScreenPosition(touch->currentPosition);
  if (showDebugRay) DrawDebugRay();

  const auto hit = Physics::Raycast(ray, rayLength, hittableLayers);
  const Ref<Node> pressed = hit ? hit->node : nullptr;
  if (pressed) raycastPressed.Trigger(pressed);
  for (Ref<IRaycastTarget> target : TargetsOn(pressed)) {
    target->OnPressed();
    target->OnDrag(touch);
  }
  currentObject = pressed;
}

void InputRaycastService::HandleReleased() {
  if (currentObject) raycastReleased.Trigger(currentObject);
  for (Ref<IRaycastTarget> target : TargetsOn(currentObject)) target->OnReleased();
  lastObject = std::exchange(currentObject, nullptr);
}

void InputRaycastService::HandleTapped() {
  if (lastObject) raycastTapped.Trigger(lastObject);
  for (Ref<IRaycastTarget> target : TargetsOn(lastObject)) target->OnTapped();
  lastObject = nullptr;
}

void InputRaycastService::HandleDragBegan(TouchInfoPtr touch) {
  if (currentObject) raycastDragBegan.Trigger(currentObject, touch);
}

void InputRaycastService::DrawDebugRay() {
  const auto draw = [from = ray.origin, to = ray.GetPoint(debugRayLength)] { DebugLines::Draw(from, to, Color::Blue); };
  StartDetachedRoutine(this, Utils::DoActionForDuration(debugRayDuration, {this, draw}));
}

}  // namespace Wenmoor::Inputs
