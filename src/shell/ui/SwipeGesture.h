#pragma once

#include "engine/input/Pointer.h"
#include "foundation/Prelude.h"

namespace Engine {
class IRaycaster;
}

namespace KanvoVesko::UI {

// Turns what one finger does on a UI element into presses, sideways drags, swipes and clicks.
class SwipeGesture : public Component, public IPressReceiver, public IDragReceiver, public IClickReceiver {
 public:
  enum class Direction { Left, Right };

  Event<> onDowned;
  Event<Direction> onSwiped;
  Event<> onCancelledSwipe;    // too short or too slow
  Event<float> onDragged;      // with this move's pixels to the right
  Event<Ref<Node>> onClicked;  // with what is under the finger, unless that is this element itself

  float minSwipeDistance = 20;  // canvas units
  float minSwipeSpeed = 200;    // canvas units a second
  float canvasScale = 1;        // canvas units a pixel
  Ref<IRaycaster> uiRaycaster;  // if empty, whatever a finger would hit

  void OnPointerDown(PointerEvent pointer) override;
  void OnDrag(PointerEvent pointer) override;
  void OnPointerUp(PointerEvent pointer) override;
  void OnPointerClick(PointerEvent pointer) override;

 protected:
  void OnEnable() override;

 private:
  Routine TrackSwipeSpeed();
  void EndSwipe(Vec2 position);

  static constexpr int NoFinger = -99;

  bool isDragging = false;
  int draggingID = NoFinger;
  float initInputTime = 0;
  Vec2 initInputPos;
  Vec2 currFingerCanvasPosition;
  float fingerTravelled = 0;  // the furthest it has been from the start
  float swipeVelocity = 0;    // canvas units in the last sampling step
  RoutineHandle sampling;
};

}  // namespace KanvoVesko::UI
