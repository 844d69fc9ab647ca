/*
 * Fills the brick list from the templates and turns a dragged item into a real brick. A tree brick
 * is made known to the build controller first, then placed, and it is hung up if it was placed
 * without a pointer.
 */
#include "Playpacks/00_TeaParty/Tree/TeaPartyBrickDispenser.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"
#include "bricks/utils/BrickUtils.h"

namespace KanvoVesko::TeaParty {

TeaPartyBrickDispenser::TeaPartyBrickDispenser() { promptSound = TeaParty_AudioID::SFX::emb_common_kanvo_prompt; }

void TeaPartyBrickDispenser::OnStart() {
  BrickListDispenser::OnStart();
  for (const auto& brick : brickTemplates)
    AddItem<TeaPartyTreeDraggableBrickDragOutElement>(brick, brick.Prototype()->DragOutElementSettings());
}

void TeaPartyBrickDispenser::HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element, PointerEvent pointer) {
  const auto kind = BrickUtils::GetTemplateFromDragOutElement<BaseDraggableBrick>(element);
  // A locked list, or an element with no brick template, yields no brick.
  if (IsLocked() || !kind) return;
  const Ref<BaseDraggableBrick> brick = kind.Instantiate();
  if (brick.Is<TeaPartyTreeDraggableBrick>()) BYOController->AddNewKanvoBrick(brick);
  if (PlaceTakenBrick(brick, pointer) && !pointer) BYOController->HangBrick(brick);
}

}  // namespace KanvoVesko::TeaParty
