#pragma once

#include <array>

#include "content/common/CarouselEntry.h"

// The drive's carousel: its activity scenes in the order of the master scene's list. They stand 100 apart along x,
// so that each activity's fixed places (the packing car near x 0, the window game's arm at x 199.5) lie in its own
// stretch of the world.
namespace Content::GoForADrive {

inline constexpr const char* MasterAddress = "SCN_GoForADrive";
inline constexpr float ActivityGap = 100;

using DriveActivity = CarouselEntry;

inline constexpr DriveActivity Packing{"SCN_GoForADrive_ImperfectPacking", 0};
inline constexpr DriveActivity DriveTime{"SCN_GoForADrive_DriveTime", 1};
inline constexpr DriveActivity WindowGames{"SCN_GoForADrive_WindowGames", 2};
inline constexpr DriveActivity BuildBigThing{"SCN_GoForADrive_BuildBigThing", 3};

inline constexpr std::array Activities{Packing, DriveTime, WindowGames, BuildBigThing};

}  // namespace Content::GoForADrive
