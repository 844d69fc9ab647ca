#pragma once

#include "content/scenery/HouseFront.h"

// The front garden of the house, where the spin-and-find is played: the house with its six windows (HouseFront.h)
// and, on the lawn before it, the spinner. Under its root, "FrontGarden", it has:
// - "House", as AddHouseFront gives it;
// - "Spinner": its stand, with "Turntable", the part that turns about y, and on it "SeatPeg", where a figure sits;
//   the turntable is painted in three boards, each a third of the way round, centred on 60, 180 and 300 degrees;
// - "Home1" to "Home4": where the four figures stand, facing the camera;
// - "SpinnerExit": on the lawn in front of the spinner, where a figure jumps down from its seat.
// The way into the house is the house's own: from its "Doorstep" a figure jumps into its "Hallway".
namespace Content::House {

inline constexpr Vec3 FrontGardenViewpoint{0, 4.4f, -15.5f}, FrontGardenPivot{0, 3, 0};
inline constexpr Rect FrontGardenFloor{-12, -7, 24, 10};

Ref<Node> AddFrontGarden(Ref<Node> parent);

}  // namespace Content::House
