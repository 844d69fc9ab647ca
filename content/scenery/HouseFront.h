#pragma once

#include "content/kit/MeshKit.h"

// A family's toy house seen from the front: two floors, its front wall on z = 0 facing -z, with a room behind every
// window, so that whoever is put behind one can be seen when it opens. It is 10 wide, 2 deep and 8 high.
namespace Content {

// The two shutters of a window turn about y at its sides, closed at a yaw of 0 and open at these.
inline constexpr float ShutterOpenYaw = 115;  // the left shutter's; the right one's is the negative
inline constexpr float DoorOpenYaw = -105;    // inwards

inline constexpr Vec2 HouseWindowSize{1.3f, 1.4f};

// A figure behind a window stands this far below and behind its hiding place, on the floor of the room.
inline constexpr Vec3 HiddenFigureOffset{0, -0.6f, 0.5f};

struct HouseFrontParts {
  Ref<Node> root;
  // "Window1" to "Window6", the four upstairs first, left to right. Each has "ShutterLeft" and "ShutterRight", on
  // their hinges, and "HidingPlace": on the inside of the sill, facing out, where a toy sits to be found.
  std::vector<Ref<Node>> windows;
  Ref<Node> door;      // "Door", on its hinge at its left edge
  Ref<Node> doorstep;  // "Doorstep": just outside the door, facing out
  Ref<Node> hallway;   // "Hallway": just inside the door, facing out
};

HouseFrontParts AddHouseFront(Ref<Node> parent, Vec3 position = {}, float yaw = 0);

// Opens or shuts a window's two shutters at once.
void SetShuttersOpen(Ref<Node> window, bool open);

}  // namespace Content
