#pragma once

#include "bricks/BaseDraggableBrick.h"

namespace KanvoVesko::Bricks {

// Makes the BaseDraggableBrick on its node hop back to where it started, or onto the brick it started on, when it is
// let go without being attached.
class ReturnToOrigin : public Component {
 public:
  bool returnToOrigin = true;

  void SetBrickConnectivityOrigin(Ref<BrickConnectivity> origin) { brickConnectivityOrigin = origin; }
  // Also takes it off whatever it sits on, without events.
  void Return();
  // Onto the origin's first peg, unless something else has taken that.
  void AttachToOrigin();

 protected:
  void OnCreate() override { baseDraggableBrick = Get<BaseDraggableBrick>(); }
  void OnStart() override;

 private:
  static constexpr float ReturnDuration = 0.45f;
  static constexpr float ReturnJumpMultiplier = 2.25f;  // the height of the hop

  Ref<BrickConnectivity> Brick() const { return baseDraggableBrick->GetBrickConnectivity(); }
  void RecordOrigin();
  Routine ReturnToRoutine(Pose target);

  Ref<BaseDraggableBrick> baseDraggableBrick;
  Ref<BrickConnectivity> brickConnectivityOrigin;
  RoutineHandle returnToRoutine;
  Vec3 originalPosition;
  Quat originalRotation;
};

}  // namespace KanvoVesko::Bricks
