#pragma once

#include "content/Content.h"
#include "content/house/AroundTheHouseScenes.h"

// Floor-is-lava, the around-the-house activity in the living room: Zorbin and Tuvva cross the lava on furniture that
// the child lays on the board. `./play --scene SCN_AroundTheHouse_FloorIsLava` plays it alone.
namespace Content::House {

inline constexpr const char* FloorIsLavaScene = AroundTheHouse::FloorIsLava.address;

void RegisterFloorIsLava();

}  // namespace Content::House
