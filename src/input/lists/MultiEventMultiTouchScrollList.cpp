#include "input/lists/MultiEventMultiTouchScrollList.h"

#include "engine/input/Input.h"

namespace Wenmoor::UI {

bool MultiEventMultiTouchScrollList::IsBusyWithAnotherFinger() const { return isDragged && Input::FingerCount() > 1; }

void MultiEventMultiTouchScrollList::OnPotentialDrag(PointerEvent pointer) {
  if (IsBusyWithAnotherFinger()) return;
  pid = pointer->id;
  UiScrollView::OnPotentialDrag(pointer);
  onInitializePotentialDrag.Invoke(pointer);
}

void MultiEventMultiTouchScrollList::OnBeginDrag(PointerEvent pointer) {
  if (IsBusyWithAnotherFinger() || pointer->id != pid) return;
  isDragged = true;
  UiScrollView::OnBeginDrag(pointer);
  onBeginDrag.Invoke(pointer);
}

void MultiEventMultiTouchScrollList::OnDrag(PointerEvent pointer) {
  if (pointer->id != pid) return;
  UiScrollView::OnDrag(pointer);
  onDrag.Invoke(pointer);
}

void MultiEventMultiTouchScrollList::OnEndDrag(PointerEvent pointer) {
  if (!isDragged || (pointer->id != pid && Input::FingerCount() != 1)) return;
  isDragged = false;
  pid = NoPointer;
  UiScrollView::OnEndDrag(pointer);
  onEndDrag.Invoke(pointer);
}

// It will not hear of its finger's release.
void MultiEventMultiTouchScrollList::OnDisable() {
  isDragged = false;
  pid = NoPointer;
  UiScrollView::OnDisable();
}

}  // namespace Wenmoor::UI
