#include "content/toybox/BrickKind.h"

#include "content/kit/MeshKit.h"
#include "content/kit/Shapes.h"

namespace Content {
namespace {

constexpr float Bevel = 0.034f;
constexpr float BevelLaxity = 2.5f;           // a smoothly shaded chamfer passes for a curve until it is very near
constexpr Vec3 Seam{0.008f, 0.004f, 0.008f};  // between neighbours
constexpr float LipHeight = 0.11f;            // the upright part below a slope
constexpr float RoundOverhang = 0.024f;       // so that a round brick's corner studs stand on it
constexpr float StudRadius = 0.118f, StudBevel = 0.026f, StudRoot = 0.015f;
// Shading as if each face bulged a little: that is what makes moulded plastic gleam.
constexpr float Bulge = 0.13f;

// How many columns of a slope keep their studs.
int FlatColumns(BrickSize size) { return std::min(size.width - 1, 2); }

// The slope that falls to the right, or a roof, as seen from the front.
Outline Gable(const BrickKind& kind) {
  const Vec3 extent = kind.size.Extent() - Seam;
  const float half = extent.x / 2, lip = std::min(LipHeight, extent.y / 2);
  Outline outline{{-half, 0}, {half, 0}, {half, lip}};
  if (kind.shape == BrickShape::Roof) {
    outline.insert(outline.end(), {{0, extent.y}, {-half, lip}});
  } else {
    const float flat = std::max(FlatColumns(kind.size) * StudPitch, 3 * Bevel);
    outline.insert(outline.end(), {{flat - half, extent.y}, {-half, extent.y}});
  }
  return Outlines::Rounded(outline, 1.2f * Bevel);
}

// Of a round brick or a cone, from the axis outwards and up.
Outline Profile(BrickShape shape, float radius, float height) {
  if (shape == BrickShape::Round) return {{0, 0}, {radius, 0}, {radius, height}, {0, height}};
  return {{0, 0}, {radius, 0}, {radius, std::min(LipHeight, height / 2)}, {2 * Bevel, height}, {0, height}};
}

void AddBody(MeshKit& kit, const BrickKind& kind) {
  const Vec3 extent = kind.size.Extent() - Seam;
  switch (kind.shape) {
    case BrickShape::Block:
    case BrickShape::Tile:
      kit.Add([=](float tolerance) { return Shapes::RoundedBox(extent, Bevel, tolerance * BevelLaxity); })
          .At(Up * kind.size.height / 2);
      break;
    case BrickShape::SlopeLeft:
    case BrickShape::SlopeRight:
    case BrickShape::Roof:
      kit.Extrude(Gable(kind), extent.z, Bevel).Turn(0, kind.shape == BrickShape::SlopeLeft ? 180 : 0, 0);
      break;
    case BrickShape::Dome:
      kit.Dome(extent);
      kit.Disc(0.5f).Scale(extent).Turn(180, 0, 0);
      break;
    case BrickShape::Round:
    case BrickShape::Cone:
      const float radius = extent.x / 2 + (kind.shape == BrickShape::Round ? RoundOverhang : 0);
      kit.Lathe(Profile(kind.shape, radius, extent.y), Bevel).Scale({1, 1, extent.z / extent.x});
      break;
  }
}

// Decals are projected from the front, over the whole brick.
Geometry Finished(Geometry body, Vec3 extent) {
  for (Vertex& vertex : body.vertices) {
    const Vec3 fromCentre = vertex.position / extent - Up / 2;
    vertex.uv = XY(fromCentre) + 0.5f;
    vertex.normal = Normalized(vertex.normal + 2 * Bulge * ProjectOnPlane(fromCentre, vertex.normal));
  }
  return body;
}

std::string MeshKey(const char* part, const BrickKind& kind) {
  return Key(part, kind.size, kind.shape, kind.body.get());
}

}  // namespace

std::string BrickKind::BrickId() const {
  constexpr std::array Names{"Block", "Tile", "SlopeLeft", "SlopeRight", "Roof", "Round", "Dome", "Cone"};
  return fmt::format("{} {}x{}x{}", name.empty() ? Names.at(static_cast<int>(shape)) : name, size.width, size.depth,
                     RoundToInt(size.height / PlateHeight));
}

std::string BrickKind::ColorId() const {
  const auto byte = [](float channel) { return RoundToInt(channel * 255); };
  return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

bool BrickKind::HasStud(int x, int z) const {
  switch (shape) {
    case BrickShape::Block: return true;
    case BrickShape::SlopeLeft: return x >= size.width - FlatColumns(size);
    case BrickShape::SlopeRight: return x < FlatColumns(size);
    case BrickShape::Round:
      return Magnitude(XZ(size.Cell(x, z)) / (XZ(size.Extent()) / 2 + RoundOverhang - StudRadius)) <= 1;
    default: return false;
  }
}

bool BrickKind::HidesStudsBelow() const {
  const bool isRound = shape == BrickShape::Round || shape == BrickShape::Dome || shape == BrickShape::Cone;
  const bool leavesCornersBare = isRound && std::max(size.width, size.depth) > 2;
  return color.a >= 1 && !body && !leavesCornersBare;
}

std::vector<Solid> BrickKind::Solids() const {
  if (body || (shape != BrickShape::Block && shape != BrickShape::Tile)) return {};
  // Drawn coarsely, a bevel is a flat chamfer.
  return {{Up * size.height / 2, (size.Extent() - Seam) / 2, 2 * Bevel}};
}

MeshPtr BrickKind::BodyMesh() const {
  if (body) return body;
  return Model(MeshKey("Brick/Body", *this), [&](MeshKit& kit) {
    MeshKit plain;
    AddBody(plain, *this);
    kit.Add([plain, extent = size.Extent()](float tolerance) { return Finished(plain.Tessellate(tolerance), extent); });
  });
}

MeshPtr BrickKind::WholeMesh() const {
  return Model(MeshKey("Brick/Whole", *this), [&](MeshKit& kit) {
    kit.Add(BodyMesh());
    for (int z = 0; z < size.depth; ++z) {
      for (int x = 0; x < size.width; ++x) {
        if (HasStud(x, z)) kit.Add(StudMesh()).At(size.Cell(x, z) + Up * size.height);
      }
    }
  });
}

const MeshPtr& StudMesh() {
  static const MeshPtr stud = Mesh::CreateAdaptive([](float tolerance) {
    const Outline profile{{StudRadius, -StudRoot}, {StudRadius, StudHeight}, {0, StudHeight}};
    Geometry geometry = Shapes::Lathe(profile, StudBevel, tolerance);
    // In a decal's clear corner.
    for (Vertex& vertex : geometry.vertices) vertex.uv = {0, 1};
    return geometry;
  });
  return stud;
}

}  // namespace Content
