#pragma once

#include "input/touch/DragSettings.h"
#include "input/touch/TouchInterfaces.h"

// The bases of every touchable behaviour. Each needs a TouchInput on its node. A subclass calls its base first in
// OnCreate. Nothing needs undoing in OnDestroy: listeners fall silent with their owner.
namespace Wenmoor::Touch {

class AbstractTouchable : public Component, public virtual ITouchable {
 public:
  Ref<TouchInput> GetTouchInput() const final;
  bool IsTouchable() const override { return GetTouchInput()->IsTouchable(); }
  void SetTouchable(bool value) override { GetTouchInput()->SetTouchable(value); }

 protected:
  void OnCreate() override;

 private:
  Ref<TouchInput> touchInput;
};

class AbstractTappable : public AbstractTouchable, public ITappable {
 public:
  bool IsTappable() const override { return GetTouchInput()->isTappable; }
  void SetTappable(bool value) override { GetTouchInput()->SetTappable(value); }
  void HandleTouchBegin(PointerEvent) override {}
  void HandleTouchEnd(PointerEvent) override {}

 protected:
  void OnCreate() override;
};

class AbstractDraggable : public AbstractTappable, public virtual IDraggable {
 public:
  Ref<DragSettings> GetDragSettings() const override { return nullptr; }
  Vec3 DragVelocity() const final { return dragVelocity; }
  bool IsDragging() const final { return GetTouchInput()->IsDragging(); }
  bool IsDraggable() const override { return GetTouchInput()->isDraggable; }
  void SetDraggable(bool value) override { GetTouchInput()->SetDraggable(value); }

 protected:
  void OnCreate() override;

  Vec3 dragVelocity;
};

class AbstractLateDraggable : public AbstractDraggable, public ILateDraggable {
 protected:
  void OnCreate() override;
};

// Dragged through space as the DragSettings on its node say. It works out where to go; the subclass goes there.
class AbstractDraggable3D : public AbstractLateDraggable {
 public:
  Ref<DragSettings> GetDragSettings() const final;

  virtual Vec3 EvaluateDragPosition(Vec2 pointerPos);
  // Call once in each late update of a drag. Samples carry over: a drag's first one measures from the last drag's.
  virtual void EvaluateDragVelocity();

 protected:
  void OnCreate() override;
  // For keeping to a lane or a track.
  virtual Vec3 ModifyDragPosition(Vec3 dragPos) { return dragPos; }

 private:
  Ref<DragSettings> dragSettings;
  float dragVelocityCheckTime = 0;
  Vec3 prevPosition;
};

}  // namespace Wenmoor::Touch
