/*
 * Passes the stages of a drag on to the brick's connectivity check: begun with the drag, updated
 * after every move, and ended with the drag. A change of input camera swaps in that camera's drag
 * settings, even in the middle of a drag.
 */
#include "bricks/BaseDraggableBrick.h"

#include "engine/render/Camera.h"

namespace KanvoVesko::Bricks {

// Looks the component up itself for a caller that asks before OnCreate has stored it.
Ref<BrickConnectivity> BaseDraggableBrick::GetBrickConnectivity() const {
  return brickConnectivity ? brickConnectivity : Get<BrickConnectivity>();
}

void BaseDraggableBrick::OnCreate() {
  AbstractDraggable3D::OnCreate();
  brickConnectivity = Get<BrickConnectivity>();
  GetTouchInput()->onInputCameraChanged.Add(this, &BaseDraggableBrick::HandleInputCameraChanged);
}

void BaseDraggableBrick::HandleDragBegin(PointerEvent) { brickConnectivity->BeginConnectivityCheck(); }

void BaseDraggableBrick::HandleDragLateUpdate(PointerEvent pointer) {
  // Moved first, so that the check sees the brick where the finger now has it.
  MoveUnder(pointer);
  brickConnectivity->UpdateConnectivityCheck(pointer, GetTouchInput()->InputCamera());
  EvaluateDragVelocity();
}

void BaseDraggableBrick::HandleDragEnd(PointerEvent) {
  brickConnectivity->FinishAnimatedDragSnapConnection();
  brickConnectivity->EndConnectivityCheck();
}

void BaseDraggableBrick::HandleInputCameraChanged(Ref<Camera> newCam) {
  if (!newCam) return;
  if (const auto adopted = newCam->Get<DragSettings>()) {
    adopted->ApplyTo(GetDragSettings());
    TouchExtensions::ApplyTo(adopted, brickConnectivity);
  }
  const Ref<TouchInput> input = GetTouchInput();
  // The same point on the screen lies elsewhere through the new camera, so a brick in the hand is
  // moved at once, even if the finger rests.
  if (input->IsDragging() && input->isDraggable && input->TouchData()) MoveUnder(input->TouchData());
  brickConnectivity->ResetClickAnimation();
}

void BaseDraggableBrick::MoveUnder(PointerEvent pointer) {
  const Vec3 position = EvaluateDragPosition(pointer->position);
  GetNode()->SetPositionAndRotation(position, GetDragSettings()->DragRotation());
}

}  // namespace KanvoVesko::Bricks
