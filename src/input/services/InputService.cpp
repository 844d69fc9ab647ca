#include "input/services/InputService.h"

#include "engine/input/Input.h"

namespace Wenmoor::Inputs {
namespace {

void Release(TouchInfo& touch, Vec2 position) {
  touch.endPosition = position;
  touch.endTime = Time::UnscaledNow();
  touch.pathPositions.push_back(position);
  touch.phase = TouchPhase::Released;
}

void Move(TouchInfo& touch, Vec2 position) {
  touch.deltaPosition = position - std::exchange(touch.currentPosition, position);
  touch.totalDistance += Magnitude(touch.deltaPosition);
  touch.phase = Approximately(touch.deltaPosition, Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
}

}  // namespace

void InputService::Update() {
  for (const auto& [id, touch] : touchesDict) {
    if (touch->phase == TouchPhase::Released) touch->phase = TouchPhase::Ended;
  }
  for (const FingerState& finger : Input::Fingers()) {
    if (finger.phase == FingerPhase::Began) {
      CreateTouch(finger.id, finger.position);
    } else if (finger.IsLifted()) {
      Release(*GetTouch(finger.id), finger.position);
    } else {
      Move(*GetTouch(finger.id), finger.position);
    }
  }
}

std::vector<TouchInfoPtr> InputService::ActiveTouches() const {
  std::vector<TouchInfoPtr> activeTouches;
  for (const auto& [id, touch] : touchesDict) {
    if (touch->phase != TouchPhase::Ended) activeTouches.push_back(touch);
  }
  return activeTouches;
}

TouchInfoPtr InputService::CreateTouch(int pointerID, Vec2 position) {
  TouchInfoPtr& touch = touchesDict[pointerID];
  if (!touch) touch = std::make_shared<TouchInfo>();
  *touch = {.index = pointerID,
            .startTime = Time::UnscaledNow(),
            .endTime = touch->endTime,
            .startPosition = position,
            .endPosition = touch->endPosition,
            .currentPosition = position,
            .pathPositions = {position}};
  return touch;
}

void InputService::ClearTouches() {
  touchesDict.clear();
  toRemove.clear();
}

int InputService::NextTouchIndex() {
  if (++touchIndex > KeptIndices) toRemove.push_back(touchIndex - KeptIndices);
  return touchIndex;
}

}  // namespace Wenmoor::Inputs
