#pragma once

#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"
#include "content/teaparty/Garden.h"
#include "content/toybox/BrickModel.h"

// The big tree's bricks, and the list that gives them out. Bricks are carried in the plane at `dragPlaneZ`.
namespace Content::TeaGarden {

// On a plate that is turned to face the camera, as the bricks are.
std::vector<Ref<BaseDraggableBrick>> AddTreeBricks(Ref<BrickConnectivity> plate, const BrickModel& model,
                                                   float dragPlaneZ);

// On the left of the screen, below the back button.
Ref<TeaPartyBrickDispenser> AddTreeDispenser(Ref<Node> stage, float dragPlaneZ);

}  // namespace Content::TeaGarden
