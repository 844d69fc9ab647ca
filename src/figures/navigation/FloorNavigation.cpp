/*
 * Turns a tap on the floor into a walk of the active figure, and hands a drag over to the camera's
 * touch input. The walk is a chain of callbacks bound to the figure: arriving leads to
 * LookAroundThen, and that leads to TurnToCamera after a delay.
 */
#include "figures/navigation/FloorNavigation.h"

#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "input/touch/MultiTouchInput.h"

namespace KanvoVesko::Environment::Navigation {
namespace {

constexpr float LookAroundSeconds = 2.5f, GazeSeconds = 2.5f;

// In the air, held or seated.
bool IsOffTheFloor(Ref<Tokkel> figure) {
  const auto obstacle = figure->Get<NavigationObstacle>();
  // A disabled agent is not enough, since a figure standing on the floor may be an obstacle
  // instead. Only with both off has it left the floor.
  return !figure->NavAgent()->IsEnabled() && obstacle && !obstacle->IsEnabled();
}

void TurnToCamera(Ref<Tokkel> figure) {
  if (!figure->MainCam()) return;
  const Ref<Node> camera = figure->MainCam()->GetNode();
  const Ref<LookingController> looking = figure->GetLookingController();
  figure->TurnTo(camera->Position(), {looking, [=] { looking->SetTemporaryObjectOfInterest(camera, GazeSeconds); }});
}

}  // namespace

void FloorNavigation::LookAroundThen(Ref<Tokkel> figure, Callback<> next) {
  // A figure that already has something to look at keeps its gaze, but waits just as long before
  // the next step.
  if (const auto looking = figure->GetLookingController(); looking && !looking->ObjectOfInterest()) {
    looking->ResetNeckRotation();
    looking->LookAround();
  }
  figure->DoAfter(LookAroundSeconds, next, true);
}

bool FloorNavigation::IsStillOver(Ref<Node> floor, PointerEvent pointer) {
  return pointer->hit.node && pointer->hit.node->IsWithin(floor);
}

void FloorNavigation::HandleTap(PointerEvent pointer) {
  if (IsStillOver(GetNode(), pointer)) NavigateActiveTokkelToPointer(pointer);
}

void FloorNavigation::HandleDragBegin(PointerEvent pointer) {
  if (cameraController) cameraController->GetMultiTouchInput()->TransferTouch(pointer);
  GetTouchInput()->CancelTouch(false);
}

void FloorNavigation::NavigateActiveTokkelToPointer(PointerEvent pointer) {
  const Ref<Tokkel> figure = Tokkel::ActiveTokkel();
  if (!figure || IsOffTheFloor(figure)) return;
  const Callback<> afterLooking{figure, [=] { TurnToCamera(figure); }};
  figure->GoToDestination(pointer->hit.worldPosition, {figure, [=] { LookAroundThen(figure, afterLooking); }});
}

}  // namespace KanvoVesko::Environment::Navigation
