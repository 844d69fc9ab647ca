#include "bricks/behaviours/LooseBrickSwitches.h"

#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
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
  brickConnectivity->onDisconnectedFromOther.Add(this, [this] {
    if (!touchInput->IsDragging()) SetLoose(true);
  });
}

void DraggableBrickGravity::OnStart() {
  if (IsLeftLoose() && !touchInput->IsDragging()) AddPhysicsBody();
}

void DraggableBrickGravity::SetLoose(bool loose) {
  if (!loose) return RemovePhysicsBody();
  RiseOutOfFixedShapes();
  AddPhysicsBody();
}

// A brick that hangs below it by its studs and was carried along with it holds nothing up: the two would float.
bool DraggableBrickGravity::IsLeftLoose() const {
  return std::ranges::none_of(brickConnectivity->DirectlyAttachedBricksToHoles(), [&](Ref<BrickConnectivity> lower) {
    return lower && !lower->GetNode()->IsWithin(GetNode());
  });
}

void DraggableBrickGravity::RiseOutOfFixedShapes() {
  constexpr int MostRises = 8;
  const Ref<Node> node = GetNode();
  std::vector<Ref<Collider>> bodies;
  for (Ref<BrickConnectivity> brick : node->GetAllInChildren<BrickConnectivity>()) {
    if (brick->bodyCollider && brick->bodyCollider->IsActiveAndEnabled()) bodies.push_back(brick->bodyCollider);
  }
  const auto isFixed = [&](Ref<Collider> shape) {
    return !shape->isTrigger && !shape->GetNode()->IsWithin(node) && !shape->GetInParent<RigidBody>();
  };
  for (int i = 0; i < MostRises; ++i) {
    float rise = 0;
    for (Ref<Collider> body : bodies) {
      const Bounds bounds = body->WorldBounds();
      const Pose pose{body->Position(), body->GetNode()->Rotation()};
      for (Ref<Collider> shape :
           Physics::OverlapBox(bounds.Center(), bounds.Extents(), Identity, Physics::DefaultMask)) {
        if (isFixed(shape) && Physics::Penetration(body, pose, shape))
          rise = std::max(rise, shape->WorldBounds().max.y - bounds.min.y);
      }
    }
    if (rise <= 0) return;
    node->Translate(Up * rise);
  }
}

void DraggableBrickGravity::AddPhysicsBody() { SetConstraints(GetNode()->GetOrAdd<RigidBody>()); }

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
