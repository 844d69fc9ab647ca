#pragma once

#include "engine/render/Camera.h"
#include "figures/accessories/AccessoryItem.h"
#include "foundation/app/SceneLayers.h"

namespace Engine {
class NavigationObstacle;
}

namespace KanvoVesko::Tokkels::Accessories {

// Makes an item that is let go in mid-air fall onto the surface below, hop once, and then stand in the figures' way.
// Its node needs a NavigationObstacle; a TouchInput and a BrickConnectivity are optional.
class SurfaceDropItem : public Component {
 public:
  float dropHeightOffset = 0;
  bool overrideDropAngle = false;  // land at `dropAngle`, not as it was let go
  Vec3 dropAngle;
  LayerMask dropLayerMask = Layers::Bit(Layers::Default) | Layers::Bit(SceneLayers::Floor);
  // Not for a drop that a drag or a new connection cut short.
  Event<> onDroppedOnSurface;

  void DropDown();
  void DropToPosition(Vec3 target) { StartRoutine(DropToPosRoutine(target)); }
  // Of this item and those below its node. That of an item which a figure holds is never switched on.
  void SetNavObstaclesActive(bool value);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void HandleDragBegin();
  void HandleDragEnd();
  void HandleConnectedToOtherBrick(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick);
  // The walkable point nearest to what the ray meets. With none near, false and the point met.
  bool GetProjectedNavMeshPosition(Vec3 worldPos, Ray ray, Vec3& hitPoint) const;
  Vec3 ReleaseTarget() const;
  Routine DropToPosRoutine(Vec3 target);

  Ref<NavigationObstacle> floorDropObstacle;
  Ref<BrickConnectivity> brickConnectivity;
  Ref<TouchInput> touchInput;
  MainCameraRef mainCamera;
  int dropOnFloorRoutineID = 0;
};

}  // namespace KanvoVesko::Tokkels::Accessories
