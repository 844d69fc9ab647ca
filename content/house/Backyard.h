#pragma once

#include "content/kit/MeshKit.h"

// The sunny backyard behind the house, where the chores are done and the magic xylophone plays. Under its root,
// "Backyard", it has:
// - "Drive": the drive, with "CarSpot", where the family car stands, and "Bucket", "Place1" and "Place2" below; on a
//   screen no wider than 4:3 it moves to "DriveOnNarrowScreens", so that all of it is seen;
// - "Xylophone": the toy on the lawn, with "Bar1" to "Bar8", the middles of its bars from the lowest note up, and
//   "Sparkle" above it;
// - "HoseReel", with "HoseHolder", where the hose's nozzle hangs, facing +x, and "HoseOutlet";
// - "ToolRack" on the fence, with "BrushPeg" and "WateringCanSpot", where those tools rest;
// - "FlowerBed", with "Flower1" to "Flower3", the places for flowers to water;
// - "Bucket", with "Suds", the top of its foam;
// - "Puddle1" (small) and "Puddle2" (big), each a puddle on the ground of `PuddleRadius`;
// - "MudPile" and "SudsPile": where the piles to drag mud and suds from lie;
// - "Place1" to "Place5": where figures stand for the car's scrubbing, its washing, the watering, the puddles and the
//   xylophone, each facing its "LookTarget".
namespace Content::House {

inline constexpr Vec3 BackyardViewpoint{0, 4.8f, -12.5f}, BackyardPivot{0, 1.2f, 0};
inline constexpr std::array PuddleRadius{0.9f, 1.4f};
inline constexpr Vec3 NarrowScreenOffset{-1.4f, 0, 0.6f};
inline constexpr Rect BackyardFloor{-13, -7, 26, 11};

Ref<Node> AddBackyard(Ref<Node> parent);

namespace Models {
MeshPtr Xylophone();  // 2.2 x 1.2 x 0.7, on wheels
MeshPtr HoseReel();   // 1.2 x 1.4
MeshPtr ToolRack();   // 2.4 x 1.2, to hang on a fence
MeshPtr Bucket();     // 0.8 across, 0.7
MeshPtr Puddle(float radius);
MeshPtr MudPile();   // 1.4 across
MeshPtr SudsPile();  // 1.2 across
}  // namespace Models

}  // namespace Content::House
