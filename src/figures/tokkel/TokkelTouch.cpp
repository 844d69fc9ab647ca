#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "input/camera/CameraController.h"

namespace KanvoVesko::Tokkels {

bool Tokkel::IsSeenThroughMainCamera() const {
  const Ref<Camera> camera = GetTouchInput()->InputCamera();
  return camera && camera->GetNode()->Tag() == Camera::MainTag;
}

void Tokkel::HandleTap(PointerEvent pointer) {
  TryMakeActive();
  if (currentActivity) currentActivity->HandleTokkelTap(this, pointer);
}

void Tokkel::HandleDragBegin(PointerEvent pointer) {
  // Lifted off a loose brick, a figure leaves it behind: carried under its feet it would sink into the floor.
  for (Ref<Hole> hole : GetBrickConnectivity()->holes) {
    const Ref<BrickConnectivity> below = hole->attachedPeg ? hole->AttachedBrick() : nullptr;
    if (!below || below->IsRooted()) continue;
    hole->attachedPeg->attachedHole = nullptr;
    hole->attachedPeg = nullptr;
  }
  BaseDraggableBrick::HandleDragBegin(pointer);
  // Carried, she passes through what lies about: moved by a finger and not by the physics, she would press a brick
  // down through the floor.
  if (const auto touch = Get<Collider>(); touch && !touch->isTrigger) {
    touch->SetTrigger(true);
    solidWhenPutDown = true;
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

void Tokkel::HandleDragLateUpdate(PointerEvent pointer) {
  dragStrategy->UpdateDragging(this, pointer, EvaluateDragPosition(pointer->position));
  hasWaitedOneFrame = true;
  EvaluateDragVelocity();
}

void Tokkel::HandleDragEnd(PointerEvent pointer) {
  BaseDraggableBrick::HandleDragEnd(pointer);
  if (const auto touch = Get<Collider>(); touch && solidWhenPutDown) touch->SetTrigger(false);
  solidWhenPutDown = false;
  animationDriver->SetFloat(AnimationId::WalkSpeed, 0);
  animationDriver->SetBool(AnimationId::IsDragHanging, false);

  const bool isLoose = !GetBrickConnectivity()->HasHoleConnections() && IsSeenThroughMainCamera();
  if (isLoose) dragStrategy->EndDragging(this, pointer, EvaluateDragPosition(pointer->position));
  if (currentActivity) currentActivity->HandleTokkelDragEnd(this, pointer);
  if (isLoose) TryMakeActive();
}

}  // namespace KanvoVesko::Tokkels
