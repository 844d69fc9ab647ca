#pragma once

#include "content/Content.h"
#include "content/house/AroundTheHouseScenes.h"

// The backyard, the around-the-house activity of the magic xylophone: the family do their chores round the car, the
// flowers and the puddle, and the xylophone stops time. `./play --scene SCN_AroundTheHouse_MagicXylophone` plays it
// alone.
namespace Content::House {

inline constexpr const char* BackyardScene = AroundTheHouse::Backyard.address;

void RegisterBackyardScene();

}  // namespace Content::House
