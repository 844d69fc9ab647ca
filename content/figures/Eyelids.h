#pragma once

#include "content/Content.h"
#include "figures/face/EyeBlinks.h"

namespace Content {

// Blinking lids over a pair of ball eyes, on a new child of a dormant model that faces +z, or `yaw` degrees from it.
Ref<AnimalEyes> AddEyelids(Ref<Node> model, Vec3 rightEye, float eyeSize, Color color, float yaw = 0);

}  // namespace Content
