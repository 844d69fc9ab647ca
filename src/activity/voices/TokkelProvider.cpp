/*
 * Keeps the first provider as the shared instance, and selects figures through the same filtered
 * walk that applies actions to them.
 */
#include "activity/voices/TokkelProvider.h"

#include "figures/Tokkel.h"
#include "figures/accessories/SurfaceDropItem.h"

namespace KanvoVesko::Tokkels {

void TokkelProvider::OnCreate() {
  if (instance) {
    Destroy(GetNode());
  } else {
    instance = this;
  }
}

TokkelProvider::Figures TokkelProvider::SelectTokkels(const Filter& filter) const {
  Figures selected;
  ForAllTokkels([&](Ref<Tokkel> figure) { selected.push_back(figure); }, filter);
  return selected;
}

void TokkelProvider::ForAllTokkels(const std::function<void(Ref<Tokkel>)>& action, const Filter& filter) const {
  // AllTokkels returns a copy, so an action may change the list during the walk. Empty references
  // are skipped.
  for (Ref<Tokkel> figure : AllTokkels()) {
    if (figure && (!filter || filter(figure))) action(figure);
  }
}

void TokkelProvider::DropAllItems(Ref<Tokkel> tokkel) {
  for (Ref<BrickConnectivity> brick : tokkel->HeldBricks()) {
    brick->Disconnect();
    // Bricks without this component are just disconnected.
    if (const auto item = brick->Get<SurfaceDropItem>()) item->DropDown();
  }
}

}  // namespace KanvoVesko::Tokkels
