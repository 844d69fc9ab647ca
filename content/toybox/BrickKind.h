#pragma once

#include "content/Palette.h"
#include "content/toybox/BrickRig.h"
#include "content/toybox/Solids.h"
#include "engine/render/Resources.h"

namespace Content {

// Slopes and roofs fall along x, so that the camera sees their outline.
enum class BrickShape {
  Block,
  Tile,  // a block without studs
  SlopeLeft,
  SlopeRight,
  Roof,  // falls to both sides, and has no studs
  Round,
  Dome,  // round, without studs
  Cone,  // likewise
};

// Everything that tells one brick from another:
//
//   {{4, 2}, Palette::Red}     {{2, 2, PlateHeight}, Palette::Blue}     {{3, 2}, Palette::Yellow,
//   BrickShape::SlopeLeft}
struct BrickKind {
  BrickSize size;
  Color color = Palette::Red;  // with an alpha below 1 the brick is see-through
  BrickShape shape = BrickShape::Block;
  std::string decal;  // a square picture with a clear margin, such as "decals/eye", shown on the front and the back

  // For a special piece: a model that stands on its origin, in place of the shape's, and a name for blueprints. The
  // shape still says where the studs are, and the colour multiplies the model's own.
  MeshPtr body;
  std::string name;

  std::string BrickId() const;
  std::string ColorId() const;
  bool HasStud(int x, int z) const;
  bool HidesStudsBelow() const;
  // What the body fills, in the brick's space: nothing but for a block or a tile.
  std::vector<Solid> Solids() const;

  // All white, for the material to colour.
  MeshPtr BodyMesh() const;
  MeshPtr WholeMesh() const;
};

// Stands on its origin.
const MeshPtr& StudMesh();

}  // namespace Content
