#pragma once

#include "figures/activities/IdleActivity.h"

namespace KanvoVesko::GoForADrive {

class DriveTimeTokkel;

// A figure standing loose at a stop.
class DriveTimeIdleActivity : public Tokkels::IdleActivity {};

// A figure seated in the car: it waits there.
class DriveTimeCarActivity : public Tokkels::BaseActivityController {};

// The cows by the roadworks, and the figures that may gather to watch them.
class DriveTimeFieldAnimalActivity : public Tokkels::BaseActivityController {
 public:
  std::vector<Ref<DriveTimeTokkel>> potentialCrowdTokkels;
};

}  // namespace KanvoVesko::GoForADrive
