#pragma once

#include "activity/water/Hose.h"

namespace KanvoVesko::GoForADrive {

// The petrol pump's hose, whose middle keeps up with the nozzle at once.
class DriveTimeHose : public Effects::Hose {
 protected:
  Vec3 UpdateMiddlePosition(Vec3 targetPosition) override { return targetPosition; }
};

// The pump's nozzle. Let go anywhere near the car, and not snapped elsewhere, it goes into the petrol cap.
class DriveTimeHoseHandle : public Effects::HoseHandle {
 public:
  float additionalSnapDistance = 1;  // of the screen's shorter side

  bool IsCloseEnoughToCar() const;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  void OnCreate() override;

 private:
  float snappingDistance = 0;  // squared pixels
};

}  // namespace KanvoVesko::GoForADrive
