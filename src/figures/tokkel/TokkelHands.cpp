/*
 * Connects items to a figure's hand bricks, of which there are a left one, a right one and one for
 * both, and poses her arms to match. Connection events lead to handlers that set the hand angles,
 * switch the competing hand bricks on or off, and move an item into the hand once it is no longer
 * dragged. TryGrabItem picks a hand and starts a routine that reaches, checks again and then makes
 * the connection itself. The active state of the hand nodes is shared by all of this: a one-handed
 * hold switches the both-hands brick off, and a two-handed one switches off the single hands.
 */
#include "engine/particles/ParticleSystem.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::Tokkels {
namespace {

constexpr float ReachSeconds = 0.2f;
constexpr float LayerWeightSmoothTime = 0.1f;
constexpr float SlowestWalk = 0.1f;

// Looks at the hand's first peg only, whereas HeldBricks goes through all of them. Null means that
// the hand is empty.
Ref<Hole> HeldHole(Ref<BrickConnectivity> hand) {
  const Ref<Hole> hole = hand->pegs.at(0)->attachedHole;
  return hole ? hole : nullptr;
}

// The item, once the child has let go of it.
Ref<IHoldable> ReleasedItem(Ref<BrickConnectivity> brick) {
  return brick->IsBeingDragged() ? nullptr : brick->Get<IHoldable>();
}

// Puts the grip at the hand parent's origin, with its axes.
void PutInHand(Ref<Node> item, Ref<Hole> grip, Ref<Node> handParent) {
  // The inverse rotation cancels the grip's own, and the position then moves the grip onto the
  // origin. An unrotated grip at (0, 2, 0) puts the item at (0, -2, 0). This counts on the grip's
  // node being a direct child of the item, at scale one. The parent is set first because the local
  // values are meant relative to it.
  const Quat rotation = Inverse(grip->GetNode()->LocalRotation());
  item->SetParent(handParent);
  item->SetLocalRotation(rotation);
  item->SetLocalPosition(rotation * -grip->GetNode()->LocalPosition());
}

// Never one that she stands on, sits in or is carried by: in her hand, it would hang from itself.
bool IsCarrying(Ref<BrickConnectivity> item, Ref<BrickConnectivity> hand) {
  return hand->GetNode()->IsWithin(item->GetNode());
}

// Asked after the reach, when the hand or the item may have changed since TryGrabItem looked. A
// hand that already holds this very item still passes; one that holds another does not.
bool CanTake(Ref<BrickConnectivity> hand, Ref<BrickConnectivity> item) {
  const Ref<Hole> held = HeldHole(hand);
  return hand->GetNode()->IsActive() && (!held || held->Brick() == item) && !item->IsBeingDragged() &&
         !IsCarrying(item, hand);
}

}  // namespace

void Tokkel::SetUpHands() {
  // The connected handler listens to two events, so it can run twice for one item. While the item
  // is still dragged, ReleasedItem gives null and only the resting pose and the competing hands
  // are set; on release it runs again and puts the item in her hand.
  const auto listen = [this](BrickRef hand, void (Tokkel::*connected)(BrickRef, BrickRef), void (Tokkel::*emptied)()) {
    hand->onOtherBrickConnected.Add(this, connected);
    hand->onOtherConnectedAndDragReleased.Add(this, connected);
    hand->onOtherConnectedAndDragReleased.Add(this, &Tokkel::TryMakeActive);
    hand->onOtherBrickDisconnected.Add(this, emptied);
  };
  listen(virtualBrick_leftHand, &Tokkel::HandleBrickConnectedToLeftHand, &Tokkel::HandleBrickDisconnectedFromLeftHand);
  listen(virtualBrick_rightHand, &Tokkel::HandleBrickConnectedToRightHand,
         &Tokkel::HandleBrickDisconnectedFromRightHand);
  listen(virtualBrick_bothHands, &Tokkel::HandleBrickConnectedToBothHands,
         &Tokkel::HandleBrickDisconnectedFromBothHands);
  headBrick->onOtherBrickConnected.Add(this, &Tokkel::HandleBrickConnectedToHead);
  headBrick->onOtherBrickDisconnected.Add(this, &Tokkel::HandleBrickDisconnectedFromHead);

  // UpdateHandLayersWeights writes to these layers, so they must be looked up before it first
  // runs.
  leftPose.overrideLayer = animationDriver->LayerIndex("OverrideHandAngle_Left");
  rightPose.overrideLayer = animationDriver->LayerIndex("OverrideHandAngle_Right");
}

BrickList Tokkel::HeldBricks() const {
  BrickList held;
  // A brick that sits on two pegs is listed twice.
  for (BrickRef hand : {virtualBrick_bothHands, virtualBrick_leftHand, virtualBrick_rightHand}) {
    for (Ref<Peg> peg : hand->pegs) {
      if (const BrickRef brick = peg->AttachedBrick()) held.push_back(brick);
    }
  }
  return held;
}

void Tokkel::EmitBreadcrumbs(int amount, const ParticleColors& colors) {
  if (!breadcrumbsParticleSystem) return;
  breadcrumbsParticleSystem->color = colors;
  breadcrumbsParticleSystem->Emit(amount);
}

void Tokkel::SetHandAngle(HandPose& hand, float angle) {
  hand.angle = angle;
  animationDriver->SetFloat(hand.angleId, angle);
}

void Tokkel::UpdateHandLayersWeights() {
  // An empty hand aims for 0 and a filled one for 1, or for the item's own weight while she walks
  // faster than SlowestWalk. An item in both hands keeps both layers at 1, walking or not.
  const auto update = [this](HandPose& pose, BrickRef hand) {
    float target = 0;
    if (HeldHole(hand)) {
      target = currentWalkSpeed > SlowestWalk ? pose.weightWhenWalking : 1;
    } else if (HeldHole(virtualBrick_bothHands)) {
      target = 1;
    }
    // The velocity is kept in the pose from one call to the next, so each hand needs its own.
    pose.smoothWeight = SmoothDamp(pose.smoothWeight, target, pose.weightVelocity, LayerWeightSmoothTime);
    animationDriver->SetLayerWeight(pose.overrideLayer, pose.smoothWeight);
  };
  update(leftPose, virtualBrick_leftHand);
  update(rightPose, virtualBrick_rightHand);
}

void Tokkel::HandleBrickConnectedToLeftHand(BrickRef hand, BrickRef otherBrick) {
  FillOneHand(leftPose, hand, handParent_Left, otherBrick);
}

void Tokkel::HandleBrickConnectedToRightHand(BrickRef hand, BrickRef otherBrick) {
  FillOneHand(rightPose, hand, handParent_Right, otherBrick);
}

void Tokkel::FillOneHand(HandPose& pose, BrickRef hand, Ref<Node> handParent, BrickRef otherBrick) {
  // The resting angle and the switched-off both-hands brick come before the early return, so they
  // also apply while the item is still being dragged.
  SetHandAngle(pose, IHoldable::RestHandAngle);
  virtualBrick_bothHands->GetNode()->SetActive(false);
  const Ref<IHoldable> item = ReleasedItem(otherBrick);
  if (!item || !HeldHole(hand)) return;
  SetHandAngle(pose, item->HandHoldingAngle());
  pose.weightWhenWalking = item->HoldingAngleOverrideWeightWhenWalking();
  PutInHand(NodeOf(item), HeldHole(hand), handParent);
}

void Tokkel::EmptyOneHand(HandPose& pose, BrickRef otherHand) {
  // The both-hands brick comes back only when the other hand is empty too. With an item in each
  // hand, letting go of the first leaves it off, and letting go of the second turns it on.
  if (!HeldHole(otherHand)) virtualBrick_bothHands->GetNode()->SetActive(true);
  SetHandAngle(pose, IHoldable::RestHandAngle);
  pose.weightWhenWalking = IHoldable::DefaultWeightWhenWalking;
}

void Tokkel::HandleBrickConnectedToBothHands(BrickRef, BrickRef otherBrick) {
  const Ref<IHoldable> item = ReleasedItem(otherBrick);
  // The single hands are switched off even when there is no released item, so they cannot take
  // anything while a two-handed item is still dragged.
  SetBothHands(item ? item->HandHoldingAngle() : IHoldable::RestHandAngle, false);
  if (item) PutInHand(NodeOf(item), item->LogicalConnectionHole(), handParent_Both);
}

void Tokkel::SetBothHands(float angle, bool areFree) {
  for (HandPose* pose : {&leftPose, &rightPose}) SetHandAngle(*pose, angle);
  for (BrickRef hand : {virtualBrick_leftHand, virtualBrick_rightHand}) hand->GetNode()->SetActive(areFree);
}

Ref<BrickConnectivity> Tokkel::HandFor(HandAlignment alignment) const {
  switch (alignment) {
    case HandAlignment::LeftOrRight:
      // The right hand is preferred. The left one is returned without a look at whether it is
      // free.
      return virtualBrick_rightHand->HasPegConnections() ? virtualBrick_leftHand : virtualBrick_rightHand;
    case HandAlignment::Left: return virtualBrick_leftHand;
    case HandAlignment::Right: return virtualBrick_rightHand;
    case HandAlignment::Both: return virtualBrick_bothHands;
  }
  return nullptr;
}

// True means that she has begun to reach, not that she has the item. For LeftOrRight a busy hand
// does not stop her: with both hands full she reaches with the left, and CanTake ends the routine
// unless that hand has been emptied meanwhile.
bool Tokkel::TryGrabItem(Ref<IHoldable> item, Callback<> callback, bool triggerEvents) {
  const BrickRef hand = HandFor(item->GetHandAlignment());
  if (!hand || virtualBrick_bothHands->HasPegConnections() || IsCarrying(item->GetBrickConnectivity(), hand))
    return false;
  const bool isBusy = hand->HasPegConnections() || !hand->GetNode()->IsActive();
  if (isBusy && item->GetHandAlignment() != HandAlignment::LeftOrRight) return false;
  StartRoutine(GrabItemRoutine(item, hand, callback, triggerEvents));
  return true;
}

Routine Tokkel::GrabItemRoutine(Ref<IHoldable> item, BrickRef hand, Callback<> callback, bool triggerEvents) {
  // After the wait, the token tells whether this is still the action she performs.
  const int token = SetupNewAction();
  // The both-hands brick is neither of the two compared here, so it sets off both reaches.
  if (hand != virtualBrick_rightHand) animationDriver->SetTrigger(AnimationId::HandReach_Left);
  if (hand != virtualBrick_leftHand) animationDriver->SetTrigger(AnimationId::HandReach_Right);
  animationDriver->SetTrigger(AnimationId::BendForward);
  co_await WaitForSeconds(ReachSeconds);
  if (!IsPerformingAction(token) || !item || !CanTake(hand, item->GetBrickConnectivity())) co_return;

  const BrickRef brick = item->GetBrickConnectivity();
  // Only the right hand has a grip of its own; the left and both hands share the logical one.
  const Ref<Hole> grip = hand == virtualBrick_rightHand ? item->RightHandHole() : item->LogicalConnectionHole();
  brick->Disconnect(triggerEvents);
  brick->Connect(hand->pegs.at(0), grip, triggerEvents);
  for (Ref<NavigationObstacle> obstacle : brick->GetAllInChildren<NavigationObstacle>()) obstacle->SetEnabled(false);
  // Reached only once the item is connected; the early exit above skips it.
  callback();
}

}  // namespace KanvoVesko::Tokkels
