#pragma once

#include "activity/water/Hose.h"
#include "activity/water/PouringProps.h"
#include "content/Palette.h"
#include "content/toybox/BrickRig.h"

// The things that a child waters, sprays and scrubs with. Each rests on the ground at `position`, hops back there when
// it is let go, and can be held by figures if its Handle is a HandAccessoryItem. Give those that pour their targets:
//
//   AddWateringCan(garden, {2, 0, -1})->pouringTargets = {AddWaterTarget(flower, Up).aim};
namespace Content {

struct ToolPlay {
  Color color = Palette::Orange;
  float dragPlaneZ = -2;  // it is carried at this depth, which should be in front of its targets
  bool sounds = true;     // off where the scene plays the pouring itself
};

// Each takes a prop that is beside a draggable brick, on a dormant node, and builds the rest.
void RigWateringCan(Ref<WaterStreamPouringProp> can, const ToolPlay& play);
void RigBrush(Ref<BrushPouringProp> brush, const ToolPlay& play);
void RigPitcher(Ref<LiquidStreamPouringProp> pitcher, Color liquid, const ToolPlay& play);

template <class Prop, class Handle>
Ref<Prop> AddBareTool(Ref<Node> parent, const char* name, Vec3 position) {
  const Ref<Node> node = parent->AddChild(name, position);
  MakeDraggable<Handle>(node);
  return node->Add<Prop>();
}

template <class Prop = WaterStreamPouringProp, class Handle = BaseDraggableBrick>
Ref<Prop> AddWateringCan(Ref<Node> parent, Vec3 position, const ToolPlay& play = {Palette::Teal}) {
  const Ref<Prop> can = AddBareTool<Prop, Handle>(parent, "WateringCan", position);
  RigWateringCan(can, play);
  return can;
}

// It scrubs the layer Washable: see MakeSoapable.
template <class Handle = BaseDraggableBrick>
Ref<BrushPouringProp> AddBrush(Ref<Node> parent, Vec3 position, const ToolPlay& play = {}) {
  const auto brush = AddBareTool<BrushPouringProp, Handle>(parent, "Brush", position);
  RigBrush(brush, play);
  return brush;
}

template <class Handle = BaseDraggableBrick>
Ref<LiquidStreamPouringProp> AddPitcher(Ref<Node> parent, Vec3 position, Color liquid,
                                        const ToolPlay& play = {Palette::Blue}) {
  const auto pitcher = AddBareTool<LiquidStreamPouringProp, Handle>(parent, "Pitcher", position);
  RigPitcher(pitcher, liquid, play);
  return pitcher;
}

// ---- Hoses

// Where a hose hangs, in its station's space.
struct HoseMount {
  Pose dock;               // of the handle, whose nozzle points along +z
  Pose outlet;             // the hose leaves along +z
  MeshPtr nozzle;          // pointing along +z; none for the garden hose's
  Vec3 tail{0, 0, -0.4f};  // where the hose joins the nozzle
};

// Makes the dormant `station`, whatever it looks like, the home of `handle` and `hose`, which are on nodes of their
// own.
void RigHose(Ref<Node> station, const HoseMount& mount, Ref<HoseHandle> handle, Ref<Hose> hose, const ToolPlay& play);

template <class Handle = HoseHandle, class HoseClass = Hose>
Ref<Handle> AddHose(Ref<Node> station, const HoseMount& mount, const ToolPlay& play = {}) {
  const Ref<Handle> handle = MakeDraggable<Handle>(station->Parent()->AddChild("HoseHandle"));
  RigHose(station, mount, handle, handle->GetNode()->AddChild("Hose")->template Add<HoseClass>(), play);
  return handle;
}

// A post with a tap and a reel, whose hose sprays at its targets from afar.
Ref<WaterHosePouringProp> AddGardenHose(Ref<Node> parent, Vec3 position, const ToolPlay& play = {});
// The same hose on a station of any look, with the nozzle of the mount's handle.
Ref<WaterHosePouringProp> AddSprayingHose(Ref<Node> station, const HoseMount& mount, const ToolPlay& play = {});

}  // namespace Content
