/*
 * Records a model as a list of pieces, each a function from tolerance to geometry with its placing
 * and paint, and turns the list into triangles when a tolerance is known. MeshKit's shape methods
 * add pieces and return them for chaining; Build wraps a copy of the kit in an adaptive mesh,
 * whose recipe runs Tessellate and so each piece's AppendTo. Model adds a cache by key, and
 * AddModel and ShowModel put the result on a node. The pieces live in a deque, so a returned
 * Piece& stays valid while more are added.
 */
#include "content/kit/MeshKit.h"

#include "content/kit/Shapes.h"

namespace Content {

// Each round applies the step once more, about the model's origin, to all the copies made so far.
// Three along x and then two along z give 3 * 2 = 6; the first of each run stays in place, and a
// count of 0 leaves nothing.
Piece& Piece::Repeat(int count, Vec3 step, Quat turn) {
  std::vector<Mat4> repeated;
  Mat4 offset(1);
  for (int i = 0; i < count; ++i, offset = Trs(step, turn) * offset) {
    for (const Mat4& copy : copies) repeated.push_back(offset * copy);
  }
  copies = std::move(repeated);
  return *this;
}

void Piece::AppendTo(Geometry& model, float tolerance) const {
  // The shape is made before it is scaled, so its tolerance shrinks by the largest factor: a piece
  // scaled by 4 is made at a quarter of it. The 1e-4 keeps a scale of zero from dividing by zero.
  const float stretch = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-4f});
  Geometry placed = shape(tolerance / stretch);
  placed.Transform(Trs(position, rotation, scale));

  float lowest = Infinity, highest = -Infinity;
  for (const Vertex& vertex : placed.vertices) {
    lowest = std::min(lowest, vertex.position.y), highest = std::max(highest, vertex.position.y);
  }
  for (Vertex& vertex : placed.vertices) {
    // Heights are taken after turning but before copying, so the copies share one blend. Colour
    // and gloss multiply, and glow takes the larger, so a nested kit keeps its own differences.
    vertex.color = vertex.color * Lerp(bottomColor, topColor, InverseLerp(lowest, highest, vertex.position.y));
    vertex.gloss *= gloss;
    vertex.glow = std::max(vertex.glow, glow);
  }

  // Most pieces are placed once, as they are: the first of them becomes the model.
  if (!mirrored && copies.size() == 1 && copies[0] == Mat4(1)) {
    return model.vertices.empty() ? void(model = std::move(placed)) : model.Append(placed);
  }
  for (const Mat4& copy : copies) {
    model.Append(placed, copy);
    // The mirroring comes after the copying, so each copy gets its own image: three copies
    // mirrored make six.
    if (mirrored) model.Append(placed, Trs({}, Identity, {-1, 1, 1}) * copy);
  }
}

Piece& MeshKit::Box(Vec3 size, float bevel) {
  // Captured by value, as in the methods below, because the recipe outlives this call.
  return Add([=](float tolerance) { return Shapes::RoundedBox(size, bevel, tolerance); });
}

Piece& MeshKit::Ball(Vec3 size) {
  return Add([=](float tolerance) { return Shapes::Ellipsoid(size / 2, -90, tolerance); });
}

Piece& MeshKit::Puff(Vec3 size) {
  return Add([=](float tolerance) { return Shapes::ThriftyEllipsoid(size / 2, tolerance); });
}

Piece& MeshKit::Dome(Vec3 size, float buried) {
  // The latitude at which the ground cuts the dome. With a height of 1 and 0.5 buried it is 30
  // degrees; the cut at height 0.5 then moves down to 0 and the top to 0.5.
  const float fromLatitude = std::asin(std::clamp(buried / size.y, 0.f, 1.f)) * Rad2Deg;
  return Add([=](float tolerance) {
    Geometry dome = Shapes::Ellipsoid({size.x / 2, size.y, size.z / 2}, fromLatitude, tolerance);
    dome.Transform(Trs(Down * buried));
    return dome;
  });
}

Piece& MeshKit::Torus(float radius, float tubeRadius, float degrees) {
  return Add([=](float tolerance) { return Shapes::Torus(radius, tubeRadius, degrees, tolerance); });
}

Piece& MeshKit::Card(Vec2 size) { return Add(Mesh::Quad()).Scale({size, 1}); }

Piece& MeshKit::Extrude(Outline outline, float depth, float bevel) {
  return Add([=](float tolerance) { return Shapes::Extrusion(outline, depth, bevel, tolerance); });
}

Piece& MeshKit::Cone(float bottomRadius, float topRadius, float height, float bevel) {
  // With a top radius of 0 the last two points coincide; Shapes::Lathe drops one, and the tip
  // stays sharp.
  return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, bevel);
}

// From the rim inwards, because normals point to the right of the way: here up. The other order
// would face down.
Piece& MeshKit::Disc(float radius) { return Lathe({{radius, 0}, {0, 0}}); }

Piece& MeshKit::Lathe(Outline profile, float rounding) {
  return Add([=](float tolerance) { return Shapes::Lathe(profile, rounding, tolerance); });
}

Piece& MeshKit::Sweep(std::vector<Vec3> path, float startRadius, float endRadius) {
  return Add([=](float tolerance) { return Shapes::Sweep(path, startRadius, endRadius, tolerance); });
}

Piece& MeshKit::Add(const MeshKit& other) {
  // Holds a copy, so later changes to `other` do not show here.
  return Add([other](float tolerance) { return other.Tessellate(tolerance); });
}

Piece& MeshKit::Add(const MeshPtr& mesh) {
  if (!mesh) throw Error("MeshKit::Add was given no mesh");
  // An adaptive part is kept as its recipe, so that the model does not keep the part's own geometry alive beside it.
  if (Mesh::Tessellator recipe = mesh->GetTessellator()) return Add(std::move(recipe));
  return Add([mesh](float tolerance) { return mesh->Tessellate(tolerance); });
}

Geometry MeshKit::Tessellate(float tolerance) const {
  Geometry model;
  for (const Piece& piece : pieces) piece.AppendTo(model, tolerance);
  return model;
}

MeshPtr MeshKit::Build(float keptTolerance) const {
  // Shared, so that copying the recipe does not copy all the pieces, and a copy, because the
  // caller's kit may be gone by then, as Model's is.
  const auto kit = std::make_shared<MeshKit>(*this);
  return Mesh::CreateAdaptive([kit](float tolerance) { return kit->Tessellate(tolerance); }, keptTolerance);
}

namespace Outlines {

Outline Rounded(const Outline& corners, float radius) { return Shapes::RoundCorners(corners, radius); }

Outline RoundedRect(Vec2 size, float radius) {
  const Vec2 half = size / 2;
  // Anticlockwise from the lower left. A radius too large for the sides is cut to what half of
  // each side allows.
  return Rounded({-half, {half.x, -half.y}, half, {-half.x, half.y}}, radius);
}

Outline Ellipse(Vec2 size) {
  constexpr int Points = 40;
  Outline outline;
  for (int i = 0; i < Points; ++i) outline.push_back(Shapes::OnCircle(2 * Pi * i / Points) * size / 2);
  return outline;
}

Outline Star(int points, float outerRadius, float innerRadius) {
  Outline corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches take turns, beginning with a tip at the top: five points make ten corners,
    // 36 degrees apart.
    corners.push_back(Shapes::OnCircle(Pi / 2 + Pi * i / points) * (i % 2 ? innerRadius : outerRadius));
  }
  return Rounded(corners, outerRadius * 0.12f);
}

Outline Heart(float width) {
  constexpr int LobePoints = 12;
  constexpr float LobeRadius = 0.27f, LobeStart = -48 * Deg2Rad, LobeEnd = 142 * Deg2Rad;
  Outline outline{Vec2(0.03f, -0.43f) * width};
  for (int i = 0; i <= LobePoints; ++i) {
    const Vec2 outward = Shapes::OnCircle(Lerp(LobeStart, LobeEnd, static_cast<float>(i) / LobePoints));
    outline.push_back((Vec2(0.5f - LobeRadius, 0.16f) + outward * LobeRadius) * width);
  }
  // The right half has 14 points, from the tip up round the lobe to the cleft; going back over
  // them mirrored makes 28. Both its ends lie just right of x = 0, so the halves do not share a
  // point.
  for (int i = LobePoints + 1; i >= 0; --i) outline.push_back(outline[i] * Vec2(-1, 1));
  return outline;
}

}  // namespace Outlines

MeshPtr Model(const std::string& key, const std::function<void(MeshKit& kit)>& build) {
  return Model(key, Mesh::MiddlingTolerance, build);
}

MeshPtr Model(const std::string& key, float keptTolerance, const std::function<void(MeshKit& kit)>& build) {
  // Held by the scenes that show them: a model that no scene shows any more is built again when next wanted, so that
  // one playpack's models do not stay beside the next one's.
  static std::map<std::string, std::weak_ptr<Mesh>> models;
  // `build` may itself call Model and add keys; a std::map keeps this reference valid meanwhile.
  // The tolerance is not part of the key, so while a mesh lives, a call with another tolerance
  // gets that same mesh.
  std::weak_ptr<Mesh>& cached = models[key];
  MeshPtr model = cached.lock();
  if (!model) {
    MeshKit kit;
    build(kit);
    model = kit.Build(keptTolerance);
    cached = model;
  }
  return model;
}

Ref<Node> AddModel(Ref<Node> parent, MeshPtr mesh, Vec3 position, float yaw, float scale) {
  const Ref<Node> node = parent->AddChild("Model", position, Euler(0, yaw, 0));
  node->SetLocalScale(Vec3(scale));
  ShowModel(node, std::move(mesh));
  return node;
}

Ref<MeshRenderer> ShowModel(Ref<Node> node, MeshPtr mesh, MaterialPtr material) {
  return node->Add<MeshRenderer>([&](MeshRenderer& renderer) {
    renderer.mesh = std::move(mesh);
    renderer.material = material ? std::move(material) : Material::Plastic();
  });
}

}  // namespace Content
