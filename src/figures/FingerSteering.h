#pragma once

#include "figures/Tokkel.h"

// What activities need that have a figure run after a finger held on a level floor, with the camera rig behind it.
namespace KanvoVesko::Tokkels {

// In an animation that it cannot walk out of.
bool IsImmobile(Ref<Tokkel> figure);
// Neither in such an animation nor on its way into one.
bool CanFollowFinger(Ref<Tokkel> figure);

// Where a finger points on a level floor; the origin when it points above the horizon.
Vec3 FloorPointUnder(PointerEvent pointer, float floorLevel = 0);

// Carries the camera rig after a figure, a little ahead of it, until the figure leaves the activity that it is in. The
// rig goes `lift` above `height` meanwhile, and is left at `height` with the figure in the middle of the rig's own
// camera's view, which it follows even while that camera is switched off.
Routine FollowWithRig(Ref<Node> rig, Ref<Tokkel> figure, float height, float lift = 0);

}  // namespace KanvoVesko::Tokkels
