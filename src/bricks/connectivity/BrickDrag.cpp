#include "bricks/connectivity/BrickConnectivity.h"
#include "engine/physics/Collider.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"
#include "input/touch/DragSettings.h"
#include "input/touch/TouchInterfaces.h"

namespace Wenmoor::Connectivity {
namespace {

constexpr float TurnSeconds = 0.3f;

void SwitchBodies(const BrickList& bricks, bool on) {
  for (Ref<BrickConnectivity> brick : bricks) {
    if (brick && brick->bodyCollider) brick->bodyCollider->GetNode()->SetActive(on);
  }
}

// An earlier drag made its whole group children of the dragged brick. Those that have since come to rest on something
// firm are no part of this group, and would be carried off with their studs still bound.
void LeaveBehindFormerMembers(const BrickList& group) {
  for (Ref<BrickConnectivity> member : group) {
    for (Ref<Node> child : member->GetNode()->Children()) {
      const auto brick = child->Get<BrickConnectivity>();
      if (!brick || !brick->Draggable() || !brick->HasConnections() || Contains(group, brick)) continue;
      child->SetParent(nullptr);
    }
  }
}

// The brick that a finger carries with this one on board, if any.
Ref<BrickConnectivity> CarrierOf(Ref<Node> node) {
  for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
    const auto brick = above->Get<BrickConnectivity>();
    if (brick && brick->IsBeingDragged()) return brick;
  }
  return nullptr;
}

}  // namespace

// A pair that a drag has bound but never clicked onto names the peg's brick in no list of the dragged one; but a click
// elsewhere that reads the peg's brick afresh while the pair is bound lists the dragged brick there. Once the pair is
// let go, nothing would take it off that list again: a bear went on holding a brick that had been let go elsewhere,
// and that list outlived the brick.
void BrickConnectivity::ReleasePreview(PegAndHolePair pair) {
  if (pair.peg && pair.peg->attachedHole == pair.hole) pair.peg->attachedHole = nullptr;
  if (pair.hole && pair.hole->attachedPeg == pair.peg) pair.hole->attachedPeg = nullptr;
  const Ref<BrickConnectivity> lower = pair.peg ? pair.peg->Brick() : nullptr;
  if (!lower || Contains(directlyAttachedBricksToHoles, lower)) return;
  const bool stillBound = std::ranges::any_of(
      lower->pegs, [&](Ref<Peg> peg) { return peg && peg->attachedHole && Contains(holes, peg->attachedHole); });
  if (!stillBound) std::erase(lower->directlyAttachedBricksToPegs, Ref<BrickConnectivity>(this));
}

void BrickConnectivity::ResetClickAnimation() {
  overridePosition = Position();
  overrideRotation = GetNode()->Rotation();
  snapPosVelocity = {};
  rotVelocity = 0;
}

void BrickConnectivity::BeginConnectivityCheck() {
  ResetClickAnimation();
  clicked = std::ranges::any_of(holes, [](Ref<Hole> hole) { return static_cast<bool>(hole->attachedPeg); });
  unClicked = !clicked;
  // A release before the first late update uses the last drag's pair, which is right only if the brick is still on it.
  const PegAndHolePair last = dragSnappingPegAndHolePair;
  if (!last || last.hole->attachedPeg != last.peg) dragSnappingPegAndHolePair = {};
  testedSeatRotation = GetNode()->Rotation();

  draggedBricks = GroupWithSelf();
  LeaveBehindFormerMembers(draggedBricks);
  GetNode()->SetParent(nullptr);
  for (Ref<BrickConnectivity> member : draggedBricks) {
    if (member != this) member->GetNode()->SetParent(GetNode());
    if (!Contains(pickedUpBricks, member)) pickedUpBricks.push_back(member);
  }
  SwitchBodies(draggedBricks, false);
  prevLogicalPegAndHolePair = {};
  // The lists still name the old supports, so that a brick put straight back has nothing to announce.
  UnbindFreeHoleConnectionsOfBricks(draggedBricks);
}

void BrickConnectivity::UpdateConnectivityCheck(PointerEvent pointerData, Ref<Camera> dragCamera) {
  draggedBricks = {this};
  for (Ref<Node> child : GetNode()->Children()) {
    if (const auto member = child->Get<BrickConnectivity>()) draggedBricks.push_back(member);
  }
  dragSnappingPegAndHolePair = TryFindClosestPegAndHolePair(pointerData->position, dragCamera);
  isSnapping = static_cast<bool>(dragSnappingPegAndHolePair);
  isSnapping ? EaseOntoSeat(dragSnappingPegAndHolePair) : FloatFree();
}

void BrickConnectivity::EaseOntoSeat(PegAndHolePair pair) {
  const Pose seat = EvaluateAttachedPositionAndRotation(pair.peg, pair.hole);
  testedSeatRotation = seat.rotation;
  const Vec3 axis = pair.peg->GetNode()->Up();
  const bool isNewSeat = SqrMagnitude(seat.position - overridePosition) >= SamePlaceSqrDistance;

  // A logical pair is bound as soon as it is chosen.
  ReleasePreview(std::exchange(prevLogicalPegAndHolePair, {}));
  if (pair.peg->IsLogical()) BindLogical(pair);

  overridePosition = SmoothDamp(overridePosition, seat.position + axis * pair.peg->height, snapPosVelocity, SmoothTime);
  overrideRotation = Utils::SmoothDampRotation(overrideRotation, seat.rotation, rotVelocity, SmoothTime);
  GetNode()->SetPositionAndRotation(overridePosition, overrideRotation);
  if (Magnitude(Cross(axis, pair.hole->Position() - pair.peg->Position())) >= pegAxisSnapDistance) {
    Unclick();
    // Coming loose frees the new pair too, and a jug on its way to the next cup would stop pouring for a step.
    if (pair && pair.peg->IsLogical() && !pair.peg->attachedHole) BindLogical(pair);
    return;
  }

  GetNode()->SetPositionAndRotation(seat.position, seat.rotation);
  ResetClickAnimation();
  if (clicked && !isNewSeat) return;
  // A seat straight above or below the last one is reached without ever coming loose.
  if (clicked) UnbindFreeHoleConnectionsOfBricks(draggedBricks);
  clicked = true;
  unClicked = false;
  Bind(pair, draggedBricks);
  Announce(draggedBricks);
}

void BrickConnectivity::FloatFree() {
  if (isAnimationOverridingRotation) GetNode()->SetRotation(animatedOverrideRotation);
  ResetClickAnimation();
  for (Ref<Hole> hole : holes) {
    const Ref<BrickConnectivity> support = hole->AttachedBrick();
    if (hole->IsLogical() && support && !Contains(draggedBricks, support)) ReleasePreview({hole->attachedPeg, hole});
  }
  Unclick();
  prevLogicalPegAndHolePair = {};
}

void BrickConnectivity::Unclick() {
  clicked = false;
  if (std::exchange(unClicked, true)) return;
  UnbindFreeHoleConnectionsOfBricks(draggedBricks);
  Announce(draggedBricks);
}

// Another brick may have taken the peg since the pair was chosen, or the peg been switched off.
bool BrickConnectivity::CanStillSeat(PegAndHolePair pair) const {
  if (!pair || !pair.peg->Brick() || !pair.peg->IsActiveAndEnabled() || pair.peg->GetNode()->IsWithin(GetNode()))
    return false;
  const Ref<BrickConnectivity> holder = pair.peg->AttachedBrick();
  return Contains(draggedBricks, pair.hole->Brick()) && (!holder || Contains(draggedBricks, holder));
}

bool BrickConnectivity::LateComersFit(PegAndHolePair pair) {
  if (!testPhysicalFitmentWhileDragging) return true;
  const Pose seat = EvaluateAttachedPositionAndRotation(pair.peg, pair.hole);
  return std::ranges::all_of(GetNode()->Children(), [&](Ref<Node> child) {
    const auto member = child->Get<BrickConnectivity>();
    if (!member || Contains(draggedBricks, member)) return true;
    const Vec3 position = seat.position + seat.rotation * child->LocalPosition();
    const Quat rotation = seat.rotation * child->LocalRotation();
    return member->TestForOccupiedPegsOverlap(position, rotation, this) &&
           member->TestPhysicalFitment(position, rotation, false, this);
  });
}

void BrickConnectivity::FinishAnimatedDragSnapConnection() {
  // The group is as of the last step. A member taken away since, by a clear button or a fall past the ground while the
  // finger held it, has already let go of all it touched; the rest are let go as after any release.
  std::erase_if(draggedBricks, [](Ref<BrickConnectivity> member) { return !member; });
  const PegAndHolePair pair = dragSnappingPegAndHolePair;
  if (CanStillSeat(pair) && LateComersFit(pair)) {
    // Still easing, the brick may be nearer a quarter turn that the search never tried.
    GetNode()->SetRotation(testedSeatRotation);
    Connect(pair.peg, pair.hole, draggedBricks, true);
  } else {
    // A seat that it had already clicked onto is let go of.
    dragSnappingPegAndHolePair = {};
    Unclick();
  }
}

void BrickConnectivity::EndConnectivityCheck() {
  isSnapping = false;
  const BrickList group = draggedBricks;
  BrickList involved = std::exchange(pickedUpBricks, {});
  involved.insert(involved.end(), group.begin(), group.end());
  // Let go on a brick that another finger carries, it is carried on with that one, its body off like the rest until
  // that finger lets go: with it on, the finger moved it through the loose bricks in the way and shoved them out the
  // shortest way, down through what they lay on and into the ground.
  const Ref<BrickConnectivity> carrier = CarrierOf(GetNode());
  const auto stillCarried = [&](Ref<BrickConnectivity> member) {
    return carrier && member && member->GetNode()->IsWithin(carrier->GetNode());
  };
  BrickList released;
  for (Ref<BrickConnectivity> member : involved) {
    if (!stillCarried(member)) {
      released.push_back(member);
    } else if (!Contains(carrier->pickedUpBricks, member)) {
      carrier->pickedUpBricks.push_back(member);
    }
  }
  SwitchBodies(released, true);

  // Picking the group up freed connections that no click may have announced since.
  const bool isSeated = static_cast<bool>(dragSnappingPegAndHolePair);
  Announce(involved, !isSeated);
  if (!isSeated) return;

  std::vector<std::pair<Ref<BrickConnectivity>, Ref<BrickConnectivity>>> landings;
  for (Ref<BrickConnectivity> member : group) {
    if (!member) continue;
    for (Ref<BrickConnectivity> lower : member->directlyAttachedBricksToHoles) {
      if (!Contains(group, lower)) landings.emplace_back(member, lower);
    }
  }
  for (const auto& [member, lower] : landings) {
    if (member && lower) lower->onOtherConnectedAndDragReleased.Invoke(lower, member);
    if (member && lower) member->onConnectedToOtherAndDragReleased.Invoke(member, lower);
  }
}

// Deactivation cuts a drag short without a release, which would leave the group's bodies off for good.
void BrickConnectivity::OnEnable() {
  if (pickedUpBricks.empty() || IsBeingDragged()) return;
  isAnimationOverridingRotation = false;
  if (!clicked) ReleasePreview(std::exchange(prevLogicalPegAndHolePair, {}));
  dragSnappingPegAndHolePair = {};
  EndConnectivityCheck();
}

// Destroyed in mid-drag, it is never let go. A brick that has left the group since, such as one knocked off it, would
// keep the body that the drag switched off and fall through everything; those still in the group go with it.
void BrickConnectivity::GiveBackBodiesOfFormerMembers() {
  BrickList formerMembers = std::exchange(pickedUpBricks, {});
  std::erase_if(formerMembers,
                [&](Ref<BrickConnectivity> member) { return !member || member->GetNode()->IsWithin(GetNode()); });
  SwitchBodies(formerMembers, true);
}

void BrickConnectivity::Rotate(float angle, Vec3 axis) {
  const Ref<DragSettings> settings = draggable->GetDragSettings();
  const Quat start = settings->DragRotation();
  GetNode()->SetRotation(AngleAxis(angle, axis) * start);
  draggedBricks = GroupWithSelf();
  for (Ref<BrickConnectivity> member : draggedBricks) {
    const Ref<DragSettings> own = member->draggable ? member->draggable->GetDragSettings() : nullptr;
    if (own) own->SetDragRotation(member->GetNode()->Rotation());
  }
  StartRoutine(AnimateRotationRoutine(start, settings->DragRotation()));
}

Routine BrickConnectivity::AnimateRotationRoutine(Quat startRotation, Quat targetRotation) {
  const int id = ++animateRotationRoutineID;
  isAnimationOverridingRotation = true;
  for (float t = 0; t < TurnSeconds && id == animateRotationRoutineID;) {
    animatedOverrideRotation = Slerp(startRotation, targetRotation, Easing::Cubic::Out(t / TurnSeconds));
    GetNode()->SetRotation(animatedOverrideRotation);
    t += Time::Delta();
    co_await NextFrame();
  }
  // A newer turn owns the rotation and the flag: clearing it here would let the brick snap in the middle of that turn.
  if (id != animateRotationRoutineID) co_return;
  GetNode()->SetRotation(targetRotation);
  isAnimationOverridingRotation = false;
}

}  // namespace Wenmoor::Connectivity
