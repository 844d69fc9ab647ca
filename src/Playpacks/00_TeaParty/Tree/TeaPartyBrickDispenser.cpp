#include "Playpacks/00_TeaParty/Tree/TeaPartyBrickDispenser.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "bricks/utils/BrickUtils.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/lists/DragOutFromScrollListHandler.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"

namespace KanvoVesko::TeaParty {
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

Display MakeDisplay(const Template<TeaPartyTreeDraggableBrick>& brick, int layer) {
  const Ref<Node> copy = brick.Instantiate()->GetNode();
  Bounds box{copy->Position(), copy->Position()};
  for (Ref<Collider> shape : copy->Get<BrickConnectivity>()->penetrationTestColliders)
    box.Encapsulate(shape->WorldBounds());

  const Display display{Node::Create(copy->Name()), box.Size(), copy->Position() - box.Center()};
  display.node->SetPositionAndRotation(copy->Position(), copy->Rotation());
  for (Ref<Renderer> renderer : copy->GetAllInChildren<Renderer>()) renderer->GetNode()->SetParent(display.node);
  display.node->SetLayerRecursively(layer);
  DestroyNow(copy);
  return display;
}

void ShowInItem(const Display& display, Ref<UiRect> item, Vec3 tiltAxis) {
  const float side = std::max(RoomPerUnit * display.size.y, MinItemSide);
  const float scale = DisplayScale * MinItemSide / std::max(RoomPerUnit * display.size.x, MinItemSide);
  item->SetSize(Vec2(side));

  display.node->SetParent(item->GetNode());
  display.node->SetLocalRotation(AngleAxis(DisplayYaw, Up));
  display.node->RotateWorld(AngleAxis(DisplayTilt, tiltAxis));
  display.node->SetLocalPosition(scale * (display.node->Rotation() * display.centreToPivot) + Backward * side);
  display.node->SetLocalScale(Vec3(scale));
}

}  // namespace

void TeaPartyTreeDraggableBrickDragOutElement::SetColorSettings(DragOutColours settings) {
  dragOutElementSettings = std::move(settings);
  const auto materials = GetAllInChildren<KanvoBrickMaterial>();
  for (std::size_t i = 0; i < dragOutElementSettings.size(); ++i) dragOutElementSettings[i].material = materials.at(i);
}

void TeaPartyTreeDraggableBrickDragOutElement::ShowLocked(bool value) {
  for (const auto& setting : dragOutElementSettings)
    setting.material->SetColor(value ? setting.lockedColour : setting.colour);
}

void TeaPartyBrickDispenser::OnStart() {
  scrollList->onInitializePotentialDrag.Add(this, [this] { timeOfInvitationTimoutReset = Time::Now(); });
  for (const auto& brick : brickTemplates) AddItem(brick);
}

void TeaPartyBrickDispenser::AddItem(const Template<TeaPartyTreeDraggableBrick>& brick) {
  const Ref<Node> item = contentRect->GetNode()->AddChild("BrickDispenserUIElement");
  ShowInItem(MakeDisplay(brick, item->Layer()), item->Add<TeaPartyNonDrawingGraphic>()->GetRect(), GetNode()->Right());
  item->Add<UiButton>()->onClick.Wire(dragOutHandler, &DragOutFromScrollListHandler::HandleTappedItem, item);

  const auto element = item->Add<TeaPartyTreeDraggableBrickDragOutElement>();
  element->SetTemplate(brick);
  element->SetColorSettings(brick.Prototype()->DragOutElementSettings());
  element->ShowLocked(isLocked);
  currentlyDisplayedBrickTemplates.push_back(element);
}

void TeaPartyBrickDispenser::OnTick() {
  if (Time::Now() - timeOfInvitationTimoutReset <= invitationToPlayTimeout) return;
  WaitToInvite(InvitationInterval);
  if (isLocked) return;

  int direction = 1;
  for (Ref<Node> item : contentRect->GetNode()->Children())
    TweenUtilityExtensions::Wobble(item->Get<UiRect>(), std::exchange(direction, -direction));
  SoundPlayer::Instance()->PlaySound(TeaParty_AudioID::SFX::emb_common_kanvo_prompt);
}

void TeaPartyBrickDispenser::OnDisable() {
  if (!contentRect) return;
  for (Ref<Node> item : contentRect->GetNode()->Children()) item->SetLocalRotation(Identity);
}

void TeaPartyBrickDispenser::WaitToInvite(float seconds) {
  invitationToPlayTimeout = seconds;
  timeOfInvitationTimoutReset = Time::Now();
}

void TeaPartyBrickDispenser::SetLocked(bool value) {
  isLocked = value;
  for (const auto& element : currentlyDisplayedBrickTemplates) element->ShowLocked(value);
  WaitToInvite(value ? 0 : FirstInvitationDelay);
}

void TeaPartyBrickDispenser::AnimateIn() {
  GetNode()->SetActive(true);
  dragOutHandler->onElementDragOut.RemoveAllOf(this);
  dragOutHandler->onElementDragOut.Add(this, &TeaPartyBrickDispenser::HandleElementDraggedOut);
  Slide(-rect->Width(), 0);
  invitationToPlayTimeout = FirstInvitationDelay;
}

void TeaPartyBrickDispenser::AnimateOut() {
  dragOutHandler->onElementDragOut.RemoveAllOf(this);
  if (GetNode()->IsActive()) Slide(0, -rect->Width(), {this, [this] { GetNode()->SetActive(false); }});
}

void TeaPartyBrickDispenser::Slide(float start, float target, Callback<> onComplete) {
  const auto move = [=, this](float t) {
    Get<UiRect>()->SetAnchoredPosition({Lerp(start, target, Easing::Quadratic::Out(t)), 0});
  };
  slide.Stop();
  slide = StartRoutine(Utils::DoActionForDuration(SlideSeconds, {this, move}, std::move(onComplete)));
}

void TeaPartyBrickDispenser::HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element, PointerEvent pointer) {
  const auto kind = BrickUtils::GetTemplateFromDragOutElement<BaseDraggableBrick>(element);
  if (isLocked || !kind) return;
  const Ref<BaseDraggableBrick> brick = kind.Instantiate();
  if (brick.Is<TeaPartyTreeDraggableBrick>()) BYOController->AddNewKanvoBrick(brick);
  if (pointer && !pointer->dragging) return;

  brick->GetTouchInput()->SetInputCamera(Camera::Main());
  brick->GetNode()->SetPosition(brick->EvaluateDragPosition(pointer ? pointer->position : Screen::Size() / 2));
  pointer ? brick->GetTouchInput()->TransferTouch(pointer, {}) : BYOController->HangBrick(brick);
}

}  // namespace KanvoVesko::TeaParty
