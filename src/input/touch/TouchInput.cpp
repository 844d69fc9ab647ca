/*
 * Turns the platform's pointer calls for one followed finger into touch, tap, long press, drag and
 * swipe events. A press stores the finger in touchData, and the handlers turn away a pointer that
 * is not the one stored there. OnTick measures the hold, and DragRoutine sends a drag's updates
 * frame by frame. A release clears touchData before its events go out, onTouchEnd last.
 * CancelTouch can drive the same release handlers, so a forced end takes the path of a lifted
 * finger.
 */
#include "input/touch/TouchInput.h"

#include "engine/render/Camera.h"

namespace Wenmoor::Touch {

// Keeps the platform's pointer calls out of TouchInput's own interface.
class TouchInput::InternalPointerHandler : public Component, public IPressReceiver, public IDragReceiver {
 public:
  void SetTouchInput(Ref<TouchInput> input) { touchInput = input; }

  void OnPointerDown(PointerEvent pointer) override { touchInput->HandlePointerDown(pointer); }
  void OnPointerUp(PointerEvent pointer) override { touchInput->HandlePointerUp(pointer); }
  void OnBeginDrag(PointerEvent pointer) override { touchInput->HandleBeginDrag(pointer); }
  void OnEndDrag(PointerEvent pointer) override { touchInput->HandleEndDrag(pointer); }

 private:
  Ref<TouchInput> touchInput;
};

void TouchInput::OnCreate() {
  const auto handler = GetNode()->GetOrAdd<InternalPointerHandler>();
  handler->SetTouchInput(this);
  handler->SetEnabled(IsEnabled());
  pointerHandler = handler;
  // SetTouchable(true) restores from this copy, so a flag written directly after creation, not
  // through its setter, is lost then.
  storedSettings = {isTappable, isLongPressable, isDraggable, isSwipeable};
}

void TouchInput::OnEnable() {
  touchData = nullptr;
  pointerHandler->SetEnabled(true);
}

void TouchInput::OnStart() {
  const auto above = GetInParent<Camera>();
  SetInputCamera(above ? above : Camera::Main());
}

void TouchInput::OnTick() {
  if (!touchData) return;
  // The time is tested before this tick's share is added. With ticks of 0.25 s the tests see 0,
  // 0.25 and 0.5, so the long press begins on the third.
  if (!touchData->dragging && !hasFiredLongPressBegin && isLongPressable &&
      pointerDownTime > TapAndSwipeDetectionTime) {
    hasFiredLongPressBegin = true;
    onLongPressBegin.Invoke(touchData);
  }
  pointerDownTime += Time::Delta();
}

void TouchInput::OnLateTick() {
  // For the rest of the step in which a transferred finger is lifted, there is a drag but no finger.
  if (isDragging && isDraggable && touchData) onDragLateUpdate.Invoke(touchData);
}

void TouchInput::OnDisable() {
  CancelTouch(false);
  // CancelTouch returns early when no finger is held, so the flag is cleared here too.
  isDragging = false;
  pointerHandler->SetEnabled(false);
}

void TouchInput::OnFocusChanged(bool focused) {
  if (!focused) CancelTouch(true);
}

void TouchInput::SetTappable(bool value) { isTappable = storedSettings.IsTappable = value; }

void TouchInput::SetLongPressable(bool value) { isLongPressable = storedSettings.IsLongPressable = value; }

void TouchInput::SetDraggable(bool value) {
  isDraggable = storedSettings.IsDraggable = value;
  ToggleOffSwiping();
}

void TouchInput::SetSwipeable(bool value) {
  isSwipeable = storedSettings.IsSwipeable = value;
  ToggleOffDragging();
}

// Runs after the setter has stored its value: turning dragging on clears swiping, turning it off
// leaves swiping as it was.
void TouchInput::ToggleOffSwiping() {
  if (isDraggable) isSwipeable = storedSettings.IsSwipeable = false;
}

void TouchInput::ToggleOffDragging() {
  if (isSwipeable) isDraggable = storedSettings.IsDraggable = false;
}

// The release may set it again, as a figure let go of that goes back to a finger: being later, that holds.
void TouchInput::SetTouchable(bool value) {
  // If call 1, with false, ends a touch and an onTouchEnd listener calls with true, that is call 2
  // and sets the flags; call 1 then finds 1 against 2 and stops.
  const int call = ++touchableCalls;
  // Comes before the flags are cleared, since the release handlers check them before raising
  // events.
  if (!value) CancelTouch(true);
  if (call != touchableCalls) return;
  isTappable = value && storedSettings.IsTappable;
  isLongPressable = value && storedSettings.IsLongPressable;
  isDraggable = value && storedSettings.IsDraggable;
  isSwipeable = value && storedSettings.IsSwipeable;
}

void TouchInput::CancelTouch(bool simulatePointerUp) {
  if (!touchData) return;
  if (!simulatePointerUp) {
    touchData = nullptr;
    isDragging = false;
  } else if (touchData->dragging) {
    // HandlePointerUp turns away a dragging pointer, so a drag has to end here.
    HandleEndDrag(touchData);
  } else {
    HandlePointerUp(touchData);
  }
}

void TouchInput::TransferTouch(PointerEvent pointer, Vec2 offset, Ref<Camera> camera) {
  TransferTouch(pointer, offset, GetNode(), camera);
}

// Switched off, it would never hear of the release.
void TouchInput::TransferTouch(PointerEvent pointer, Vec2 offset, Ref<Node> target, Ref<Camera> camera) {
  if (!IsActiveAndEnabled()) return;
  pointer->Retarget(target);
  // Offset, finger and camera are set before onTouchBegin so that its listeners can read them, and
  // HandleBeginDrag accepts only the pointer in touchData.
  touchOffset = offset;
  touchData = pointer;
  SetInputCamera(camera ? camera : Camera::Main());
  if (IsTouchable()) onTouchBegin.Invoke(pointer);
  HandleBeginDrag(pointer);
}

void TouchInput::SetInputCamera(Ref<Camera> camera) {
  inputCamera = camera;
  onInputCameraChanged.Invoke(camera);
}

void TouchInput::HandlePointerDown(PointerEvent pointer) {
  if (touchData) return;
  touchData = pointer;
  inputCamera = pointer->pressCamera;
  // On an overlay canvas there is no camera, and positions are pixels already.
  touchOffset = XY(inputCamera ? inputCamera->WorldToScreen(Position()) : Position()) - pointer->position;
  pointerDownTime = 0;
  pointerDownPosition = pointer->position;
  hasFiredLongPressBegin = false;
  if (IsTouchable()) onTouchBegin.Invoke(pointer);
}

void TouchInput::HandlePointerUp(PointerEvent pointer) {
  if (pointer != touchData || pointer->dragging) return;
  touchData = nullptr;
  // A hold of 0.2 s is a tap; one of 0.5 s ends a long press and reports 0.5.
  if (pointerDownTime < TapAndSwipeDetectionTime) {
    if (isTappable) onTap.Invoke(pointer);
  } else if (isLongPressable) {
    onLongPressEnd.Invoke(pointer, pointerDownTime);
  }
  if (IsTouchable()) onTouchEnd.Invoke(pointer);
}

void TouchInput::HandleBeginDrag(PointerEvent pointer) {
  if (pointer != touchData || !(isDraggable || isSwipeable)) return;
  if (hasFiredLongPressBegin && isLongPressable) onLongPressEnd.Invoke(pointer, pointerDownTime);
  if (!isDraggable) return;
  isDragging = true;
  onDragBegin.Invoke(pointer);
  // Stops the last drag's routine, so that two never send updates at once.
  dragRoutine.Stop();
  if (IsActiveAndEnabled()) dragRoutine = StartRoutine(DragRoutine(pointer));
}

// Ends by itself once touchData is cleared or holds another finger. It also lowers isDragging
// after a release through HandlePointerUp, which leaves that flag alone.
Routine TouchInput::DragRoutine(PointerEvent pointer) {
  while (touchData == pointer) {
    isDragging = true;
    if (isDraggable) onDragUpdate.Invoke(pointer);
    co_await NextFrame();
  }
  isDragging = false;
}

// Only a drag that began ends: a finger that began to drag while the object could not be dragged was refused, and it
// is no drag when it is lifted after the object can be dragged again.
void TouchInput::HandleEndDrag(PointerEvent pointer) {
  if (pointer != touchData) return;
  touchData = nullptr;
  const bool hasBegun = std::exchange(isDragging, false);
  if (isDraggable) {
    if (hasBegun) onDragEnd.Invoke(pointer);
  } else if (isSwipeable && pointerDownTime <= TapAndSwipeDetectionTime) {
    CheckForSwipe(pointer);
  }
  if (IsTouchable()) onTouchEnd.Invoke(pointer);
}

// The longer axis decides, and its length alone is the distance: a travel of (-250, 120) is a Left
// swipe of 250. With both axes under 200 nothing is sent, and a tie counts as horizontal.
void TouchInput::CheckForSwipe(PointerEvent pointer) {
  const Vec2 travel = pointer->position - pointerDownPosition, reach = glm::abs(travel);
  if (reach.x < SwipeThreshold && reach.y < SwipeThreshold) return;
  if (reach.y > reach.x) {
    onSwipe.Invoke(pointer, reach.y, travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
  } else {
    onSwipe.Invoke(pointer, reach.x, travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
  }
}

}  // namespace Wenmoor::Touch
