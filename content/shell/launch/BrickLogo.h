#pragma once

#include "content/Content.h"

namespace Engine {
class Animator;
}

namespace Content::Shell {

// The app's name in toy bricks on a base plate, 14 wide, standing on the parent. Only the plate shows until the trigger
// "Play" has the bricks drop into place, in time with the logo's sting.
Ref<Animator> AddBrickLogo(Ref<Node> parent);

}  // namespace Content::Shell
