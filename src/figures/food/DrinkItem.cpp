/*
 * Visits drink items through a snapshot, so an action may add or remove items, and triggers the
 * drinking animation.
 */
#include "figures/food/DrinkItem.h"

#include "figures/Tokkel.h"

namespace KanvoVesko::Tokkels::Accessories {

void DrinkItem::ForAllDrinkItems(const std::function<void(Ref<DrinkItem>)>& action) {
  for (Ref<DrinkItem> item : Snapshot(allItems)) {
    if (item) action(item);
  }
}

void DrinkItem::DrinkByTokkel(Ref<Tokkel> figure) {
  const auto cup = Get<BrickConnectivity>();
  if (!cup) return;
  // The hand is found by what the cup's holes are attached to; the right one is checked first.
  const BrickList holders = cup->DirectlyAttachedBricksToHoles();
  if (Contains(holders, figure->VirtualBrick_RightHand())) {
    figure->AnimationDriver()->SetTrigger(AnimationId::Drink_RightHand);
  } else if (Contains(holders, figure->VirtualBrick_LeftHand())) {
    figure->AnimationDriver()->SetTrigger(AnimationId::Drink_LeftHand);
  }
}

}  // namespace KanvoVesko::Tokkels::Accessories
