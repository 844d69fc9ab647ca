/*
 * Fits UI to the safe area, either through anchors or through layout padding, and does the work
 * only when the area differs from the last one applied.
 */
#include "shell/ui/SafeArea.h"

#include "engine/ui/layout/UiLayout.h"

namespace Wenmoor::UI {

void SafeAreaBoundsSetter::OnCreate() {
  rTransform = Get<UiRect>();
  ApplySafeArea(Screen::SafeArea());
}

void SafeAreaBoundsSetter::ApplySafeArea(Rect safeArea) {
  if (std::exchange(lastSafeArea, safeArea) == safeArea) return;
  // Anchors are fractions of the screen: a safe area from 100 to 1900 on a width of 2000 gives
  // 0.05 and 0.95.
  const Vec2 safeMin = safeArea.Min() / Screen::Size(), safeMax = safeArea.Max() / Screen::Size();
  Vec2 min = rTransform->AnchorMin(), max = rTransform->AnchorMax();
  if (AffectsWidth()) min.x = safeMin.x, max.x = safeMax.x;
  if (AffectsHeight()) min.y = safeMin.y, max.y = safeMax.y;
  rTransform->SetAnchors(min, max);
}

}  // namespace Wenmoor::UI

namespace KanvoVesko::UI {

void SafeAreaScrollPadding::OnCreate() {
  layout = Get<UiLayout>();
  originalPadding = layout->Padding();
  ApplySafeArea(Screen::SafeArea());
}

void SafeAreaScrollPadding::ApplySafeArea(Rect safeArea) {
  if (std::exchange(lastSafeArea, safeArea) == safeArea) return;
  const auto whole = [](Vec2 inset) { return glm::trunc(glm::max(inset, Vec2())); };
  const Vec2 before = whole(safeArea.Min()), after = whole(Screen::Size() - safeArea.Max());
  // Starts from the padding found at creation, so that insets do not pile up when the area
  // changes.
  Insets padding = originalPadding;
  if (AffectsWidth()) padding.left += before.x, padding.right += after.x;
  // Pixels count up from the bottom, so the near inset belongs to the bottom edge.
  if (AffectsHeight()) padding.bottom += before.y, padding.top += after.y;
  layout->SetPadding(padding);
}

}  // namespace KanvoVesko::UI
