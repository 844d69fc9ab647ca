#include "input/touch/MultiTouchInput.h"

namespace Wenmoor::Touch {

void MultiTouchInput::OnPointerDown(PointerEvent pointer) {
  if (IsFull()) return;
  touchEvents.push_back(pointer);
  onTouchBegin.Invoke(pointer);
}

void MultiTouchInput::OnBeginDrag(PointerEvent pointer) {
  if (!Follows(pointer)) return;
  isDragging = true;
  onDragBegin.Invoke(pointer);
  if (IsActiveAndEnabled()) StartRoutine(DragRoutine(pointer));
}

Routine MultiTouchInput::DragRoutine(PointerEvent pointer) {
  while (Follows(pointer)) {
    isDragging = true;
    onDragUpdate.Invoke(Snapshot(touchEvents));
    co_await NextFrame();
  }
  if (touchEvents.empty()) isDragging = false;
}

void MultiTouchInput::OnPointerUp(PointerEvent pointer) {
  if (!Follows(pointer)) return;
  onTouchEnd.Invoke(pointer);
  if (pointer->dragging) return;
  RemoveFirst(touchEvents, pointer);
  onTap.Invoke(pointer);
}

// Fingers that still drag set the flag again on their next step.
void MultiTouchInput::OnEndDrag(PointerEvent pointer) {
  if (!RemoveFirst(touchEvents, pointer)) return;
  isDragging = false;
  onDragEnd.Invoke(pointer);
}

void MultiTouchInput::CancelTouch(PointerEvent pointer, bool simulatePointerUp) {
  if (!Follows(pointer)) return;
  if (simulatePointerUp) {
    OnPointerUp(pointer);
    if (pointer->dragging) OnEndDrag(pointer);
  } else {
    RemoveFirst(touchEvents, pointer);
    if (touchEvents.empty()) isDragging = false;
  }
}

void MultiTouchInput::CancelAllTouches(bool simulatePointerUp) {
  for (PointerEvent pointer : Snapshot(touchEvents)) CancelTouch(pointer, simulatePointerUp);
  if (!simulatePointerUp) isDragging = false;
}

// Switched off, it would never hear of the release.
void MultiTouchInput::TransferTouch(PointerEvent pointer) {
  if (IsFull() || Follows(pointer) || !IsActiveAndEnabled()) return;
  pointer->Retarget(GetNode());
  OnPointerDown(pointer);
  OnBeginDrag(pointer);
}

void MultiTouchInput::OnFocusChanged(bool focused) {
  if (!focused) CancelAllTouches(true);
}

}  // namespace Wenmoor::Touch
