#pragma once

#include "Playpacks/BeachDay/SandCastle/SandCastleDraggableBrick.h"

namespace Engine {
class RigidBody;
}

namespace KanvoVesko::BeachDay {

// A crab among the castle's bricks. The child may carry it, but once it is put on a brick, or dropped and lying still,
// it lets go of what it sits on and takes no finger any more: it has escaped.
class SandCastleCrab final : public Component {
 public:
  Ref<SandCastleDraggableBrick> draggableBrick;
  Ref<TouchInput> crabTouchInput;
  float velocityThreshold = 0.1f, angularVelocityThreshold = 0.1f;  // below both, it lies still

  bool HasEscaped() const { return escaped; }
  void Escape();
  void HandleConnectedToOther(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleDropStarted();

  // The nearest point of the floor found by spheres about `point` of radius `stepDistance`, twice that and so on, up
  // to `maxDistance`: of the colliders that the first sphere to meet any touches. Zero when none is met.
  static Vec3 FindVacantPlace(Vec3 point, float maxDistance, float stepDistance, LayerMask floorLayers);
  // The crab may jump anywhere.
  bool CanJumpTo(Vec3) const { return true; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine CheckRigidbodyMovement();

  RoutineHandle checkRbCoroutine;
  Ref<RigidBody> rb;
  bool escaped = false;
};

}  // namespace KanvoVesko::BeachDay
