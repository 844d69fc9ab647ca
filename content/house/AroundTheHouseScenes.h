#pragma once

#include <array>

#include "content/common/CarouselEntry.h"

// The house's carousel: its activity scenes in the order of the master scene's list, 100 apart along x, so that each
// room or garden stands in its own stretch of the world and none is seen from its neighbour's camera.
namespace Content::AroundTheHouse {

inline constexpr const char* MasterAddress = "SCN_AroundTheHouse";
inline constexpr float ActivityGap = 100;

inline constexpr CarouselEntry Bedroom{"SCN_AroundTheHouse_Bedroom", 0};
inline constexpr CarouselEntry DizzyWindows{"SCN_AroundTheHouse_DizzyWindows", 1};
inline constexpr CarouselEntry FloorIsLava{"SCN_AroundTheHouse_FloorIsLava", 2};
inline constexpr CarouselEntry Backyard{"SCN_AroundTheHouse_MagicXylophone", 3};

inline constexpr std::array Activities{Bedroom, DizzyWindows, FloorIsLava, Backyard};

}  // namespace Content::AroundTheHouse
