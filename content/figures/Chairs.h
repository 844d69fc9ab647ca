#pragma once

#include "content/Content.h"
#include "figures/seats/Chair.h"

namespace Content {

inline constexpr float ChairSeatHeight = 0.48f;

// Gives `chair`, on a dormant node, its connectivity and a seat that figures can be dragged onto.
void RigSeat(Ref<Chair> chair, Vec3 seatPosition);
// The looks, collider and seat of the standard chair. Its second peg is a stud on the seat, for standing on.
void RigToyChair(Ref<Chair> chair, Color color);

// A toy chair of that class, on a new child of a dormant `parent`. At a yaw of 180 the sitter faces the camera.
template <std::derived_from<Chair> Kind = Chair>
Ref<Kind> AddChair(Ref<Node> parent, Vec3 position, float yaw, Color color) {
  const Ref<Kind> chair = parent->AddChild("Chair", position, Euler(0, yaw, 0))->Add<Kind>();
  RigToyChair(chair, color);
  return chair;
}

}  // namespace Content
