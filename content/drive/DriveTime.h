#pragma once

#include "content/Content.h"
#include "content/drive/GoForADriveScenes.h"

// The drive's road: the family car, the traffic and the stops. DriveTimeModels.h has the stand-in models.
namespace Content::Drive {

inline constexpr const char* DriveTimeScene = GoForADrive::DriveTime.address;

void RegisterDriveTime();

}  // namespace Content::Drive
