#include "Playpacks/GoForADrive/Statue/BuildBigThingDraggableBrick.h"

#include <algorithm>
#include <cmath>

#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::GoForADrive {
namespace {

// How far from the camera its shapes reach, along z.
float FarthestZ(Ref<Component> brick) {
  float farthest = -std::numeric_limits<float>::infinity();
  for (Ref<Collider> collider : brick->GetAllInChildren<Collider>()) {
    if (collider->IsEnabled() && !collider->isTrigger) farthest = std::max(farthest, collider->WorldBounds().max.z);
  }
  return std::isfinite(farthest) ? farthest : brick->Position().z;
}

}  // namespace

Ref<BuildBigThingCharactersController> BuildBigThingDraggableBrick::Characters() const {
  const auto scene = BuildBigThingSceneController::Instance();
  return scene ? scene->Characters() : nullptr;
}

void BuildBigThingDraggableBrick::OnStart() {
  HoldableBrick::OnStart();
  mainCamera = Camera::Main();
  const Ref<BrickConnectivity> connectivity = GetBrickConnectivity();
  connectivity->onConnectedToOtherAndDragReleased.Add(this, &BuildBigThingDraggableBrick::HandleConnected);
  connectivity->onDisconnectedFromOther.Add(this, &BuildBigThingDraggableBrick::HandleDisconnected);
  connectivity->onOtherBrickConnected.Add(this, &BuildBigThingDraggableBrick::HandleOtherConnected);
  connectivity->onConnectedToOther.Add(this, &BuildBigThingDraggableBrick::HandleSeated);
  if (const auto characters = Characters()) {
    for (Ref<KanvoZorbinTokkel> figure : characters->Tokkels()) {
      if (figure) connectivity->holes.at(0)->AddPotentialLogicalPeg(figure->VirtualBrick_BothHands()->pegs.at(0));
    }
  }
}

void BuildBigThingDraggableBrick::OnDestroy() {
  const Ref<BrickConnectivity> connectivity = GetBrickConnectivity();
  if (connectivity) {
    connectivity->onConnectedToOtherAndDragReleased.RemoveAllOf(this);
    connectivity->onDisconnectedFromOther.RemoveAllOf(this);
    connectivity->onOtherBrickConnected.RemoveAllOf(this);
    connectivity->onConnectedToOther.RemoveAllOf(this);
  }
  BeforeDiscard();
  HoldableBrick::OnDestroy();
}

// The top of a tall stack toppling towards the camera went deep into the kerb and was pushed out of its front, onto the
// fields below the bottom of the view. However it got there, it is dropped back onto the lawn straight behind.
void BuildBigThingDraggableBrick::OnTick() {
  const Ref<RigidBody> body = Get<RigidBody>();
  // Its origin lies within its shapes or on their edge: only one beyond the line may lie wholly beyond it.
  if (Position().z >= frontOfLawnInView || !body || body->IsKinematic() || !body->IsSleeping() || IsDragging() ||
      GetBrickConnectivity()->IsAttached() || FarthestZ(this) >= frontOfLawnInView)
    return;
  GetNode()->SetPosition(WithY(WithZ(Position(), frontOfLawnInView + ComeBackDepth), ComeBackHeight));
  body->SetVelocity({});
  body->SetAngularVelocity({});
  body->WakeUp();
}

void BuildBigThingDraggableBrick::HandleConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity>) {
  if (const auto scene = BuildBigThingSceneController::Instance()) scene->CheckBlueprintBuildCompletion(this);
}

void BuildBigThingDraggableBrick::HandleDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto scene = BuildBigThingSceneController::Instance();
  if (scene && other) scene->CheckBlueprintBuildCompletion(other->Get<BaseDraggableBrick>());
}

void BuildBigThingDraggableBrick::HandleOtherConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto rider = other ? other->Get<Tokkel>() : nullptr;
  if (rider && GetNode()->GetInParent<KanvoZorbinTokkel>()) StartRoutine(StepOffWhileCarried(rider));
}

// However it came to be there, in a figure's hands or on what he carries it goes along and falls no more: a finger
// that lets a bear go onto a brick that was falling or lying loose gives it to him with its body still on.
void BuildBigThingDraggableBrick::HandleSeated(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (other && other->GetInParent<KanvoZorbinTokkel>()) DestroyNow(Get<RigidBody>());
}

// Once the connection that seated him is done with, and the finger that may have seated him has let go.
Routine BuildBigThingDraggableBrick::StepOffWhileCarried(Ref<Tokkel> rider) {
  do {
    co_await NextFrame();
  } while (rider && rider->IsDragging());
  if (rider && GetNode()->GetInParent<KanvoZorbinTokkel>())
    TokkelExtensions::JumpFromBrick(rider, GetBrickConnectivity(), {}, TokkelExtensions::StepOffDistance);
}

void BuildBigThingDraggableBrick::BeforeDiscard() { Tweens::Kill(GetNode()); }

// ---- Touch

void BuildBigThingDraggableBrick::HandleTap(PointerEvent) {
  if (IsDragging()) return;
  const Ref<BrickConnectivity> connectivity = GetBrickConnectivity();
  if (!connectivity->IsAttached()) return SendFigureFor(this);
  if (const auto holder = GetNode()->GetInParent<KanvoZorbinTokkel>()) {
    if (const auto characters = Characters(); characters && !holder->IsDragging())
      characters->HandleTokkelTap(holder, nullptr, {});
    return;
  }
  // On a stack that lies loose, it is the bottom brick that is fetched.
  for (Ref<BrickConnectivity> member : connectivity->PopulatedAllAttachedBricksList()) {
    if (member->IsAttached()) continue;
    if (const auto bottom = member->Get<BuildBigThingDraggableBrick>()) SendFigureFor(bottom);
    return;
  }
}

void BuildBigThingDraggableBrick::SendFigureFor(Ref<BuildBigThingDraggableBrick> brick) {
  const auto characters = Characters();
  const auto figure = GetNearestTokkel(true);
  if (!characters || !figure) return;
  // The brick that was tapped may be gone by the time he has turned: this keeps the camera, not the brick.
  const Callback<bool> faceCamera{figure, [figure, camera = mainCamera] {
                                    if (camera) figure->TurnTo(camera->Position());
                                  }};
  characters->TrySeekBrick(figure, brick, faceCamera);
}

Ref<KanvoZorbinTokkel> BuildBigThingDraggableBrick::GetNearestTokkel(bool shouldDropBricks) {
  const auto characters = Characters();
  if (!characters) return nullptr;
  std::vector<Ref<KanvoZorbinTokkel>> free;
  for (Ref<KanvoZorbinTokkel> figure : characters->Tokkels()) {
    if (figure && !figure->IsDragging() && !figure->GetBrickConnectivity()->IsAttached()) free.push_back(figure);
  }
  const Ref<KanvoZorbinTokkel> nearest = DistanceUtils::GetNearestObject(Position(), free);
  if (nearest && shouldDropBricks && characters->IsHolding(nearest)) {
    const BrickList held = nearest->VirtualBrick_BothHands()->DirectlyAttachedBricksToPegs();
    characters->DropItem(nearest, held.front()->Position(), true);
  }
  return nearest;
}

// ---- The throw

void BuildBigThingDraggableBrick::ThrowTo(Vec3 targetPosition, Quat targetRotation, Ref<Peg> peg, Ref<Hole> hole) {
  BeforeDiscard();
  const Ref<BrickConnectivity> connectivity = GetBrickConnectivity();
  connectivity->Disconnect(true);
  const Ref<RigidBody> body = Get<RigidBody>();
  if (body) body->SetKinematic(true);
  GetNode()->SetRotation(targetRotation);

  const Ref<BuildBigThingDraggableBrick> self = this;
  const Callback<> landed{this, [=] {
                            const bool fits = BaseDraggableBrickExtensions::MayStillTakeSeat(
                                self, peg, hole, targetPosition, targetRotation);
                            if (fits) {
                              connectivity->Connect(peg, hole, true);
                              if (const auto scene = BuildBigThingSceneController::Instance())
                                scene->CheckBlueprintBuildCompletion(self);
                            } else if (const auto own = self->Get<RigidBody>()) {
                              own->SetKinematic(true);
                            } else {
                              self->GetNode()->Add<RigidBody>();
                            }
                          }};
  const Callback<> always{this, [=] {
                            if (body && !self->IsDragging() && !connectivity->IsAttached()) body->SetKinematic(false);
                          }};
  BaseDraggableBrickExtensions::ThrowToLocation(this, targetPosition, ThrowSeconds, ThrowHeight, always, landed);
}

}  // namespace KanvoVesko::GoForADrive
