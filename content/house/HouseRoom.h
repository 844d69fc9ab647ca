#pragma once

#include "content/kit/MeshKit.h"
#include "engine/render/Lighting.h"

// What the house's rooms share: a room open towards the camera at -z, with a floor of boards at y = 0 and a papered
// back wall with a window, wide enough for the widest screen.
namespace Content::House {

// Where each room's camera stands and what it looks at, from the room's origin.
inline constexpr Vec3 RoomViewpoint{0, 4.5f, -10.5f}, RoomPivot{0, 1.3f, 0};
inline constexpr float RoomHalfWidth = 14, BackWall = 6;

struct RoomLook {
  Color wall, stripe, floor, curtains;
  float windowX = -4.5f;  // the middle of the window in the back wall
};

// The lamp-lit light of the rooms.
Lighting Indoors();

// "Room", a child of `parent`: the floor, the walls and the window, as a model each of the floor, the back wall with
// its window and the side walls.
Ref<Node> AddRoom(Ref<Node> parent, const RoomLook& look);

}  // namespace Content::House
