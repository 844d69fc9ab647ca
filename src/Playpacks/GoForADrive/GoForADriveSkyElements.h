#pragma once

#include "activity/scenery/TappableSky.h"

namespace KanvoVesko::GoForADrive {

// The drive's drifting clouds, whose speed can be raised together, as when the road speeds up.
class GoForADriveSkyElements : public Component {
 public:
  std::vector<Ref<Effects::Cloud2022>> clouds;

  // Each cloud drifts at its own speed as the scene set it, plus this; 0 gives the scene's speeds back.
  void AdjustCloudSpeed(float speed);

 protected:
  void OnCreate() override;

 private:
  std::vector<std::pair<Ref<Effects::Cloud2022>, float>> baseCloudSpeeds;
};

}  // namespace KanvoVesko::GoForADrive
