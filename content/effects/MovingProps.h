#pragma once

#include "activity/props/SpinningProps.h"
#include "activity/props/TappableWindowOrDoor.h"
#include "content/kit/MeshKit.h"

// Things that swing and spin.
namespace Content {

// Hangs any leaf on a hinge, with its sounds. The node of `part` takes the taps that land on the leaf.
Ref<Node> HangLeaf(Ref<TappableWindowOrDoor> part, MeshPtr leaf, Vec3 hinge, Vec3 openDegrees);

// Each is framed, stands on its origin in the plane of a wall, and opens towards -z. What lies behind is the wall's
// business.
inline constexpr Vec2 DoorSize{1.3f, 2.3f}, WindowSize{1.2f, 1.2f};
void RigDoor(Ref<TappableWindowOrDoor> door, Color color);
void RigWindow(Ref<TappableWindowOrDoor> window, Color color);

template <std::derived_from<TappableWindowOrDoor> Door = TappableWindowOrDoor>
Ref<Door> AddDoor(Ref<Node> parent, Vec3 position, Color color = Palette::Red) {
  const Ref<Door> door = parent->AddChild("Door", position)->template Add<Door>();
  RigDoor(door, color);
  return door;
}

template <std::derived_from<TappableWindowOrDoor> Pane = TappableWindowOrDoor>
Ref<Pane> AddWindow(Ref<Node> parent, Vec3 position, Color color = Palette::Blue) {
  const Ref<Pane> window = parent->AddChild("Window", position)->template Add<Pane>();
  RigWindow(window, color);
  return window;
}

// Three flowers on one stem, 1.7 high. Its PouringTarget is below its node.
Ref<FlowerStackSpinning> AddFlowerStack(Ref<Node> parent, Vec3 position);

// Four wheels on the ground, for a vehicle that rolls along its +z.
Ref<SpinningWheels> AddWheels(Ref<Node> vehicle, float track, float wheelbase, float radius = 0.46f);

}  // namespace Content
