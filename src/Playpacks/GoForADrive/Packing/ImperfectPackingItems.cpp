#include "Playpacks/GoForADrive/Packing/ImperfectPackingItems.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/CoreExtensions.h"

namespace KanvoVesko::GoForADrive {
namespace {

constexpr float MinJumpPower = 0.5f, MaxJumpPower = 3;
constexpr float LandingSearchRange = 10;

Quat DragRotationOf(Ref<BaseDraggableBrick> brick) {
  const auto settings = brick->GetDragSettings();
  return settings ? settings->DragRotation() : brick->GetNode()->Rotation();
}

// Physical again, unless a finger or a seat holds it.
void Unfreeze(Ref<BaseDraggableBrick> brick) {
  if (!brick) return;
  const auto body = RigidBody::On(brick->GetNode());
  if (body && !brick->IsDragging() && !brick->GetBrickConnectivity()->HasHoleConnections()) body->SetKinematic(false);
}

Ref<Hole> FirstHoleOfType(Ref<BrickConnectivity> brick, ConnectionType type) {
  for (Ref<Hole> hole : brick->holes) {
    if (hole->connectionType == type) return hole;
  }
  return nullptr;
}

}  // namespace

// ---- Items

void ImperfectPackingPackingItem::OnStart() {
  HoldableBrick::OnStart();
  brick = this;
}

void ImperfectPackingPackingItem::ThrowToTargetFirst(Vec3 targetPosition, float duration, Callback<> doOnComplete) {
  // Before the body is held still: a flight cut short lets it go.
  Tweens::Kill(GetNode());
  if (const auto body = RigidBody::On(GetNode())) body->SetKinematic(true);
  ThrowToLocation(targetPosition, duration, {this, [this] { Unfreeze(this); }}, std::move(doOnComplete));
}

void ImperfectPackingPackingItem::ThrowToLocation(Vec3 targetPosition, float duration, Callback<> doAlways,
                                                  Callback<> doOnComplete) {
  GetTouchInput()->SetTouchable(false);
  for (Ref<BrickConnectivity> member : GetBrickConnectivity()->PopulatedAllAttachedBricksList()) {
    if (const auto figure = member->GetInParent<Tokkel>()) {
      TokkelExtensions::JumpFromBrick(figure, member, nullptr, TokkelExtensions::StepOffDistance);
    }
  }
  GetNode()->SetRotation(DragRotationOf(this));
  const float power = Random::Range(MinJumpPower, MaxJumpPower);
  // Whatever flight it is on ends here, this item's own or a throw onto a stud: with two on, the first to land seated
  // it and the other flew it on, seated, to its own target.
  Tweens::Kill(GetNode());
  flight = Tweens::Jump(GetNode(), targetPosition, power, 1, duration)
               .SetEase(Ease::OutSine)
               .OnComplete(std::move(doOnComplete))
               .OnKill({this, [this, doAlways] {
                          GetTouchInput()->SetTouchable(true);
                          doAlways();
                        }});
}

void ImperfectPackingPackingItem::ReleaseTheTrebuchet(Vec3 direction) {
  flight.Kill();
  GetBrickConnectivity()->Disconnect(true);
  Ref<RigidBody> body = RigidBody::On(GetNode());
  if (!body) body = GetNode()->Add<RigidBody>();
  body->SetKinematic(false);
  body->SetUsesGravity(true);
  body->AddImpulse(direction);
  GetTouchInput()->SetTouchable(false);
}

// ---- Sets

void ImperfectPackingBrickSpawner::ShuffleBrickSets() { CoreExtensions::Shuffle(brickSets); }

std::vector<Ref<BaseDraggableBrick>> ImperfectPackingBrickSpawner::SpawnBricks(int setIndex) {
  std::vector<Ref<BaseDraggableBrick>> stack;
  for (const Template<BaseDraggableBrick>& template_ : brickSets.at(setIndex).Bricks) {
    const Ref<BaseDraggableBrick> brick = template_.Instantiate(spawnParent);
    brick->GetNode()->SetPosition(Position());
    brick->GetNode()->SetRotation(DragRotationOf(brick));
    if (!stack.empty()) {
      const Ref<BrickConnectivity> below = stack.back()->GetBrickConnectivity();
      const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
      const Ref<Hole> hole = FirstHoleOfType(connectivity, ConnectionType::Physical_Regular);
      if (hole && !below->pegs.empty()) connectivity->Connect(below->pegs.at(below->pegs.size() > 2 ? 1 : 0), hole);
    }
    stack.push_back(brick);
  }
  return stack;
}

// ---- Levels

void ImperfectPackingDifficultyManager::StartIncreasedDifficultyLevel() {
  if (++currentDifficultyIndex >= static_cast<int>(difficultyLevels.size())) {
    currentDifficultyIndex = HighDifficultyLoopIndex;
  }
  currentWave = 1;
}

// ---- Figures

void ImperfectPackingTokkel::DropHeldItems(bool triggerEvents) {
  for (Ref<BrickConnectivity> held : HeldBricks()) held->Disconnect(triggerEvents);
}

bool ImperfectPackingTokkel::AssignHeldItems(std::vector<Ref<BaseDraggableBrick>> items) {
  if (items.empty() || !TryAssignPickedUpItem(items.front())) {
    IsRestockingBricks = false;
    return false;
  }
  for (Ref<BaseDraggableBrick> item : items) {
    carriedBricks.push_back(item);
    item->GetBrickConnectivity()->onOtherBrickDisconnected.Add(this,
                                                               &ImperfectPackingTokkel::HandleCarriedBrickDisconnected);
  }
  return true;
}

bool ImperfectPackingTokkel::TryAssignPickedUpItem(Ref<BaseDraggableBrick> item) {
  const Ref<BrickConnectivity> hands = VirtualBrick_BothHands();
  if (!item || hands->HasPegConnections() || !hands->GetNode()->IsActive()) return false;
  StartRoutine(AssignPickUpItemRoutine(item));
  return true;
}

Routine ImperfectPackingTokkel::AssignPickUpItemRoutine(Ref<BaseDraggableBrick> item) {
  const int token = SetupNewAction();
  if (!IsPerformingAction(token) || !item) co_return;
  const Ref<BrickConnectivity> connectivity = item->GetBrickConnectivity();
  if (connectivity->holes.empty()) co_return;
  connectivity->Connect(VirtualBrick_BothHands()->pegs.at(0), connectivity->holes.front(), true);
  for (const auto obstacle : item->GetNode()->GetAllInChildren<NavigationObstacle>()) obstacle->SetEnabled(false);
}

void ImperfectPackingTokkel::HandleCarriedBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto carried = other ? other->Get<BaseDraggableBrick>() : nullptr;
  if (!carried || !Contains(carriedBricks, carried)) return;
  StopCarrying(carried);
  for (Ref<BrickConnectivity> member : other->PopulatedAllAttachedBricksList()) {
    if (const auto brick = member->Get<BaseDraggableBrick>()) StopCarrying(brick);
  }
}

void ImperfectPackingTokkel::StopCarrying(Ref<BaseDraggableBrick> brick) {
  if (!Contains(carriedBricks, brick)) return;
  std::erase(carriedBricks, brick);
  brick->GetBrickConnectivity()->onOtherBrickDisconnected.Remove(
      this, &ImperfectPackingTokkel::HandleCarriedBrickDisconnected);
}

BrickList ImperfectPackingTokkel::ReleaseHeldItems() {
  BrickList released;
  for (Ref<BaseDraggableBrick> brick : Snapshot(carriedBricks)) {
    if (!brick) continue;
    if (brick->IsDragging()) break;
    const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
    connectivity->onOtherBrickDisconnected.Remove(this, &ImperfectPackingTokkel::HandleCarriedBrickDisconnected);
    released.push_back(connectivity);
    connectivity->Disconnect(true);
    if (!RigidBody::On(brick->GetNode())) brick->GetNode()->Add<RigidBody>();
  }
  ForgetCarriedBricks();
  return released;
}

void ImperfectPackingTokkel::ForgetCarriedBricks() {
  for (Ref<BaseDraggableBrick> brick : carriedBricks) {
    if (brick) {
      brick->GetBrickConnectivity()->onOtherBrickDisconnected.Remove(
          this, &ImperfectPackingTokkel::HandleCarriedBrickDisconnected);
    }
  }
  carriedBricks.clear();
  IsRestockingBricks = false;
}

BrickList ImperfectPackingTokkel::RetrieveHeldItems() {
  BrickList retrieved;
  for (Ref<BrickConnectivity> hand : {VirtualBrick_LeftHand(), VirtualBrick_RightHand(), VirtualBrick_BothHands()}) {
    const BrickList on = hand->DirectlyAttachedBricksToPegs();
    if (on.empty()) continue;
    retrieved.push_back(on.front());
    on.front()->Disconnect(true);
  }
  ForgetCarriedBricks();
  return retrieved;
}

void ImperfectPackingTokkel::OnFixedTick() {
  KanvoZorbinTokkel::OnFixedTick();
  const Ref<BrickConnectivity> connectivity = GetBrickConnectivity();
  if (connectivity->HasHoleConnections() && Dot(connectivity->GetNode()->Up(), Up) < SeatTiltDot) JumpOff();
}

void ImperfectPackingTokkel::JumpOff() {
  const Ref<BrickConnectivity> connectivity = GetBrickConnectivity();
  if (!connectivity->HasHoleConnections()) return;
  connectivity->Disconnect(true);
  const Vec3 spot = jumpLandSpot ? jumpLandSpot->Position() : Position();
  const Vec3 landing = NavMesh::NearestPoint(spot, LandingSearchRange).value_or(spot);
  JumpTo(landing, LookRotation(Backward), {this, [this, landing] { GoToDestination(landing); }});
}

void ImperfectPackingTokkel::NegativeReaction() { AnimationDriver()->SetTrigger(negativeReaction); }

void ImperfectPackingTokkel::AttractAttention() { AnimationDriver()->SetTrigger(attractAttention); }

void ImperfectPackingTokkel::HandleTap(PointerEvent pointer) {
  Tokkel::HandleTap(pointer);
  if (!IsRestockingBricks && carriedBricks.empty()) PerformDefaultTapReaction();
}

// ---- House

void ImperfectPackingHouse::AddTapHandlers() {
  for (Ref<TappableWindowOrDoor> window : {firstWindow, secondWindow}) {
    window->onOpen.Add(this, &ImperfectPackingHouse::HandleWindowOpened);
    window->onFullyClose.Add(this, &ImperfectPackingHouse::HandleWindowClosed);
  }
}

void ImperfectPackingHouse::RemoveTapHandlers() {
  for (Ref<TappableWindowOrDoor> window : {firstWindow, secondWindow}) {
    window->onOpen.Remove(this, &ImperfectPackingHouse::HandleWindowOpened);
    window->onFullyClose.Remove(this, &ImperfectPackingHouse::HandleWindowClosed);
  }
}

void ImperfectPackingHouse::HandleWindowOpened(Ref<TappableWindowOrDoor> window) {
  const Ref<Node> holder = window == firstWindow ? firstWindowTokkelHolder : secondWindowTokkelHolder;
  if (const auto figure = holder ? holder->GetInChildren<Tokkels::KanvoZorbinTokkel>() : nullptr) {
    figure->PerformDefaultTapReaction();
  }
  shouldSwapTokkels = true;
}

void ImperfectPackingHouse::HandleWindowClosed(Ref<TappableWindowOrDoor>) {
  if (!shouldSwapTokkels || firstWindow->IsOpen() || secondWindow->IsOpen()) return;
  const auto occupant = [](Ref<Node> holder) {
    const auto children = holder->Children();
    return children.empty() ? Ref<Node>() : children.front();
  };
  const Ref<Node> first = occupant(firstWindowTokkelHolder), second = occupant(secondWindowTokkelHolder);
  const auto moveUnder = [](Ref<Node> figure, Ref<Node> holder) {
    if (!figure) return;
    const Vec3 position = figure->LocalPosition();
    const Quat rotation = figure->LocalRotation();
    figure->SetParent(holder);
    figure->SetLocalPosition(position);
    figure->SetLocalRotation(rotation);
  };
  moveUnder(first, secondWindowTokkelHolder);
  moveUnder(second, firstWindowTokkelHolder);
  shouldSwapTokkels = false;
}

void ImperfectPackingHouse::Cheer() {
  firstWindow->Open();
  secondWindow->Open();
}

}  // namespace KanvoVesko::GoForADrive
