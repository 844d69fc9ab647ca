#pragma once

#include "content/Content.h"
#include "content/drive/GoForADriveScenes.h"

// "SCN_GoForADrive", the drive's master scene: the carousel over its four activities, its only camera, the sunny
// country distance behind all four, and the drifting clouds above it.
namespace Content::Drive {

void RegisterGoForADrive();

}  // namespace Content::Drive
