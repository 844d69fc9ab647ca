#include "input/services/InputGestureService.h"

namespace Wenmoor::Inputs {
namespace {

constexpr float MaxPathTurn = 90;

float DistanceFromStart(const TouchInfo& touch) { return Distance(touch.startPosition, touch.currentPosition); }

}  // namespace

void InputGestureService::UpdateGestures() {
  const auto touches = inputService->ActiveTouches();
  for (const TouchInfoPtr& touch : touches) {
    const TouchPhase phase = touch->phase;
    if (phase == TouchPhase::Began) onPressed.Trigger(touch);
    if (phase == TouchPhase::Stationary || phase == TouchPhase::Moved) CheckLongPress(touch);
    if (phase == TouchPhase::Moved) ExtendDragPath(touch);
    if (phase == TouchPhase::Released) HandleRelease(touch);
  }
  UpdatePinch(touches);
}

void InputGestureService::CheckLongPress(const TouchInfoPtr& touch) {
  const float held = inputGestureSettings->CurrentTime() - touch->startTime;
  if (held < inputGestureSettings->HoldTimeThreshold() || Contains(longPresses, touch)) return;
  if (DistanceFromStart(*touch) >= inputGestureSettings->DragBeginThreshold()) return;
  longPresses.push_back(touch);
  onLongPressed.Trigger(touch);
}

void InputGestureService::ExtendDragPath(const TouchInfoPtr& touch) {
  if (touch->totalDistance <= inputGestureSettings->DragBeginThreshold()) return;
  const Vec2 direction = Normalized(touch->currentPosition - touch->pathPositions.back());
  if (touch->pathPositions.size() == 1) {
    onDragBegan.Trigger(touch);
  } else if (Angle(direction, Normalized(touch->deltaPosition)) >= MaxPathTurn) {
    return;
  }
  touch->pathPositions.push_back(touch->currentPosition - touch->deltaPosition);
}

void InputGestureService::HandleRelease(const TouchInfoPtr& touch) {
  onReleased.Trigger(touch);
  const bool wasQuick = touch->endTime - touch->startTime < inputGestureSettings->TapTimeThreshold();
  if (wasQuick && touch->totalDistance <= inputGestureSettings->DragBeginThreshold()) onTapped.Trigger(touch);
  RemoveFirst(longPresses, touch);
}

void InputGestureService::UpdatePinch(const std::vector<TouchInfoPtr>& touches) {
  if (touches.size() != 2) {
    if (std::exchange(pinching, false)) onPinchEnded.Trigger();
    return;
  }
  const auto isUnderWay = [this](const TouchInfoPtr& touch) {
    return touch->phase == TouchPhase::Moved && DistanceFromStart(*touch) > inputGestureSettings->DragBeginThreshold();
  };
  const float spread = Distance(touches[0]->currentPosition, touches[1]->currentPosition);
  if (pinching) {
    pinchDistance = spread;
  } else if (std::ranges::any_of(touches, isUnderWay)) {
    pinching = true;
    pinchZero = pinchDistance = spread;
    onPinchBegan.Trigger(touches);
  }
}

}  // namespace Wenmoor::Inputs
