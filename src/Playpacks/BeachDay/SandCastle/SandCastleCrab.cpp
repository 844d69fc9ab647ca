/*
 * Watches the crab's brick for the two events that can end in an escape: joining another brick,
 * which frees the crab at once, and a drop, which starts a frame-by-frame check of its new body.
 * Both lead to Escape, which sets the flag, shuts off touch and lets go of the brick.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleCrab.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace KanvoVesko::BeachDay {

void SandCastleCrab::OnStart() {
  draggableBrick->GetBrickConnectivity()->onConnectedToOther.Add(this, &SandCastleCrab::HandleConnectedToOther);
  draggableBrick->OnDropStarted.Add(this, &SandCastleCrab::HandleDropStarted);
}

void SandCastleCrab::OnDestroy() {
  checkRbCoroutine.Stop();
  // The brick may already be gone, and its events with it.
  if (!draggableBrick) return;
  draggableBrick->GetBrickConnectivity()->onConnectedToOther.RemoveAllOf(this);
  draggableBrick->OnDropStarted.RemoveAllOf(this);
}

Vec3 SandCastleCrab::FindVacantPlace(Vec3 point, float maxDistance, float stepDistance, LayerMask floorLayers) {
  // A step of nothing would never grow past the distance.
  if (!(stepDistance > 0)) return {};
  // With a step of 0.4 and a limit of 1 the radii are 0.4 and 0.8; 1.2 is past the limit, so the
  // limit itself is not tried.
  for (float radius = stepDistance; radius <= maxDistance; radius += stepDistance) {
    std::optional<Vec3> nearest;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(point, radius, floorLayers)) {
      const Vec3 onIt = collider->ClosestPoint(point);
      if (!nearest || Distance(onIt, point) < Distance(*nearest, point)) nearest = onIt;
    }
    if (nearest) return *nearest;
  }
  // A caller can't tell this from a floor point at the origin.
  return {};
}

void SandCastleCrab::Escape() {
  escaped = true;
  crabTouchInput->SetTouchable(false);
  draggableBrick->GetBrickConnectivity()->Disconnect(true);
}

void SandCastleCrab::HandleConnectedToOther(Ref<BrickConnectivity>, Ref<BrickConnectivity>) { Escape(); }

void SandCastleCrab::HandleDropStarted() {
  // The body that the drop has just given it: one from before went with the drag that took it out of the list.
  rb = draggableBrick->Get<RigidBody>();
  if (!rb) return;
  AxisLocks locks = rb->Locks();
  // With its turning locked on all three axes, the crab can't topple as it falls.
  locks.turnX = locks.turnY = locks.turnZ = true;
  rb->SetLocks(locks);
  checkRbCoroutine.Stop();
  checkRbCoroutine = StartRoutine(CheckRigidbodyMovement());
}

Routine SandCastleCrab::CheckRigidbodyMovement() {
  // Squares are compared, which saves the roots: a threshold of 0.1 is tested as 0.01.
  const auto still = [this] {
    return SqrMagnitude(rb->Velocity()) < velocityThreshold * velocityThreshold &&
           SqrMagnitude(rb->AngularVelocity()) < angularVelocityThreshold * angularVelocityThreshold;
  };
  while (rb && !still()) co_await NextFrame();
  // A body that has gone, or a new drag, ends the check without an escape.
  if (rb && !draggableBrick->IsDragging()) Escape();
}

}  // namespace KanvoVesko::BeachDay
