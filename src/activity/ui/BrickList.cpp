/*
 * Builds the items of a brick list, slides the list in and out, and invites play when it is left
 * alone. For each item a whole brick is made, measured and stripped to its renderers, which are
 * then scaled to fit the item. Drags out of the list are heard only between AnimateIn and
 * AnimateOut. The invitation runs on one clock, a start time and a length, which enabling, locking
 * and touching the list restart.
 */
#include "activity/ui/BrickList.h"

#include "activity/sound/SoundPlayer.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/lists/DragOutFromScrollListHandler.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"

namespace KanvoVesko {
namespace {

using Wenmoor::UI::DragOutFromScrollListHandler;

constexpr float SlideSeconds = 0.5f;
constexpr float DisplayYaw = 170, DisplayTilt = -30;
// In canvas units: an item's least side, and the room and the size of one unit of the world.
constexpr float MinItemSide = 250, RoomPerUnit = 200, DisplayScale = 180;

// A brick's looks without its workings.
struct Display {
  Ref<Node> node;
  Vec3 size;
  Vec3 centreToPivot;
};

// Makes a real brick, since the colliders that measure it and the renderers that show it are taken
// from a live copy.
Display MakeDisplay(const Template<BaseDraggableBrick>& brick, int layer) {
  const Ref<Node> copy = brick.Instantiate()->GetNode();
  // The box starts at the brick's pivot and grows over its penetration colliders.
  Bounds box{copy->Position(), copy->Position()};
  for (Ref<Collider> shape : copy->Get<BrickConnectivity>()->penetrationTestColliders)
    box.Encapsulate(shape->WorldBounds());

  const Display display{Node::Create(copy->Name()), box.Size(), copy->Position() - box.Center()};
  // The new node takes the brick's pose before the renderers move over, so that it turns about the
  // same pivot.
  display.node->SetPositionAndRotation(copy->Position(), copy->Rotation());
  for (Ref<Renderer> renderer : copy->GetAllInChildren<Renderer>()) renderer->GetNode()->SetParent(display.node);
  display.node->SetLayerRecursively(layer);
  // Only after the renderers have moved out, or they would be destroyed with the copy.
  DestroyNow(copy);
  return display;
}

void ShowInItem(const Display& display, Ref<UiRect> item, Vec3 tiltAxis) {
  // The height sets the item's side and the width sets the scale. A brick 1 wide and 1 high gets a
  // side of 250 and a scale of 180. One 2.5 wide and 2 high gets a side of 400 and a scale of 180
  // * 250 / 500 = 90.
  const float side = std::max(RoomPerUnit * display.size.y, MinItemSide);
  const float scale = DisplayScale * MinItemSide / std::max(RoomPerUnit * display.size.x, MinItemSide);
  item->SetSize(Vec2(side));

  display.node->SetParent(item->GetNode());
  display.node->SetLocalRotation(AngleAxis(DisplayYaw, Up));
  display.node->RotateWorld(AngleAxis(DisplayTilt, tiltAxis));
  // Puts the middle of the box, not the pivot, over the item's origin. The offset was measured
  // before the turn, so it is turned too, and the rotation must be set by now.
  display.node->SetLocalPosition(scale * (display.node->Rotation() * display.centreToPivot) + Backward * side);
  display.node->SetLocalScale(Vec3(scale));
}

}  // namespace

void BrickListItem::SetColorSettings(BrickListColours settings) {
  dragOutElementSettings = std::move(settings);
  const auto materials = GetAllInChildren<KanvoBrickMaterial>();
  // Needs the model under the item already, as AddItemNode leaves it. More settings than materials
  // throw; further materials are left alone. The colours are only stored here, and ShowLocked
  // applies them.
  for (std::size_t i = 0; i < dragOutElementSettings.size(); ++i) dragOutElementSettings[i].material = materials.at(i);
}

void BrickListItem::ShowLocked(bool value) {
  for (const auto& setting : dragOutElementSettings)
    setting.material->SetColor(value ? setting.lockedColour : setting.colour);
}

void BrickListDispenser::OnStart() {
  // Restarts the wait but leaves its length as it is.
  scrollList->onInitializePotentialDrag.Add(this, [this] { timeOfInvitationTimoutReset = Time::Now(); });
}

void BrickListDispenser::OnDestroy() {
  slide.Stop();
  if (scrollList) scrollList->onInitializePotentialDrag.RemoveAllOf(this);
  if (dragOutHandler) dragOutHandler->onElementDragOut.RemoveAllOf(this);
}

Ref<Node> BrickListDispenser::AddItemNode(const Template<BaseDraggableBrick>& brick) {
  const Ref<Node> item = contentRect->GetNode()->AddChild("BrickDispenserUIElement");
  ShowInItem(MakeDisplay(brick, item->Layer()), item->Add<BrickListItemGraphic>()->GetRect(), GetNode()->Right());
  item->Add<UiButton>()->onClick.Wire(dragOutHandler, &DragOutFromScrollListHandler::HandleTappedItem, item);
  return item;
}

void BrickListDispenser::OnTick() {
  if (Time::Now() - timeOfInvitationTimoutReset <= invitationToPlayTimeout) return;
  // Comes before the lock check, so a locked list goes on counting in silence. The first
  // invitation comes after 3 seconds, later ones after 8.
  WaitToInvite(InvitationInterval);
  if (isLocked) return;

  int direction = 1;
  for (Ref<Node> item : contentRect->GetNode()->Children())
    TweenUtilityExtensions::Wobble(item->Get<UiRect>(), std::exchange(direction, -direction));
  SoundPlayer::Instance()->PlaySound(promptSound);
}

void BrickListDispenser::OnDisable() {
  if (!contentRect) return;
  // A wobble that was cut short would leave the items tilted when the list comes back.
  for (Ref<Node> item : contentRect->GetNode()->Children()) item->SetLocalRotation(Identity);
}

void BrickListDispenser::WaitToInvite(float seconds) {
  invitationToPlayTimeout = seconds;
  timeOfInvitationTimoutReset = Time::Now();
}

void BrickListDispenser::SetLocked(bool value) {
  isLocked = value;
  // Reaches the items there are now; AddItem locks those that come later.
  for (const auto& item : currentlyDisplayedBrickTemplates) item->ShowLocked(value);
  WaitToInvite(value ? 0 : FirstInvitationDelay);
}

void BrickListDispenser::AnimateIn() {
  GetNode()->SetActive(true);
  // Removing first keeps a second AnimateIn from handling each drag twice.
  dragOutHandler->onElementDragOut.RemoveAllOf(this);
  dragOutHandler->onElementDragOut.Add(this, &BrickListDispenser::HandleElementDraggedOut);
  Slide(-rect->Width(), 0);
  invitationToPlayTimeout = FirstInvitationDelay;
}

void BrickListDispenser::AnimateOut() {
  dragOutHandler->onElementDragOut.RemoveAllOf(this);
  // The drags are cut off at once, but the node stays active until it has slid out. A list 300
  // wide goes from 0 to -300.
  if (GetNode()->IsActive()) Slide(0, -rect->Width(), {this, [this] { GetNode()->SetActive(false); }});
}

void BrickListDispenser::Slide(float start, float target, Callback<> onComplete) {
  const auto move = [=, this](float t) {
    Get<UiRect>()->SetAnchoredPosition({Lerp(start, target, Easing::Quadratic::Out(t)), 0});
  };
  // One slide at a time: a list turned round halfway jumps to the new start instead of going on
  // from where it is.
  slide.Stop();
  slide = StartRoutine(Utils::DoActionForDuration(SlideSeconds, {this, move}, std::move(onComplete)));
}

bool BrickListDispenser::PlaceTakenBrick(Ref<BaseDraggableBrick> brick, PointerEvent pointer) {
  // Refused before the brick is touched, so it stays where it was.
  if (pointer && !pointer->dragging) return false;
  brick->GetTouchInput()->SetInputCamera(Camera::Main());
  brick->GetNode()->SetPosition(brick->EvaluateDragPosition(pointer ? pointer->position : Screen::Size() / 2));
  if (pointer) brick->GetTouchInput()->TransferTouch(pointer, {});
  return true;
}

}  // namespace KanvoVesko
