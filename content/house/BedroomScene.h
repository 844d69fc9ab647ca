#pragma once

#include "content/Content.h"
#include "content/house/AroundTheHouseScenes.h"

// The bedroom, the around-the-house activity where models are built: two figures carry in the bricks of the model on
// the sign, and the child builds it on the plinth. `./play --scene SCN_AroundTheHouse_Bedroom` plays it alone.
namespace Content::House {

inline constexpr const char* BedroomScene = AroundTheHouse::Bedroom.address;

void RegisterBedroomScene();

}  // namespace Content::House
