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
