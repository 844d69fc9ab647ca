/*
 * Keeps the list of accessories from creation to destruction, pairs each at its start with the
 * figures there are, and parts it from loose supports before a drag begins.
 */
#include "figures/accessories/AccessoryItem.h"

#include "figures/Tokkel.h"
#include "figures/TokkelExtensions.h"

namespace KanvoVesko::Tokkels::Accessories {

void AccessoryItem::ForAllAccessories(const std::function<void(Ref<AccessoryItem>)>& action) {
  // Goes through a snapshot, so that the action may create or destroy items; those destroyed
  // meanwhile are skipped.
  for (Ref<AccessoryItem> item : Snapshot(allItems)) {
    if (item) action(item);
  }
}

void AccessoryItem::OnCreate() {
  BaseDraggableBrick::OnCreate();
  allItems.push_back(this);
}

void AccessoryItem::HandleDragBegin(PointerEvent pointer) {
  BaseDraggableBrickExtensions::LeaveLooseSupportsBehind(GetBrickConnectivity());
  BaseDraggableBrick::HandleDragBegin(pointer);
}

void AccessoryItem::OnStart() {
  Tokkel::ForAllTokkels([this](Ref<Tokkel> figure) { RegisterTokkelForSnapping(figure); });
}

void AccessoryItem::OnDestroy() {
  RemoveFirst(allItems, this);
  BaseDraggableBrick::OnDestroy();
}

}  // namespace KanvoVesko::Tokkels::Accessories
