#pragma once

#include "engine/input/Pointer.h"
#include "foundation/Prelude.h"

namespace Wenmoor::Touch {

using PointerDataEvent = Event<PointerEvent>;
using ListOfPointerEventsDataEvent = Event<const std::vector<PointerEvent>&>;
using FloatEventDataEvent = Event<PointerEvent, float>;

// How a touchable object gets a finger. It follows the first one that lands on the object, refuses any other, and
// turns what that finger does into gestures. It moves nothing itself: see Touchables.h.
class TouchInput final : public Component {
 public:
  enum class SwipeDirection { Up, Down, Left, Right };
  using SwipeEventDataEvent = Event<PointerEvent, float, SwipeDirection>;

  // Before the behaviours that switch it on and off when they are created.
  static constexpr int Order = -100;
  static constexpr float TapAndSwipeDetectionTime = 0.3f;  // seconds
  static constexpr float SwipeThreshold = 200;             // pixels

  // Which gestures are reported. Once created, use the setters.
  bool isTappable = true;
  bool isLongPressable = false;
  bool isDraggable = true;
  bool isSwipeable = false;

  PointerDataEvent onTouchBegin, onTouchEnd, onTap, onLongPressBegin;
  PointerDataEvent onDragBegin, onDragUpdate, onDragLateUpdate, onDragEnd;
  FloatEventDataEvent onLongPressEnd;  // with the seconds held
  SwipeEventDataEvent onSwipe;         // with the distance in pixels
  Event<Ref<Camera>> onInputCameraChanged;

  // These also hold after SetTouchable(true). Dragging and swiping switch each other off.
  void SetTappable(bool value);
  void SetLongPressable(bool value);
  void SetDraggable(bool value);
  void SetSwipeable(bool value);

  bool IsTouchable() const { return isTappable || isLongPressable || isDraggable || isSwipeable; }
  // Off, it ends the touch as if the finger were lifted and silences every gesture; on, it restores them.
  void SetTouchable(bool value);
  // Lets go of the finger, either as if it were lifted or without a word.
  void CancelTouch(bool simulatePointerUp);

  // Takes over a live finger, which begins to drag at once. Without a camera, the main one is used.
  void TransferTouch(PointerEvent pointer, Vec2 offset, Ref<Camera> camera = {});
  void TransferTouch(PointerEvent pointer, Vec2 offset, Ref<Node> target, Ref<Camera> camera);

  bool IsDragging() const { return isDragging; }
  // The finger being followed, if any.
  PointerEvent TouchData() const { return touchData; }
  // From the finger to the object on the screen, when it was grabbed.
  Vec2 TouchOffset() const { return touchOffset; }
  Ref<Camera> InputCamera() const { return inputCamera; }
  void SetInputCamera(Ref<Camera> camera);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTick() override;
  void OnLateTick() override;
  void OnDisable() override;
  void OnFocusChanged(bool focused) override;

 private:
  class InternalPointerHandler;

  struct TouchSettings {
    bool IsTappable, IsLongPressable, IsDraggable, IsSwipeable;
  };

  void HandlePointerDown(PointerEvent pointer);
  void HandlePointerUp(PointerEvent pointer);
  void HandleBeginDrag(PointerEvent pointer);
  void HandleEndDrag(PointerEvent pointer);
  Routine DragRoutine(PointerEvent pointer);
  void CheckForSwipe(PointerEvent pointer);
  void ToggleOffSwiping();
  void ToggleOffDragging();

  TouchSettings storedSettings{};
  Ref<Component> pointerHandler;
  RoutineHandle dragRoutine;
  PointerEvent touchData;
  Ref<Camera> inputCamera;
  Vec2 touchOffset;
  Vec2 pointerDownPosition;
  float pointerDownTime = 0;  // seconds held
  bool hasFiredLongPressBegin = false;
  bool isDragging = false;
  int touchableCalls = 0;  // so that one made while a touch is cancelled holds over the one that cancelled it
};

}  // namespace Wenmoor::Touch
