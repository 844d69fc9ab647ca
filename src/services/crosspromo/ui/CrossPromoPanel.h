#pragma once

#include "services/crosspromo/CrossPromoBuilder.h"
#include "services/crosspromo/ui/CrosspromoProductView.h"

namespace Engine {
class UiGrid;
class UiRect;
}  // namespace Engine

namespace Wenmoor::CrossPromoUI {

// Fills a grid with the campaign's products, once.
class CrossPromoPanel : public Component {
 public:
  std::shared_ptr<CrossPromoBuilder> crosspromoBuilder;
  Template<CrosspromoProductView> productViewTemplate;
  Ref<UiRect> productHolder;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  Routine CampaignRoutine();

  bool initializationDone = false;
  bool startRunned = false;
  CampaignPtr runningCampaign;
};

// Enlarges a grid's cells to use up the width that a row would leave over.
class GridLayoutResizer : public Component {
 public:
  Ref<UiGrid> target;
  float maximumGrowthFactor = 1.2f;

  void RecalculateCellSize();
  // The whole cells that fit in a row, and the fraction of one more with its gap.
  float GetMaximumCellCount(float cellSize) const;

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  Vec2 OriginalCellSize();

  std::optional<Vec2> originalCellSize;
  int childCount = 0;
};

}  // namespace Wenmoor::CrossPromoUI
