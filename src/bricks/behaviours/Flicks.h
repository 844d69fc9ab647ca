#pragma once

#include "input/touch/TouchInput.h"

namespace KanvoVesko {
namespace AdditionalTouch {

// Reports a quick flick of something that is dragged, which the TouchInput on its node does not.
class AdditionalSwipeable : public Component {
 public:
  // Wakes after the touchables on its node, so that they hear a drag end before the flick that it makes is told.
  static constexpr int Order = 1;

  TouchInput::SwipeEventDataEvent onSwipe;  // with the distance in pixels

  void DispatchSwipe(PointerEvent pointer, float distance, TouchInput::SwipeDirection direction) {
    onSwipe.Invoke(pointer, distance, direction);
  }

 protected:
  void OnCreate() override;

 private:
  void HandleTouchBegin(PointerEvent pointer);
  void HandleTouchEnd(PointerEvent pointer);
  void HandleDragEnd(PointerEvent pointer);

  PointerEvent touchData;
  float pointerDownTime = 0;
  Vec2 pointerDownPosition;
};

}  // namespace AdditionalTouch

namespace WMPhysics {

class ITossable {
 public:
  virtual ~ITossable() = default;
  virtual void Toss() = 0;
  virtual void ThrowAway() = 0;
  virtual void LetGo() = 0;
};

// Estimates a velocity from samples of a position, and tells whether that is a toss or a throw.
class Toss {
 public:
  Vec3 Velocity;
  bool IsTossed = false, IsThrown = false;

  float TossMagnitudeTrigger() const { return tossMagnitudeTrigger; }
  float MaxMagnitude() const { return maxMagnitude; }

  // Any but an initial sample is ignored until the interval has elapsed.
  void Stamp(Vec3 newPosition, float time, bool isInitalPosition);
  bool IntervalElapsed(float time) const { return time - timestamp > Interval; }

 private:
  static constexpr float Interval = 0.05f;

  float tossMagnitudeTrigger = 15, maxMagnitude = 10;
  float timestamp = 0;
  Vec3 position;
};

}  // namespace WMPhysics
}  // namespace KanvoVesko
