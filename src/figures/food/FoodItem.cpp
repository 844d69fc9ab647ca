/*
 * Lets figures eat food bite by bite, and pairs food with the plates it can snap to. Food and
 * plates each register with all of the other kind when they start, so a pair is made whichever
 * comes later, and each withdraws when destroyed. A bite takes the food from the finger, hops it
 * to the mouth, crumbles it in steps, then returns it or destroys it.
 */
#include "figures/food/FoodItem.h"

#include "figures/Tokkel.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels {
namespace {

constexpr float LookSeconds = 2.5f;
constexpr Vec3 MouthFromHead{0, 0.2f, 0.3f};
constexpr float HopHeight = 0.33f;
constexpr float Gravity = 40;
constexpr int CrumbsPerPuff = 7;
// Fractions of the resting scale, not of each other: the second step leaves 0.33 of the full size.
constexpr std::array LastBiteScales{0.8f, 0.33f};

void Offer(Ref<FoodSnapTarget> plate, Ref<FoodItem> food) {
  if (food->foodSnapHole) food->foodSnapHole->AddPotentialLogicalPeg(plate->foodSnapPeg);
}

void Withdraw(Ref<FoodSnapTarget> plate, Ref<FoodItem> food) {
  if (food->foodSnapHole) food->foodSnapHole->RemovePotentialLogicalPeg(plate->foodSnapPeg);
}

// A cancelled drag has no release of its own, and would leave the food hanging beside the hand or plate it is on.
void TakeFromFinger(Ref<TouchInput> input) {
  // Read before the touch is cancelled, because afterwards the input no longer reports the drag.
  const auto dragged = input->IsDragging() ? input->Get<BrickConnectivity>() : nullptr;
  input->CancelTouch(false);
  if (!dragged) return;
  dragged->FinishAnimatedDragSnapConnection();
  dragged->EndConnectivityCheck();
}

}  // namespace

void FoodItem::ForAllFoodItems(const std::function<void(Ref<FoodItem>)>& action) {
  for (Ref<FoodItem> item : Snapshot(allItems)) {
    if (item) action(item);
  }
}

void FoodItem::OnStart() {
  FoodSnapTarget::ForAllTargets([this](Ref<FoodSnapTarget> plate) { Offer(plate, this); });
}

void FoodItem::OnDestroy() {
  RemoveFirst(allItems, this);
  FoodSnapTarget::ForAllTargets([this](Ref<FoodSnapTarget> plate) { Withdraw(plate, this); });
}

Routine FoodItem::EatRoutine(Ref<Tokkel> figure) {
  const Ref<Node> node = GetNode();
  const auto input = Get<TouchInput>();
  if (input) {
    TakeFromFinger(input);
    input->SetTouchable(false);
  }
  figure->GetLookingController()->SetTemporaryObjectOfInterest(node, LookSeconds);
  // Overlapping bites share one resting pose, held weakly by the food and kept alive by the
  // running routines. A bite that starts while the food is at a mouth would otherwise record that
  // place as its rest. Once all have finished, the next bite records a new pose.
  std::shared_ptr<RestPose> rest = restPose.lock();
  if (!rest) restPose = rest = std::make_shared<RestPose>(RestPose{node->LocalPosition(), node->LocalScale()});

  co_await HopToMouth(figure);
  --bytesCapacity;
  for (float scale : LastBiteScales) {
    // With a capacity of 2, the first bite leaves 1 and the food keeps its size and returns. The
    // second leaves 0, so it shrinks to 0.8, then 0.33, and is destroyed.
    if (bytesCapacity <= 0) node->SetLocalScale(rest->scale * scale);
    Crumble(figure);
    co_await WaitForSeconds(EatDelay);
  }
  Crumble(figure);

  if (bytesCapacity <= 0) {
    Destroy(node);
  } else {
    node->SetLocalPosition(rest->position);
    if (input) input->SetTouchable(true);
  }
}

Routine FoodItem::HopToMouth(Ref<Tokkel> figure) {
  // Worked out once, so the hop does not follow a head that moves meanwhile.
  const Vec3 mouth = figure->HeadBrick()->Position() + figure->GetNode()->TransformDirection(MouthFromHead);
  const JumpCurve hop(Position(), mouth, HopHeight);
  // The curve is captured by value, since the action outlives this function's locals.
  return Utils::DoActionForDuration(hop.CalculateTotalJumpDuration(Gravity),
                                    {this, [this, hop](float t) { GetNode()->SetPosition(hop.Evaluate(t)); }});
}

void FoodItem::Crumble(Ref<Tokkel> figure) const {
  // The figure may have disappeared during the waits between puffs.
  if (figure) figure->EmitBreadcrumbs(CrumbsPerPuff, breadCrumbGradient);
}

void FoodSnapTarget::ForAllTargets(const std::function<void(Ref<FoodSnapTarget>)>& action) {
  for (Ref<FoodSnapTarget> target : Snapshot(allTargets)) {
    if (target) action(target);
  }
}

void FoodSnapTarget::OnStart() {
  FoodItem::ForAllFoodItems([this](Ref<FoodItem> food) { Offer(this, food); });
}

void FoodSnapTarget::OnDestroy() {
  RemoveFirst(allTargets, this);
  FoodItem::ForAllFoodItems([this](Ref<FoodItem> food) { Withdraw(this, food); });
}

}  // namespace KanvoVesko::Tokkels
