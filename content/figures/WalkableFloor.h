#pragma once

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "figures/navigation/FloorNavigation.h"

namespace Content {

// Adds "Floor": unseen ground, `size` wide and deep about `center`, that figures walk on. A tap on it sends the active
// figure there, and a drag pans `rig`, if there is one. Solid colliders that are put below its node shape the walkable
// ground too; anything that moves takes a NavigationObstacle instead.
Ref<FloorNavigation> AddWalkableFloor(Ref<Node> parent, Vec2 size, Ref<CameraInput::CameraController> rig = {},
                                      Vec3 center = {});

// For a view that does not pan: keeps the walkable ground at the parent's height `margin` inside the sides and the
// bottom of the picture on every screen, as 4:3, the narrowest, shows them. Beyond them, where a floor runs on out of
// the picture, a figure that walked or was let go could be neither seen nor picked up again.
void KeepWalkersInStillView(Ref<Node> parent, Ref<Camera> camera, float margin);

}  // namespace Content
