#pragma once

#include "content/Content.h"

// The bedroom, where models are built on the plinth. Its camera stands at House::RoomViewpoint. Under its root,
// "Bedroom", it has:
// - "Plinth": where the base brick lies, on the floor in the middle of the rug;
// - "CentreStage": in front of the plinth, where figures gather;
// - "EntryLeft", "EntryRight": on the floor beyond the sides of the widest screen, facing in, where figures walk in;
// - "WallLeft", "WallRight": beyond those, where the walls that take flicked bricks stand;
// - "Sign": the model's picture on the back wall, with "Picture", the middle of its face, `SignPictureSize` square;
// - "Dispenser": the toy chest at the side, where the bricks are said to come from.
namespace Content::House {

inline constexpr float SignPictureSize = 1.6f;
// The floor that figures walk on, in x and z.
inline constexpr Rect BedroomFloor{-13, -6, 26, 10.5f};

Ref<Node> AddBedroom(Ref<Node> parent);

}  // namespace Content::House
