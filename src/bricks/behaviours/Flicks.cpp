/*
 * Judges quick movements in two independent ways: AdditionalSwipeable compares where one touch
 * began and where its drag ended, while Toss derives a velocity from timed samples of a position.
 */
#include "bricks/behaviours/Flicks.h"

namespace KanvoVesko {
namespace AdditionalTouch {

void AdditionalSwipeable::OnCreate() {
  const Ref<TouchInput> touchInput = Get<TouchInput>();
  touchInput->onTouchBegin.Add(this, &AdditionalSwipeable::HandleTouchBegin);
  touchInput->onTouchEnd.Add(this, &AdditionalSwipeable::HandleTouchEnd);
  touchInput->onDragEnd.Add(this, &AdditionalSwipeable::HandleDragEnd);
}

void AdditionalSwipeable::HandleTouchBegin(PointerEvent pointer) {
  // The first finger keeps the claim until it lifts; others are ignored meanwhile.
  if (touchData) return;
  touchData = pointer;
  pointerDownTime = Time::Now();
  pointerDownPosition = pointer->position;
}

void AdditionalSwipeable::HandleTouchEnd(PointerEvent pointer) {
  if (pointer == touchData) touchData = nullptr;
}

void AdditionalSwipeable::HandleDragEnd(PointerEvent pointer) {
  // The drag's end has to be heard before the touch's end, which clears touchData and with it the
  // flick.
  if (!touchData || pointer != touchData || Time::Now() - pointerDownTime > TouchInput::TapAndSwipeDetectionTime)
    return;
  using enum TouchInput::SwipeDirection;
  // A move of (30, -80) has a reach of (30, 80), so the distance is 80 and the direction Down.
  // Equal reaches count as sideways.
  const Vec2 moved = pointer->position - pointerDownPosition, reach = glm::abs(moved);
  const float distance = std::max(reach.x, reach.y);
  if (distance < TouchInput::SwipeThreshold) return;
  DispatchSwipe(pointer, distance, reach.y > reach.x ? (moved.y > 0 ? Up : Down) : (moved.x > 0 ? Right : Left));
}

}  // namespace AdditionalTouch

void WMPhysics::Toss::Stamp(Vec3 newPosition, float time, bool isInitalPosition) {
  constexpr float ThrowShare = 0.8f;  // of the top speed's square
  if (isInitalPosition) {
    position = newPosition;
  } else if (!IntervalElapsed(time)) {
    return;
  }
  // An initial sample has just set position to newPosition, so its velocity is zero and both flags
  // come out false.
  Velocity = ClampMagnitude((newPosition - position) / Interval, maxMagnitude);
  const Vec2 flat = XY(Velocity);
  const bool isUpward = flat.y >= 0;
  // With 10 and 15 this is -5, squared 25, and a throw needs 80. Rising 0.3 within an interval of
  // 0.05 gives speed 6, squared 36: a toss but no throw.
  const float tossSpeed = maxMagnitude - tossMagnitudeTrigger;
  IsTossed = isUpward && SqrMagnitude(flat) >= tossSpeed * tossSpeed;
  IsThrown = isUpward && SqrMagnitude(flat) >= ThrowShare * maxMagnitude * maxMagnitude;
  timestamp = time;
  position = newPosition;
}

}  // namespace KanvoVesko
