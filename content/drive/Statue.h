#pragma once

#include "content/Content.h"

// The drive's giant statue: a peanut of bricks on a plinth beside the road, which the car knocks apart.
namespace Content::Drive {

inline constexpr char StatueScene[] = "SCN_GoForADrive_BuildBigThing";

void RegisterStatue();

}  // namespace Content::Drive
