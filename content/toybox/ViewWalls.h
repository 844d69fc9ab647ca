#pragma once

#include "content/Content.h"
#include "engine/render/Camera.h"

namespace Content {

// Unseen walls that keep loose bricks from rolling out of sight, where no finger could fetch them: along the sides of a
// view that does not pan, and at both ends of a strip of ground `depth` deep about z = 0.
void AddViewWalls(Ref<Node> stage, Ref<Camera> camera, float depth);

}  // namespace Content
