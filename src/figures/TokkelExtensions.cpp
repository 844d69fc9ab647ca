/*
 * Takes figures off bricks, checks their hands for an item, and handles loose bricks that are
 * lifted or thrown. A throw first sends the figures on the stack through JumpFromBrick, which
 * settles where they land, and then starts the brick's own flight. LeaveLooseSupportsBehind and
 * MayStillTakeSeat both work on the links that pair a peg with a hole.
 */
#include "figures/TokkelExtensions.h"

#include "engine/navigation/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko {

void TokkelExtensions::JumpFromBrick(Ref<Tokkel> figure, Ref<BrickConnectivity> brick, Vec3 targetPosition,
                                     Callback<> callback) {
  const Ref<BrickConnectivity> feet = figure->GetBrickConnectivity();
  // Tested before anything changes, so a figure that has nothing to do with the brick keeps its
  // footing and its current action.
  if (!feet->IsConnectedTo(brick) && !figure->GetNode()->IsWithin(brick->GetNode())) return;
  feet->Disconnect(true);
  // On the floor's nearest point, however far: a brick flicked towards the viewer at the tree had carried Ramsa past
  // the front of the floor, and landed where it does not reach she could walk nowhere, out of every finger's reach.
  const Vec3 landing = NavMesh::NearestPoint(targetPosition).value_or(targetPosition);
  figure->JumpTo(landing, figure->GetDragSettings()->DragRotation(), callback);
}

void TokkelExtensions::JumpFromBrick(Ref<Tokkel> figure, Ref<BrickConnectivity> brick, Callback<> callback,
                                     float distanceToJump) {
  // The height is replaced, not lowered by an amount: from y = 3 with a minDragHeight of 0.2, the
  // target lies at 0.2.
  const Vec3 below = WithY(figure->Position(), figure->GetDragSettings()->minDragHeight);
  JumpFromBrick(figure, brick, below + Backward * distanceToJump, callback);
}

bool TokkelExtensions::CanHold(Ref<Tokkel> figure, Ref<IHoldable> holdable) {
  // What is held in both hands hangs on a brick of its own, so without this test the single hands
  // would still look free.
  if (NodeOf(holdable)->GetInParent<Tokkel>() || figure->VirtualBrick_BothHands()->HasConnections()) return false;
  const bool leftIsFree = !figure->VirtualBrick_LeftHand()->HasConnections();
  const bool rightIsFree = !figure->VirtualBrick_RightHand()->HasConnections();
  switch (holdable->GetHandAlignment()) {
    case HandAlignment::Both: return leftIsFree && rightIsFree;
    case HandAlignment::Left: return leftIsFree;
    case HandAlignment::Right: return rightIsFree;
    case HandAlignment::LeftOrRight: return leftIsFree || rightIsFree;
  }
  return false;
}

void BaseDraggableBrickExtensions::LeaveLooseSupportsBehind(Ref<BrickConnectivity> brick) {
  for (Ref<Hole> hole : brick->holes) {
    const Ref<BrickConnectivity> below = hole->attachedPeg ? hole->AttachedBrick() : nullptr;
    if (!below || below->IsRooted()) continue;
    // Both ends of the link are cleared together: a peg that kept its hole would still count as
    // taken in MayStillTakeSeat.
    hole->attachedPeg->attachedHole = nullptr;
    hole->attachedPeg = nullptr;
  }
}

void BaseDraggableBrickExtensions::ThrowToLocation(Ref<BaseDraggableBrick> brick, Vec3 targetPosition, float duration,
                                                   float jumpHeight, Callback<> doAlways, Callback<> doOnComplete) {
  for (Ref<BrickConnectivity> member : brick->GetBrickConnectivity()->PopulatedAllAttachedBricksList()) {
    if (const auto figure = member->GetInParent<Tokkel>()) {
      TokkelExtensions::JumpFromBrick(figure, member, nullptr, TokkelExtensions::StepOffDistance);
    }
  }
  // The flight does not wait for the jumps, which were given no callback.
  Tweens::Jump(brick->GetNode(), targetPosition, jumpHeight, 1, duration)
      .SetEase(Ease::OutSine)
      .OnComplete(doOnComplete)
      .OnKill(doAlways);
}

bool BaseDraggableBrickExtensions::MayStillTakeSeat(Ref<BaseDraggableBrick> brick, Ref<Peg> peg, Ref<Hole> hole,
                                                    Vec3 position, Quat rotation) {
  if (!brick || !peg || !peg->GetNode() || !hole || peg->attachedHole) return false;
  const Ref<BrickConnectivity> support = peg->Brick();
  if (!support || support->GetNode()->IsWithin(brick->GetNode())) return false;
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  // Fits the brick at the pose passed in, not where it is now, and comes last because it needs the
  // references checked above.
  return connectivity->TestPhysicalFitment(position, rotation, false, connectivity);
}

}  // namespace KanvoVesko
