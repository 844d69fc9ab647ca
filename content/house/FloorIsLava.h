#pragma once

#include "content/Content.h"

// Floor-is-lava, the around-the-house activity in the living room: Zorbin and Tuvva cross the lava on furniture that
// the child lays on the board. `./play --scene SCN_AroundTheHouse_FloorIsLava` plays it alone.
namespace Content::House {

inline constexpr const char* FloorIsLavaScene = "SCN_AroundTheHouse_FloorIsLava";
inline constexpr int FloorIsLavaIndex = 2;  // in the house's carousel

void RegisterFloorIsLava();

}  // namespace Content::House
