/*
 * Fills the castle's list with one item per brick template and turns a tapped or dragged item into
 * a real brick. The new brick is registered with the bricks controller before the lock check, so
 * the check counts it. An item whose brick has several colours runs two colour cycles, one step
 * apart, for the brick handed out and for the item itself. A separate component passes a drag from
 * one input to another.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickDispenser.h"

#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "bricks/utils/BrickUtils.h"
#include "input/touch/MultiTouchInput.h"

namespace KanvoVesko::BeachDay {

void SandCastleAlternatingDraggableBrickDragOutElement::SetColors(std::vector<Color> colors) {
  templateColors = std::move(colors);
  elementColors = templateColors;
  // With colours A, B, C the bricks take A, B, C and the item takes B, C, A. The first brick out
  // is A while the item turns to B, the colour of the next.
  if (!elementColors.empty()) std::ranges::rotate(elementColors, elementColors.begin() + 1);
  colorIndex = elementColorIndex = 0;
}

Color SandCastleAlternatingDraggableBrickDragOutElement::GetTemplateColor() {
  const Color color = templateColors.at(colorIndex);
  // Wraps at the end: with three colours the turn goes 0, 1, 2, 0. The list must not be empty, or
  // at() throws above.
  colorIndex = (colorIndex + 1) % CountOf(templateColors);
  return color;
}

Color SandCastleAlternatingDraggableBrickDragOutElement::GetElementColor() {
  const Color color = elementColors.at(elementColorIndex);
  elementColorIndex = (elementColorIndex + 1) % CountOf(elementColors);
  return color;
}

void SandCastleAlternatingDraggableBrickDragOutElement::ShowLocked(bool value) {
  if (value || templateColors.empty()) return SandCastleDraggableBrickDragOutElement::ShowLocked(value);
  // The colour of the brick that it gives next.
  for (const auto& setting : dragOutElementSettings) setting.material->SetColor(templateColors.at(colorIndex));
}

SandCastleBrickDispenser::SandCastleBrickDispenser() { promptSound = BeachDay_AudioID::SFX::emb_prompt_01; }

void SandCastleBrickDispenser::OnStart() {
  BrickListDispenser::OnStart();
  for (const auto& kind : brickTemplates) {
    const Ref<SandCastleDraggableBrick> brick = kind.Prototype();
    // A brick with one alternative colour or none has nothing to alternate, and gets the plain
    // item.
    if (brick->AlternativeColors().size() > 1) {
      AddItem<SandCastleAlternatingDraggableBrickDragOutElement>(kind, brick->DragOutElementSettings())
          ->SetColors(brick->AlternativeColors());
    } else {
      AddItem<SandCastleDraggableBrickDragOutElement>(kind, brick->DragOutElementSettings());
    }
  }
}

Ref<BaseDraggableBrick> SandCastleBrickDispenser::SpawnNewBrick(const Template<BaseDraggableBrick>& kind) {
  const Ref<BaseDraggableBrick> brick = kind.Instantiate();
  if (const auto ours = brick.As<SandCastleDraggableBrick>()) bController->AddNewKanvoBrick(ours);
  return brick;
}

void SandCastleBrickDispenser::HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element,
                                                       PointerEvent pointer) {
  const auto kind = BrickUtils::GetTemplateFromDragOutElement<BaseDraggableBrick>(element);
  // Leaving here spawns nothing and uses up no colour turn.
  if (IsLocked() || !kind) return;
  const Ref<BaseDraggableBrick> brick = SpawnNewBrick(kind);
  if (const auto alternating = element.As<SandCastleAlternatingDraggableBrickDragOutElement>()) {
    // Both turns advance once for a brick taken, which keeps them one step apart.
    BrickUtils::SetBrickColor(brick, alternating->GetTemplateColor());
    BrickUtils::SetBrickColor(alternating, alternating->GetElementColor());
  }
  bController->TryLockBrickDispenser();
  // Without a pointer no drag will end and hang the brick, so it is hung here.
  if (PlaceTakenBrick(brick, pointer) && !pointer) bController->HangBrick(brick);
}

void SandCastleDragTransfer::OnStart() { inputHandler->onDragBegin.Add(this, &SandCastleDragTransfer::TransferTouch); }

void SandCastleDragTransfer::OnDestroy() {
  if (inputHandler) inputHandler->onDragBegin.RemoveAllOf(this);
}

void SandCastleDragTransfer::TransferTouch(PointerEvent pointer) {
  if (const auto touch = targetGO->Get<TouchInput>()) {
    touch->TransferTouch(pointer, {});
  } else if (const auto multiTouch = targetGO->Get<MultiTouchInput>()) {
    multiTouch->TransferTouch(pointer);
  } else {
    // With no input to take the touch, the drag stays where it began.
    return;
  }
  // Given up only after the handover, so that one finger does not drive both inputs.
  inputHandler->CancelTouch(false);
}

}  // namespace KanvoVesko::BeachDay
