#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "figures/TokkelExtensions.h"
#include "input/camera/CameraController.h"

namespace KanvoVesko::Tokkels {
namespace {

// Anything of her own aside.
bool IsInAFallingBody(Ref<Collider> shape, Ref<Node> owner) {
  const Bounds bounds = shape->WorldBounds();
  const Pose pose{shape->Position(), shape->GetNode()->Rotation()};
  const auto isInIt = [&](Ref<Collider> other) {
    if (other->isTrigger || other->GetNode()->IsWithin(owner)) return false;
    const Ref<RigidBody> body = other->Body();
    return body && !body->IsKinematic() && Physics::Penetration(shape, pose, other).has_value();
  };
  return std::ranges::any_of(Physics::OverlapBox(bounds.Center(), bounds.Extents(), Identity, Physics::DefaultMask),
                             isInIt);
}

}  // namespace

bool Tokkel::IsSeenThroughMainCamera() const {
  const Ref<Camera> camera = GetTouchInput()->InputCamera();
  return camera && camera->GetNode()->Tag() == Camera::MainTag;
}

void Tokkel::HandleTap(PointerEvent pointer) {
  TryMakeActive();
  if (currentActivity) currentActivity->HandleTokkelTap(this, pointer);
}

void Tokkel::HandleDragBegin(PointerEvent pointer) {
  BaseDraggableBrickExtensions::LeaveLooseSupportsBehind(GetBrickConnectivity());
  BaseDraggableBrick::HandleDragBegin(pointer);
  // Carried, she and what she holds pass through what lies about: moved by a finger and not by the physics, they would
  // press a brick down through the floor.
  for (Ref<Collider> shape : GetNode()->GetAllInChildren<Collider>()) {
    if (shape->isTrigger || shape->isGauge) continue;
    shape->SetTrigger(true);
    solidWhenPutDown.push_back(shape);
  }
  if (const auto rig = CameraInput::CameraController::Instance()) rig->HandleItemStartDrag(this);
  InterruptCurrentAction();
  StopNavigatingForDrag();
  dragStrategy->BeginDragging(this, pointer);
  if (currentActivity) currentActivity->HandleTokkelDragBegin(this, pointer);
  if (activeTokkel == this) activeTokkel = nullptr;
}

void Tokkel::StopNavigatingForDrag() {
  hasWaitedOneFrame = true;
  if (!navigation) return;
  navigation->Stop();
  hasWaitedOneFrame = !navigation->NavObstacle()->IsEnabled();
  navigation->NavObstacle()->SetEnabled(false);
}

// A prop put into her paw mid-drag may bring its own way of carrying her. Not begun, it would place her by what it kept
// from an earlier drag, or from none, and could set her down far off where the finger's line met the ground, beyond
// the reach of any finger.
void Tokkel::SetDragStrategy(std::shared_ptr<AbstractDragStrategy> strategy) {
  dragStrategy = strategy ? std::move(strategy) : std::make_shared<DefaultTokkelDragStrategy>();
  const Ref<TouchInput> input = GetTouchInput();
  if (input && input->IsDragging() && input->TouchData()) dragStrategy->BeginDragging(this, input->TouchData());
}

void Tokkel::HandleDragLateUpdate(PointerEvent pointer) {
  dragStrategy->UpdateDragging(this, pointer, EvaluateDragPosition(pointer->position));
  hasWaitedOneFrame = true;
  EvaluateDragVelocity();
}

void Tokkel::HandleDragEnd(PointerEvent pointer) {
  BaseDraggableBrick::HandleDragEnd(pointer);
  animationDriver->SetFloat(AnimationId::WalkSpeed, 0);
  animationDriver->SetBool(AnimationId::IsDragHanging, false);

  const bool isLoose = !GetBrickConnectivity()->HasHoleConnections() && IsSeenThroughMainCamera();
  if (isLoose) dragStrategy->EndDragging(this, pointer, EvaluateDragPosition(pointer->position));
  if (currentActivity) currentActivity->HandleTokkelDragEnd(this, pointer);
  if (isLoose) TryMakeActive();
}

// What she holds hangs above the floor and goes where her walk takes it. Walked into a brick that cannot make way, it
// sinks in until the brick's shortest way out is down, through the floor; so it lets things through while in her hands,
// as she does while carried. Her own shape stands on the floor, and pushes bricks along.
void Tokkel::LetWhatSheHoldsThrough() {
  for (BrickRef item : HeldBricks()) {
    if (!item->GetNode()->IsWithin(GetNode())) continue;  // not yet in her hand
    for (Ref<Collider> shape : item->GetAllInChildren<Collider>()) {
      if (shape->isTrigger || shape->isGauge) continue;
      shape->SetTrigger(true);
      solidWhenPutDown.push_back(shape);
    }
  }
}

bool Tokkel::IsHeld(Ref<Collider> shape) const {
  return std::ranges::any_of(HeldBricks(), [&](BrickRef item) { return shape->GetNode()->IsWithin(item->GetNode()); });
}

// Put down with a brick inside her, turning solid at once would shove it through the floor all the same. So each shape
// waits until nothing that falls is inside it; one that leaves her hand turns solid at once.
void Tokkel::OnFixedTick() {
  const bool isCarried = IsDragging();
  LetWhatSheHoldsThrough();
  std::erase_if(solidWhenPutDown, [&](Ref<Collider> shape) {
    if (!shape) return true;
    if (shape->GetNode()->IsWithin(GetNode()) && (isCarried || IsHeld(shape) || IsInAFallingBody(shape, GetNode()))) {
      return false;
    }
    shape->SetTrigger(false);
    return true;
  });
}

}  // namespace KanvoVesko::Tokkels
