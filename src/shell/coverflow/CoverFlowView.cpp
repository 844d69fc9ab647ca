/*
 * Turns the first finger's movement and taps on cells into changes of the layout's current index,
 * and asks for a new layout when something has changed. Touches are read before the dirty check,
 * so a drag step shows in the same tick. A touch goes from None through Starting to Dragging, and
 * its end snaps the index to a whole cover.
 */
#include "shell/coverflow/CoverFlowView.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiRect.h"

namespace KanvoVesko {

void CoverFlowView::OnCreate() {
  layout->RegisterCell(coverFlowCellTemplate, {this, &CoverFlowView::HandleCellTap});
  isDirty = layout->PerformInstantLayout = true;
}

void CoverFlowView::SetData(CoverList value) {
  data = std::move(value);
  for (const auto& cell : cells) {
    if (cell->Index < CountOf(data)) cell->SetData(data.at(cell->Index));
  }
  isDirty = layout->PerformInstantLayout = true;
}

void CoverFlowView::OnTick() {
  HandleTouches();
  if (!isDirty && !layout->RequiresRelayout) return;
  isDirty = false;
  layout->Layout(data, cells, dragState == DragState::Dragging);
}

void CoverFlowView::HandleTouches() {
  if (!isDraggable || Input::Fingers().empty()) return;
  const FingerState finger = Input::Fingers().front();
  if (dragState == DragState::None) {
    if (finger.phase == FingerPhase::Began) StartDrag(finger.position);
  } else if (finger.phase == FingerPhase::Moved) {
    UpdateDrag(finger.position);
  } else if (finger.phase != FingerPhase::Stationary) {
    StopDrag();
  }
}

void CoverFlowView::StartDrag(Vec2 screenPos) {
  constexpr float Reach = 10;
  if (!Physics::Raycast(inputCamera->ScreenRay(screenPos), Reach, inputDragLayer)) return;
  // Fingers are polled, so one that lands on a panel in front of the covers comes here too.
  if (const Ref<Node> hit = EventSystem::HitTest(screenPos).node; hit && hit->Get<UiRect>()) return;
  dragState = DragState::Starting;
  prevScreenPos = screenPos;
  totalDrag = {};
}

void CoverFlowView::UpdateDrag(Vec2 screenPos) {
  // Previous minus current, so a finger going left raises the index. On a screen 1000 wide, 50 to
  // the left gives 0.05, and a dragSpeed of 3 makes that 0.15 covers.
  const Vec2 move = glm::clamp((prevScreenPos - screenPos) / Screen::Size(), -maxDragAmount, maxDragAmount);
  prevScreenPos = screenPos;
  if (dragState == DragState::Starting) {
    // Sums absolute steps on both axes, so moving back and forth, or up and down, can also start a
    // drag.
    totalDrag += glm::abs(move);
    if (totalDrag.x < minDragAmount && totalDrag.y < minDragAmount) return;
    onDragStart.Invoke();
    dragState = DragState::Dragging;
  }
  layout->CurrentIndex = Wrapped(layout->CurrentIndex + move.x * dragSpeed);
  isDirty = true;
  onDragUpdate.Invoke(move.x);
}

void CoverFlowView::StopDrag() {
  dragState = DragState::None;
  totalDrag = prevScreenPos = {};
  isDirty = true;
  const float lastIndex = std::max(CountOf(data) - 1, 0);
  // Rounds before wrapping: with five wrapped covers 4.6 becomes 5 and then 0, whereas unwrapped
  // it is clamped to 4.
  layout->SetCurrentIndex(Clamp(Wrapped(Round(layout->CurrentIndex)), 0, lastIndex), true);
  onDragEnd.Invoke();
}

void CoverFlowView::HandleCellTap(Ref<ITouchable> sender) {
  const auto cell = sender.As<AbstractCoverFlowCell>();
  if (!isTappable || dragState == DragState::Dragging || !cell) return;
  if (layout->CurrentIndex == cell->Index) return cell->HandleActiveTap();
  // Ends a touch that is still Starting, so that lifting the finger does not snap again. onDragEnd
  // is raised for such a tap too.
  StopDrag();
  layout->SetCurrentIndex(cell->Index, true);
}

// Corrects by one lap only. That is enough for a drag, whose step is at most 0.1 * 3 = 0.3 covers
// by default.
float CoverFlowView::Wrapped(float index) const {
  if (!layout->IsWrapped()) return index;
  const float count = CountOf(data);
  return index < 0 ? index + count : index >= count ? index - count : index;
}

}  // namespace KanvoVesko
