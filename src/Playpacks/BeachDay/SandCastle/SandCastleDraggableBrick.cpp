/*
 * Adds a bounce and a fall to the base brick: taps play the bounce, while a drag or a drop rewinds
 * it so that the brick doesn't move on from a half-played pose.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleDraggableBrick.h"

#include "engine/physics/RigidBody.h"
#include "engine/tween/TweenAnimation.h"

namespace KanvoVesko::BeachDay {

void SandCastleDraggableBrick::Drop() {
  // A brick may have no bounce at all.
  if (onTapAnimation) onTapAnimation->Rewind();
  // Removed at once, so that the node never holds two bodies and listeners of OnDropStarted find
  // the new one.
  DestroyNow(Get<RigidBody>());
  GetNode()->Add<RigidBody>();
  OnDropStarted.Invoke();
}

void SandCastleDraggableBrick::HandleTap(PointerEvent pointer) {
  BaseDraggableBrick::HandleTap(pointer);
  // Quick taps let a running bounce finish.
  if (onTapAnimation && !onTapAnimation->IsPlaying()) onTapAnimation->Restart();
}

void SandCastleDraggableBrick::HandleDragBegin(PointerEvent pointer) {
  BaseDraggableBrick::HandleDragBegin(pointer);
  if (onTapAnimation) onTapAnimation->Rewind();
}

void SandCastleDraggableBrick::OnDestroy() {
  if (onTapAnimation) onTapAnimation->Kill();
  BaseDraggableBrick::OnDestroy();
}

}  // namespace KanvoVesko::BeachDay
