#pragma once

#include "content/Content.h"

// The drive's giant statue: a peanut of bricks on a plinth beside the road, which the car knocks apart.
namespace Content::Drive {

void RegisterStatue();
// The activity on its own, into a dormant stage.
void BuildStatueScene(Ref<Node> stage);

}  // namespace Content::Drive
