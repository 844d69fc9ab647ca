/*
 * Switches every heart toggle off, so that the row shows none as won.
 */
#include "Playpacks/00_TeaParty/restaurant/RestaurantScreen.h"

#include "engine/ui/controls/UiToggle.h"

namespace KanvoVesko::TeaParty {

void CollectingItemsUIPanel::ResetPanel() {
  for (Ref<UiToggle> toggle : toggles) toggle->SetOn(false);
}

}  // namespace KanvoVesko::TeaParty
