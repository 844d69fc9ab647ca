#pragma once

#include "content/Content.h"
#include "engine/render/Camera.h"

namespace Content {

// Unseen walls that keep loose bricks from rolling out of sight, where no finger could fetch them: along the sides of a
// view that does not pan, and at both ends of a strip of ground `depth` deep about z = 0.
void AddViewWalls(Ref<Node> stage, Ref<Camera> camera, float depth);

// The same along the top, for a scene that sends nothing out over it on purpose. A heap that grows up from below, as
// bricks handed out inside it push it, stops there: higher, it held a brick put on it above the picture, out of reach.
void AddViewLid(Ref<Camera> camera);

// One more, `width` wide, whose near face stands across `front` and which runs back from there: scenery that a finger
// meets before what lies behind it, such as a sign, leaves no room there for a brick to come to rest out of reach.
void AddWallBehind(Ref<Node> stage, Vec3 front, float width);

}  // namespace Content
