#pragma once

#include "input/services/InputGestureService.h"

namespace Engine {
class Camera;
}

namespace Wenmoor::Inputs {

using NodeRegister = Events::IEventRegister<Ref<Node>>;

// A component that wants to hear when the InputRaycastService hits its node.
class IRaycastTarget {
 public:
  virtual ~IRaycastTarget() = default;
  virtual NodeRegister& Pressed() = 0;
  virtual NodeRegister& Released() = 0;
  virtual NodeRegister& Tapped() = 0;
  virtual Events::IEventRegister<TouchInfoPtr>& Drag() = 0;

  virtual void OnPressed() = 0;
  virtual void OnReleased() = 0;
  virtual void OnTapped() = 0;
  // Once, straight after OnPressed. The record stays live.
  virtual void OnDrag(TouchInfoPtr touchInfo) = 0;
};

class IInputRaycastService {
 public:
  virtual ~IInputRaycastService() = default;
  virtual NodeRegister& RaycastPressed() = 0;
  virtual NodeRegister& RaycastReleased() = 0;
  virtual NodeRegister& RaycastTapped() = 0;
  // With an empty node when the press hit nothing.
  virtual NodeRegister& RaycastLongPressed() = 0;
  virtual Events::IEventRegister<Ref<Node>, TouchInfoPtr>& RaycastDragBegan() = 0;

  // Until this is called, the main camera.
  virtual void SetCamera(Ref<Camera> camera) = 0;
  virtual Ray GetRayFromScreenPosition(Vec2 screenPosition) const = 0;
  // Releases the pressed node, and goes on as if this one had been pressed.
  virtual void ForceCurrentObject(Ref<Node> sceneObject, int touchID) = 0;
};

// Tells which node each gesture was made on. It keeps one pressed node, whatever the number of fingers.
class InputRaycastService : public SharedObject, public IInputRaycastService {
 public:
  bool showDebugRay = false;
  float debugRayLength = 25;
  float debugRayDuration = 1;
  float rayLength = 500;

  explicit InputRaycastService(std::shared_ptr<IInputGestureService> inputGestureService);
  ~InputRaycastService() override { RemoveListeners(); }

  NodeRegister& RaycastPressed() override { return raycastPressed; }
  NodeRegister& RaycastReleased() override { return raycastReleased; }
  NodeRegister& RaycastTapped() override { return raycastTapped; }
  NodeRegister& RaycastLongPressed() override { return raycastLongPressed; }
  Events::IEventRegister<Ref<Node>, TouchInfoPtr>& RaycastDragBegan() override { return raycastDragBegan; }

  void SetCamera(Ref<Camera> newCamera) override;
  Ray GetRayFromScreenPosition(Vec2 screenPosition) const override;
  void ForceCurrentObject(Ref<Node> sceneObject, int touchID) override;

 private:
  using Gesture = IInputGestureService::TouchRegister& (IInputGestureService::*)();
  using Subscription = std::pair<Gesture, Callback<TouchInfoPtr>>;

  void RemoveListeners();
  void HandlePressed(TouchInfoPtr touch);
  void HandleReleased();
  void HandleTapped();
  void HandleLongPressed() { raycastLongPressed.Trigger(currentObject); }
  void HandleDragBegan(TouchInfoPtr touch);
  void DrawDebugRay();

  std::shared_ptr<IInputGestureService> inputGestureService;
  std::vector<Subscription> subscriptions;
  Ref<Camera> camera;
  LayerMask hittableLayers = 0;
  Ray ray;
  Ref<Node> currentObject;
  Ref<Node> lastObject;  // kept from a release for the tap that may follow

  Events::EventSlot<Ref<Node>> raycastPressed, raycastReleased, raycastTapped, raycastLongPressed;
  Events::EventSlot<Ref<Node>, TouchInfoPtr> raycastDragBegan;
};

}  // namespace Wenmoor::Inputs
