#pragma once

#include "content/toybox/ToyBricks.h"

namespace Content {

// A brick of a model, by its front left corner: in studs from the base plate's own, and in layers above it.
struct PlacedBrick {
  BrickKind kind;
  int x = 0;
  float layer = 0;
  int z = 0;

  // Its pivot, from the top of the plate's front left corner.
  Vec3 Offset() const;
};

// Something built of bricks, in any order:
//
//   const BrickModel hut{{{{4, 2}, Palette::Red}, 0, 0}, {{{4, 2}, Palette::Blue, BrickShape::Roof}, 0, 1}};
using BrickModel = std::vector<PlacedBrick>;

// Where a brick of a model rests: by its hole on the peg of a brick below, or of the plate.
struct ModelSeat {
  Ref<BrickConnectivity> brick;
  Ref<Peg> peg;
  Ref<Hole> hole;
};

// Moves the bricks to the model's places on the plate, one for one, and gives their seats, each after those of the
// bricks below it. Nothing is connected. Throws when one of them would rest on nothing.
std::vector<ModelSeat> PlaceModel(const BrickModel& model, const BrickList& bricks, Ref<BrickConnectivity> plate);
// The same, and has them start seated.
void SeatModel(const BrickModel& model, const BrickList& bricks, Ref<BrickConnectivity> plate);

// Builds the model on the plate, of bricks that can be taken off again. They are in the model's order.
template <class Behaviour = BaseDraggableBrick>
BrickList AddSeatedModel(Ref<BrickConnectivity> plate, const BrickModel& model, const BrickPlay& play = {}) {
  BrickList bricks;
  for (const PlacedBrick& placed : model) {
    const auto behaviour = AddToyBrick<Behaviour>(plate->GetNode(), placed.kind, {}, play);
    bricks.push_back(behaviour->template Get<BrickConnectivity>());
  }
  SeatModel(model, bricks, plate);
  return bricks;
}

// The blueprint of bricks that stand in their seats, dormant or live. Blueprints know nothing of z, so no two bricks
// should have both their height and their x in common. Throws when one rests on nothing.
std::string BlueprintOf(const BrickList& bricks, const BrickList& plinths);
// For a base plate of that many studs. The size only matters to a BlueprintBuilder.
std::string BlueprintOf(const BrickModel& model, int plateWidth = 16, int plateDepth = 4);

// The finished model, for a sign.
SpritePtr PictureOf(const BrickModel& model, int pixels = 384);

}  // namespace Content
