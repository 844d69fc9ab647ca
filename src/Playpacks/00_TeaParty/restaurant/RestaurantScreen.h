#pragma once

#include "activity/scenery/FocusVignette.h"

namespace Engine {
class UiToggle;
}  // namespace Engine

namespace KanvoVesko::TeaParty {

// Dims the garden round the restaurant, and outlines what matters in it.
class RestaurantFocusVignette : public Effects::FocusVignette {};

// The row of hearts, one for each table to serve.
class CollectingItemsUIPanel : public Component {
 public:
  std::vector<Ref<UiToggle>> toggles;

  const std::vector<Ref<UiToggle>>& Toggles() const { return toggles; }
  void ResetPanel();
};

}  // namespace KanvoVesko::TeaParty
