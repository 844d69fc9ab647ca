/*
 * Turns touches on the garden floor into walking, panning or a drag on another node, and keeps a
 * ring under the steered figure. A tap sends the active figure off, and callbacks then make it
 * look around and face the camera. Drags are handed to their new receiver first and cancelled here
 * afterwards.
 */
#include "Playpacks/00_TeaParty/shared/TeaPartyFloor.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "figures/navigation/FloorNavigation.h"
#include "foundation/utils/Utils.h"
#include "input/touch/MultiTouchInput.h"

namespace KanvoVesko::TeaParty {
namespace {

// With the game hidden for a screenshot, every camera is off and there is no viewer to face.
void FaceTheViewer(Ref<Tokkel> figure) {
  constexpr float NearEnoughDegrees = 10, GazeSeconds = 2.5f;
  const Ref<Camera> main = Camera::Main();
  if (!main) return;
  const Ref<Node> camera = main->GetNode();
  // The camera's backward direction, flattened to the floor plane, points towards the viewer
  // without tilting the figure.
  const Quat facing = LookRotation(ProjectOnPlane(-camera->Forward(), Up));
  // A figure already within 10 degrees neither turns nor gets the gaze into the camera.
  if (Angle(facing, figure->GetNode()->Rotation()) <= NearEnoughDegrees) return;
  const Ref<LookingController> looking = figure->GetLookingController();
  figure->Turn(facing, {looking, [=] { looking->SetTemporaryObjectOfInterest(camera, GazeSeconds); }});
}

}  // namespace

void TeaPartyFloorNavigation::OnCreate() {
  const auto input = Get<MultiTouchInput>();
  input->onDragBegin.Add(this, &TeaPartyFloorNavigation::HandleFloorDragBegin);
  input->onTap.Add(this, &TeaPartyFloorNavigation::HandleFloorPointerTap);
}

void TeaPartyFloorNavigation::HandleFloorDragBegin(PointerEvent pointer) {
  cameraController->GetMultiTouchInput()->TransferTouch(pointer);
  Get<MultiTouchInput>()->CancelTouch(pointer, false);
}

void TeaPartyFloorNavigation::NavigateActiveTokkelToPointer(PointerEvent pointer) {
  const Ref<Tokkel> figure = Tokkel::ActiveTokkel();
  if (!figure || figure->IsDragging() || !FloorNavigation::IsStillOver(GetNode(), pointer)) return;
  const Callback<> afterLooking{figure, [=] { FaceTheViewer(figure); }};
  figure->GoToDestination(pointer->hit.worldPosition,
                          {figure, [=] { FloorNavigation::LookAroundThen(figure, afterLooking); }});
}

void TeaPartyDragTransfer::OnStart() {
  Get<TouchInput>()->onDragBegin.Add(this, &TeaPartyDragTransfer::HandleDragBegin);
}

void TeaPartyDragTransfer::HandleDragBegin(PointerEvent pointer) {
  // The target may take one touch or several; if it has neither input, the drag simply ends.
  if (const auto single = targetGO->Get<TouchInput>()) {
    single->TransferTouch(pointer, {});
  } else if (const auto several = targetGO->Get<MultiTouchInput>()) {
    several->TransferTouch(pointer);
  }
  Get<TouchInput>()->CancelTouch(false);
}

// The renderer is switched along with the component, so a disabled ring doesn't stay visible where
// it last lay.
void TeaPartyActiveCharacterCircle::OnEnable() { Get<SpriteRenderer>()->SetEnabled(true); }

void TeaPartyActiveCharacterCircle::OnDisable() { Get<SpriteRenderer>()->SetEnabled(false); }

void TeaPartyActiveCharacterCircle::OnLateTick() {
  if (!targetTokkel) return;
  const Vec3 feet = targetTokkel->Position();
  GetNode()->SetPosition({feet.x, floorLevel, feet.z});

  const PointerEvent finger = touchNavInput->TouchData();
  // Without a finger the ring shows the plain sprite and keeps its last rotation.
  Get<SpriteRenderer>()->sprite = finger ? circleDirSprite : circleNormalSprite;
  if (!finger) return;
  const Vec3 toFinger = FloorPointUnder(finger, floorLevel) - feet;
  GetNode()->SetRotation(LookRotation({toFinger.x, floorLevel, toFinger.z}) * Euler(90, 0, 0));
}

}  // namespace KanvoVesko::TeaParty
