#pragma once

#include "content/Content.h"
#include "content/house/AroundTheHouseScenes.h"

// "SCN_AroundTheHouse", the house's master scene: the carousel over its four activities, its only camera and light,
// and the sunny country distance that the garden activities look out on.
namespace Content::House {

void RegisterAroundTheHouse();

}  // namespace Content::House
