#pragma once

#include "content/kit/MeshKit.h"
#include "content/toybox/BrickKind.h"
#include "content/toybox/Solids.h"

// The toys of the big tree. Each stands on its origin and faces +z.
namespace Content::TeaGarden {

// What can be put on the tree, besides plain bricks.
namespace TreePieces {
BrickKind Leaves(Color color = Palette::Green);
BrickKind Tuft(Color color = Palette::Lime);
BrickKind Branch();
BrickKind Stump();
BrickKind Apple();
BrickKind Pear();
BrickKind Flower(Color petals);
BrickKind Bird(Color feathers);
BrickKind Owl();
BrickKind BirdBox();
BrickKind Star();

// What a piece's model fills, for its BrickRenderer; none for the ornaments.
std::vector<Solid> Solids(const BrickKind& kind);
// Gives the model of a bird or an owl its eyelids.
void MakeBlink(Ref<Node> model, const BrickKind& kind);
}  // namespace TreePieces

// A studded plate that the trunk holds up.
struct Bough {
  int width = 6, depth = 2;
  Vec3 position;  // of its underside, from the foot of the trunk
};

namespace TreeModels {
inline constexpr float TrunkRadius = 0.55f;
inline constexpr Vec3 BenchSize{2.9f, 0.48f, 1};
inline constexpr float LanternDrop = 0.72f;  // from its hook to its middle

// It reaches up to the crown, with a limb to each of the other boughs.
MeshPtr Trunk(const Bough& crown, const std::vector<Bough>& sideBoughs);
MeshPtr Bench();
// These two hang from their origin. The paper is white, for a material to colour.
MeshPtr LanternPaper();
MeshPtr LanternFittings();
// A patch of sand, with pebbles round it.
MeshPtr Clearing(Vec2 size);
MeshPtr Wheelbarrow();
}  // namespace TreeModels

}  // namespace Content::TeaGarden
