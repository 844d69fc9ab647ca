#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "engine/render/Camera.h"
#include "foundation/app/SceneLayers.h"
#include "foundation/geometry/NavAreaMask.h"

namespace Engine {
class NavigationAgent;
}

namespace KanvoVesko::Bricks {

// A vehicle that stays on the navigation mesh while a finger moves it. It needs a NavigationAgent on its node.
class BaseDraggable3DVehicle : public AbstractDraggable3D {
 public:
  // These two are for subclasses that look for the road themselves.
  static constexpr float MaxDistanceFromNavigationMesh = 1.2f;
  LayerMask dragWalkableLayerMask = Layers::Bit(SceneLayers::Floor);
  NavAreaMask areaMask;

  void HandleTap(PointerEvent) override {}
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  void OnCreate() override;

  virtual void UpdateDragging(PointerEvent pointer, Vec3 dragPosition);
  // Only for a drag that is seen through the main camera.
  virtual void EndDragging(PointerEvent pointer, Vec3 endDragPosition);
  // This form always takes the drag settings' rotation.
  virtual void SetPositionAndRotation(Vec3 targetPosition, Quat targetRotation);

  // The nearest point, at the drag height; or false, and `previousPosition`.
  bool TryGetPointOnNavigationMesh(Vec3 position, float maxDistance, Vec3& point) const;

  Ref<NavigationAgent> navAgent;
  MainCameraRef mainCam;
  Vec3 previousPosition;  // the last one accepted

 private:
  void FreeAgent();
};

}  // namespace KanvoVesko::Bricks
