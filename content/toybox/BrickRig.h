#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "content/Content.h"

// The working parts of a brick, without its looks. A brick's pivot is the centre of its underside.
namespace Content {

inline constexpr float StudPitch = BrickConnectivity::BaseKanvoUnitSize.x;
inline constexpr float LayerHeight = BrickConnectivity::BaseKanvoUnitSize.y;
inline constexpr float PlateHeight = LayerHeight / 3;
inline constexpr float StudHeight = 0.08f;

struct BrickSize {
  int width = 2;  // in studs, along x
  int depth = 2;
  float height = LayerHeight;

  Vec3 Extent() const { return {width * StudPitch, height, depth * StudPitch}; }
  // Where a stud's axis meets the underside, counting from the front left.
  Vec3 Cell(int x, int z) const { return Vec3{x + 0.5f - width / 2.f, 0, z + 0.5f - depth / 2.f} * StudPitch; }
};

// A connector on a new child of the brick's node, listed with the brick. The brick must still be dormant.
Ref<Peg> AddPeg(Ref<BrickConnectivity> brick, Vec3 position, ConnectionType type = ConnectionType::Physical_Regular);
Ref<Hole> AddHole(Ref<BrickConnectivity> brick, Vec3 position, ConnectionType type = ConnectionType::Physical_Regular);

// Gives a brick its body collider and the box of its fit test, both standing on the pivot.
void AddBrickColliders(Ref<BrickConnectivity> brick, Vec3 extent);
// Only the box of its fit test, between two corners in the brick's own space.
void AddFitBox(Ref<BrickConnectivity> brick, Vec3 min, Vec3 max);

// A loose block with a hole in every cell, and a stud on each cell that `hasStud` accepts (all, without it).
Ref<BrickConnectivity> AddBrickRig(Ref<Node> node, BrickSize size, std::function<bool(int x, int z)> hasStud = {});

// Lets a finger carry the node, as a `Behaviour`.
template <class Behaviour = BaseDraggableBrick>
Ref<Behaviour> MakeDraggable(Ref<Node> node) {
  node->Add<TouchInput>();
  node->Add<DragSettings>();
  return node->Add<Behaviour>();
}

}  // namespace Content
