#pragma once

#include "content/Content.h"

// The living room, where the floor is lava. Its camera stands further back than the other rooms', so that the way
// across shows whole on the narrowest screen. Under its root, "LivingRoom",
// it has:
// - "Lava": the glowing pool across the middle of the floor, `LavaSize` in x and z, its surface at y = 0;
// - "Board": the middle of the lava, where the pegged board lies;
// - "StartPlatform" and "EndPlatform": on the floor either side of the lava, facing along the way across (+x);
// - "FurnitureSpawn": on the floor in front of the lava, where each set of furniture waits;
// - "Drawers": a chest whose top drawer, "Drawer", slides out along its own z;
// - "Picture" and "PortraitLeft", "PortraitRight" on the back wall, each a frame facing the camera, a figure's picture
//   going just in front of a portrait's frame.
namespace Content::House {

inline constexpr Vec3 LivingRoomViewpoint{0, 5.4f, -12.5f}, LivingRoomPivot{0, 1.2f, 0.6f};
inline constexpr Vec2 LavaSize{6.4f, 4.4f};
inline constexpr Rect LivingRoomFloor{-13, -6, 26, 11.5f};

Ref<Node> AddLivingRoom(Ref<Node> parent);

}  // namespace Content::House
