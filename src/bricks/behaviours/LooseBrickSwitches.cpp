#include "bricks/behaviours/LooseBrickSwitches.h"

#include "bricks/utils/BrickUtils.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/RigidBody.h"

namespace KanvoVesko::Bricks {

void LooseBrickSwitch::OnCreate() {
  touchInput = Get<TouchInput>();
  brickConnectivity = Get<BrickConnectivity>();
  touchInput->onDragBegin.Add(this, [this] { SetLoose(false); });
  touchInput->onDragEnd.Add(this, [this] {
    if (IsLeftLoose()) SetLoose(true);
  });
  brickConnectivity->onConnectedToOther.Add(this, [this] { SetLoose(false); });
  // Let go from one seat straight onto another, the first one's loss is heard before the new seat is: it is not loose.
  brickConnectivity->onDisconnectedFromOther.Add(this, [this] {
    if (!touchInput->IsDragging() && IsLeftLoose()) SetLoose(true);
  });
}

void DraggableBrickGravity::OnStart() {
  if (IsLeftLoose() && !touchInput->IsDragging()) AddPhysicsBody();
}

void DraggableBrickGravity::SetLoose(bool loose) {
  if (!loose) {
    // What it carries moves with it and has no body of its own either: with its colliders off for the carrying, one
    // left with a body fell through everything.
    for (Ref<DraggableBrickGravity> brick : GetAllInChildren<DraggableBrickGravity>()) brick->RemovePhysicsBody();
    return;
  }
  // It falls with all that it carries. A brick on top that was seated elsewhere by its overhang lets go of that seat:
  // still bound to it, it was dragged along under the ground.
  if (BrickUtils::IsSeatedByWhatItCarries(GetNode())) brickConnectivity->Disconnect(false);
  BrickUtils::RiseOutOfFixedShapes(GetNode());
  AddPhysicsBody();
}

// A brick that hangs below it by its studs and was carried along with it holds nothing up: the two would float.
bool DraggableBrickGravity::IsLeftLoose() const {
  return std::ranges::none_of(brickConnectivity->DirectlyAttachedBricksToHoles(), [&](Ref<BrickConnectivity> lower) {
    return lower && !lower->GetNode()->IsWithin(GetNode());
  });
}

void DraggableBrickGravity::AddPhysicsBody() {
  SetConstraints(GetNode()->GetOrAdd<RigidBody>());
  comingToRest.Stop();
  comingToRest = StartRoutine(RiseWhenJammedRoutine());
}

// The body is looked up once, as the fall past the ground does; the watch ends with it.
Routine DraggableBrickGravity::RiseWhenJammedRoutine() {
  bool wasAsleep = false;
  for (const Ref<RigidBody> body = Get<RigidBody>(); body;) {
    co_await NextFrame();
    const bool asleep = body && body->IsSleeping() && !body->IsKinematic();
    if (asleep && !wasAsleep && BrickUtils::IsJammedInFixedShapes(GetNode())) {
      BrickUtils::RiseOutOfFixedShapes(GetNode());
      body->WakeUp();
      continue;
    }
    wasAsleep = asleep;
  }
}

// At once, since a body may be wanted again in the same step.
void DraggableBrickGravity::RemovePhysicsBody() { DestroyNow(Get<RigidBody>()); }

void DraggableBrickGravity::SetConstraints(Ref<RigidBody> body) const {
  body->SetLocks(
      {FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX, FreezeRotationY, FreezeRotationZ});
}

void NavigationObstacleToggle::OnCreate() {
  navigationObstacle = Get<NavigationObstacle>();
  LooseBrickSwitch::OnCreate();
}

void NavigationObstacleToggle::SetNavigationObstacleState(bool enabled) { navigationObstacle->SetEnabled(enabled); }

}  // namespace KanvoVesko::Bricks
