#pragma once

#include "input/touch/TouchInput.h"

// How other code sees touchables. Each event is raised after the matching handler, with the sender first.
// NodeOf(touchable) gives the node.
namespace Wenmoor::Touch {

class DragSettings;

class ITouchable {
 public:
  virtual ~ITouchable() = default;

  Event<Ref<ITouchable>, PointerEvent> onTouchBegin, onTouchEnd;

  virtual Ref<TouchInput> GetTouchInput() const = 0;
  virtual bool IsTouchable() const = 0;
  virtual void SetTouchable(bool value) = 0;
  virtual void HandleTouchBegin(PointerEvent pointer) = 0;
  virtual void HandleTouchEnd(PointerEvent pointer) = 0;
};

class ITappable : public virtual ITouchable {
 public:
  Event<Ref<ITappable>, PointerEvent> onTap;

  virtual bool IsTappable() const = 0;
  virtual void SetTappable(bool value) = 0;
  virtual void HandleTap(PointerEvent pointer) = 0;
};

class IDraggable : public virtual ITouchable {
 public:
  Event<Ref<IDraggable>, PointerEvent> onDragBegin, onDragUpdate, onDragEnd;

  virtual Ref<DragSettings> GetDragSettings() const = 0;
  // The last sample, in units a second.
  virtual Vec3 DragVelocity() const = 0;
  virtual bool IsDragging() const = 0;
  virtual bool IsDraggable() const = 0;
  virtual void SetDraggable(bool value) = 0;
  virtual void HandleDragBegin(PointerEvent pointer) = 0;
  virtual void HandleDragUpdate(PointerEvent pointer) = 0;
  virtual void HandleDragEnd(PointerEvent pointer) = 0;
};

class ILateDraggable : public virtual IDraggable {
 public:
  Event<Ref<ILateDraggable>, PointerEvent> onDragLateUpdate;

  virtual void HandleDragLateUpdate(PointerEvent pointer) = 0;
};

// No base class implements these two: a component that wants them listens to its TouchInput itself.
class ILongPressable : public virtual ITouchable {
 public:
  Event<Ref<ILongPressable>, PointerEvent> onLongPressBegin;
  Event<Ref<ILongPressable>, PointerEvent, float> onLongPressEnd;

  virtual bool IsLongPressable() const = 0;
  virtual void SetLongPressable(bool value) = 0;
  virtual void HandleLongPressBegin(PointerEvent pointer) = 0;
  virtual void HandleLongPressEnd(PointerEvent pointer, float duration) = 0;
};

class ISwipeable : public virtual ITouchable {
 public:
  Event<Ref<ISwipeable>, PointerEvent, float, TouchInput::SwipeDirection> onSwipe;

  virtual bool IsSwipeable() const = 0;
  virtual void SetSwipeable(bool value) = 0;
  virtual void HandleSwipe(PointerEvent pointer, float distance, TouchInput::SwipeDirection direction) = 0;
};

}  // namespace Wenmoor::Touch
