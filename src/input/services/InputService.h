#pragma once

#include <map>

#include "foundation/Prelude.h"
#include "foundation/services/IUpdatable.h"

// A second way to read fingers, by polling, beside the per-object TouchInput. The app installs none of it. Whoever
// does must update the InputService, and then the InputGestureService, once a frame.
namespace Wenmoor::Inputs {

enum class TouchPhase { Began, Stationary, Moved, Released, Ended };

// One finger. Times are unscaled seconds, and places pixels.
struct TouchInfo {
  int index = 0;
  float startTime = 0, endTime = 0;
  float totalDistance = 0;  // along its way
  TouchPhase phase = TouchPhase::Began;
  Vec2 startPosition, endPosition, deltaPosition, currentPosition;
  std::vector<Vec2> pathPositions;
};

using TouchInfoPtr = std::shared_ptr<TouchInfo>;

class IInputService {
 public:
  virtual ~IInputService() = default;
  // Those that have not ended, by finger.
  virtual std::vector<TouchInfoPtr> ActiveTouches() const = 0;
  // Throws for a finger that has no record.
  virtual TouchInfoPtr GetTouch(int uniqueIndex) const = 0;
  virtual TouchInfoPtr CreateTouch(int pointerID, Vec2 position) = 0;
  virtual void ClearTouches() = 0;
};

// Keeps a record for each finger, which is used again when the finger comes back.
class InputService : public SharedObject, public IInputService, public IUpdatable {
 public:
  void Update() override;

  std::vector<TouchInfoPtr> ActiveTouches() const override;
  TouchInfoPtr GetTouch(int uniqueIndex) const override { return touchesDict.at(uniqueIndex); }
  TouchInfoPtr CreateTouch(int pointerID, Vec2 position) override;
  void ClearTouches() override;

 private:
  static constexpr int KeptIndices = 20;

  int NextTouchIndex();

  std::map<int, TouchInfoPtr> touchesDict;
  int touchIndex = 0;
  std::vector<int> toRemove;
};

}  // namespace Wenmoor::Inputs
