#pragma once

#include "content/Content.h"
#include "figures/navigation/FloorNavigation.h"

namespace Content {

// Adds "Floor": unseen ground, `size` wide and deep about `center`, that figures walk on. A tap on it sends the active
// figure there, and a drag pans `rig`, if there is one. Solid colliders that are put below its node shape the walkable
// ground too; anything that moves takes a NavigationObstacle instead.
Ref<FloorNavigation> AddWalkableFloor(Ref<Node> parent, Vec2 size, Ref<CameraInput::CameraController> rig = {},
                                      Vec3 center = {});

}  // namespace Content
