#pragma once

#include "figures/accessories/AccessoryItem.h"

namespace KanvoVesko::Tokkels::Accessories {

// Something that every figure with a logical peg on its head can wear.
class HeadAccessoryItem : public AccessoryItem {
 public:
  void RegisterTokkelForSnapping(Ref<Tokkel> figure) override;
  void UnregisterTokkelForSnapping(Ref<Tokkel> figure) override;
};

}  // namespace KanvoVesko::Tokkels::Accessories
