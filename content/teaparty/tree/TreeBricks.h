#pragma once

#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"
#include "content/teaparty/Garden.h"
#include "content/toybox/BrickModel.h"

// The big tree's bricks, and the list that gives them out.
namespace Content::TeaGarden {

struct TreeBrickPlay {
  float dragPlaneZ = 0;  // they are carried in that plane
  // A brick is never seated inside it, as it would be when a brick that it carries is put on a stud just above.
  std::vector<Ref<Collider>> ground;
};

// On a plate that is turned to face the camera, as the bricks are.
std::vector<Ref<BaseDraggableBrick>> AddTreeBricks(Ref<BrickConnectivity> plate, const BrickModel& model,
                                                   const TreeBrickPlay& play);

// On the left of the screen, below the back button.
Ref<TeaPartyBrickDispenser> AddTreeDispenser(Ref<Node> stage, const TreeBrickPlay& play);

}  // namespace Content::TeaGarden
