#pragma once

#include "input/touch/TouchInput.h"

namespace Wenmoor::Touch {

// Follows several fingers on one surface. Unlike TouchInput it times nothing: any lift without a drag is a tap, and
// touch end comes before the tap or the drag end.
class MultiTouchInput final : public Component, public IPressReceiver, public IDragReceiver {
 public:
  static constexpr int Order = TouchInput::Order;

  int maxInputCount = 2;

  PointerDataEvent onTouchBegin, onTouchEnd, onDragBegin, onDragEnd, onTap;
  // With all the followed fingers, once a frame for each that drags.
  ListOfPointerEventsDataEvent onDragUpdate;

  bool IsDragging() const { return isDragging; }
  // In the order they were adopted.
  const std::vector<PointerEvent>& TouchEvents() const { return touchEvents; }

  // Lets a finger go: as if it were lifted, or without a word.
  void CancelTouch(PointerEvent pointer, bool simulatePointerUp);
  void CancelAllTouches(bool simulatePointerUp);
  // Takes over a live finger and begins to drag with it, if there is room for one more.
  void TransferTouch(PointerEvent pointer);

 protected:
  void OnDisable() override { CancelAllTouches(false); }
  void OnFocusChanged(bool focused) override;

 private:
  void OnPointerDown(PointerEvent pointer) override;
  void OnPointerUp(PointerEvent pointer) override;
  void OnBeginDrag(PointerEvent pointer) override;
  void OnEndDrag(PointerEvent pointer) override;
  Routine DragRoutine(PointerEvent pointer);

  bool Follows(PointerEvent pointer) const { return Contains(touchEvents, pointer); }
  bool IsFull() const { return CountOf(touchEvents) >= maxInputCount; }

  std::vector<PointerEvent> touchEvents;
  bool isDragging = false;
};

}  // namespace Wenmoor::Touch
