/*
 * Follows one finger from press to click and ignores the others meanwhile. A press adopts the
 * pointer's id and starts a routine that samples the position which OnDrag keeps up to date. The
 * release stops the sampling and uses the latest sample to tell a swipe from a cancelled one.
 */
#include "shell/ui/SwipeGesture.h"

#include "engine/input/EventSystem.h"

namespace KanvoVesko::UI {
namespace {

constexpr float TrackSwipeTime = 0.05f;

}  // namespace

void SwipeGesture::OnEnable() {
  isDragging = false;
  draggingID = NoFinger;
}

void SwipeGesture::OnPointerDown(PointerEvent pointer) {
  if (isDragging) return;
  isDragging = true;
  draggingID = pointer->id;
  initInputTime = Time::Now();
  initInputPos = pointer->position;
  fingerTravelled = 0;
  currFingerCanvasPosition = pointer->position * canvasScale;
  sampling.Stop();
  sampling = StartRoutine(TrackSwipeSpeed());
  onDowned.Invoke();
}

Routine SwipeGesture::TrackSwipeSpeed() {
  for (float lastX = currFingerCanvasPosition.x;;) {
    // The exchange yields the previous x, so this is the distance covered since the last sample,
    // and 0 on the first pass.
    swipeVelocity = currFingerCanvasPosition.x - std::exchange(lastX, currFingerCanvasPosition.x);
    co_await WaitForSeconds(TrackSwipeTime);
  }
}

void SwipeGesture::OnDrag(PointerEvent pointer) {
  if (pointer->id != draggingID) return;
  currFingerCanvasPosition = pointer->position * canvasScale;
  // Keeps the maximum, so a finger that comes back to its start still counts as having travelled.
  fingerTravelled = std::max(fingerTravelled, Distance(pointer->position, initInputPos) * canvasScale);
  onDragged.Invoke(pointer->delta.x);
}

void SwipeGesture::OnPointerUp(PointerEvent pointer) {
  if (pointer->id != draggingID) return;
  EndSwipe(pointer->position);
  isDragging = false;
}

void SwipeGesture::EndSwipe(Vec2 position) {
  sampling.Stop();
  const float duration = Time::Now() - initInputTime;
  if (duration <= 0 || fingerTravelled < minSwipeDistance) return onCancelledSwipe.Invoke();

  // A sample of 15 units in 0.05 seconds makes 300 a second. A shorter press may only have the
  // first sample, 0, so it uses its average speed instead.
  const float velocity = duration > TrackSwipeTime ? swipeVelocity / TrackSwipeTime
                                                   : (position.x - initInputPos.x) * canvasScale / duration;
  if (std::abs(velocity) < minSwipeSpeed) return onCancelledSwipe.Invoke();
  onSwiped.Invoke(velocity > 0 ? Direction::Right : Direction::Left);
}

void SwipeGesture::OnPointerClick(PointerEvent pointer) {
  if (pointer->id != draggingID) return;
  // Forgotten here and not at the release, which leaves the id in place for this check.
  draggingID = NoFinger;
  const PointerHit hit = uiRaycaster ? uiRaycaster->Raycast(pointer->position).value_or(PointerHit{})
                                     : EventSystem::HitTest(pointer->position);
  onClicked.Invoke(hit.node == GetNode() ? nullptr : hit.node);
}

}  // namespace KanvoVesko::UI
