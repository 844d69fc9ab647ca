#include "Playpacks/GoForADrive/GoForADriveSkyElements.h"

namespace KanvoVesko::GoForADrive {

void GoForADriveSkyElements::OnCreate() {
  baseCloudSpeeds.clear();
  for (const Ref<Effects::Cloud2022>& cloud : clouds) baseCloudSpeeds.emplace_back(cloud, cloud->Speed());
}

void GoForADriveSkyElements::AdjustCloudSpeed(float speed) {
  for (const auto& [cloud, baseSpeed] : baseCloudSpeeds)
    if (cloud) cloud->SetSpeed(baseSpeed + speed);
}

}  // namespace KanvoVesko::GoForADrive
