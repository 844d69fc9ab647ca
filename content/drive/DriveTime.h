#pragma once

#include "content/Content.h"

// "SCN_GoForADrive_DriveTime": the road, its traffic and its stops. DriveTimeModels.h has the stand-in models.
namespace Content::DriveTimeScene {

inline constexpr const char* SceneAddress = "SCN_GoForADrive_DriveTime";
inline constexpr int CarouselIndex = 0;

void Register();

}  // namespace Content::DriveTimeScene
