#include "services/crosspromo/ui/CrossPromoPanel.h"

#include "engine/ui/layout/UiLayout.h"

namespace Wenmoor::CrossPromoUI {
namespace {

[[clang::no_destroy]] CrosspromoServices panelServices;

}  // namespace

void CrossPromoPanel::OnCreate() { panelServices.BuildOnce(*crosspromoBuilder); }

// Being hidden ends the routine.
void CrossPromoPanel::OnEnable() {
  if (startRunned && !initializationDone) StartRoutine(CampaignRoutine());
}

void CrossPromoPanel::OnStart() {
  startRunned = true;
  StartRoutine(CampaignRoutine());
}

// Without a service, as without a campaign, the panel stays empty.
Routine CrossPromoPanel::CampaignRoutine() {
  if (panelServices.crosspromoService) {
    const auto request = panelServices.crosspromoService->GetCampaign();
    co_await Complete(request);
    runningCampaign = request->GetCampaign();
  }
  initializationDone = true;
  if (!runningCampaign) co_return;
  for (const ProductPtr& product : runningCampaign->Products)
    productViewTemplate.Instantiate(productHolder->GetNode())->Init(product, panelServices.iconTextureDownloadService);
}

void GridLayoutResizer::RecalculateCellSize() {
  const Vec2 original = OriginalCellSize();
  const float room = GetMaximumCellCount(original.x);
  const float cellsInRow = std::min(static_cast<float>(target->GetNode()->ChildCount()), std::trunc(room));
  const float growth = cellsInRow > 0 ? std::min(room / cellsInRow, maximumGrowthFactor) : maximumGrowthFactor;
  target->SetCellSize(original * std::max(growth, 1.f));
}

float GridLayoutResizer::GetMaximumCellCount(float cellSize) const {
  const float pitch = cellSize + target->Spacing().x;
  const float afterFirstCell = target->Get<UiRect>()->Width() - cellSize;
  return afterFirstCell > 0 && pitch > 0 ? 1 + afterFirstCell / pitch : 0;
}

void GridLayoutResizer::OnCreate() {
  OriginalCellSize();
  childCount = target->GetNode()->ChildCount();
  if (const auto rect = Get<UiRect>()) rect->onResized.Add(this, &GridLayoutResizer::RecalculateCellSize);
}

void GridLayoutResizer::OnTick() {
  const int count = target->GetNode()->ChildCount();
  if (std::exchange(childCount, count) != count) RecalculateCellSize();
}

Vec2 GridLayoutResizer::OriginalCellSize() {
  if (!originalCellSize) originalCellSize = target->CellSize();
  return *originalCellSize;
}

}  // namespace Wenmoor::CrossPromoUI
