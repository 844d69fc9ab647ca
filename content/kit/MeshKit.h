#pragma once

#include <deque>
#include <functional>

#include "content/Content.h"
#include "content/Palette.h"
#include "engine/render/Renderer.h"

namespace Content {

// A line through points in a plane.
using Outline = std::vector<Vec2>;

// One shape of a model. It is scaled, then turned, then moved, in whatever order those are written.
class Piece {
 public:
  explicit Piece(Mesh::Tessellator shape) : shape(std::move(shape)) {}

  Piece& At(Vec3 value) { return position = value, *this; }
  Piece& At(float x, float y, float z) { return At({x, y, z}); }
  Piece& Turn(Quat turn) { return rotation = turn * rotation, *this; }
  Piece& Turn(float x, float y, float z) { return Turn(Euler(x, y, z)); }
  Piece& Scale(Vec3 factors) { return scale *= factors, *this; }
  Piece& Scale(float factor) { return Scale(Vec3(factor)); }

  // Multiplies the colours that the shape has already; shapes start white.
  Piece& Paint(Color value) { return Paint(value, value); }
  // Blends from the piece's lowest point to its highest.
  Piece& Paint(Color bottom, Color top) { return bottomColor = bottom, topColor = top, *this; }
  // Shapes start fully glossy, as toys are. Scenery is matte, or nearly.
  Piece& Gloss(float value) { return gloss = value, *this; }
  Piece& Matte() { return Gloss(0); }
  // At 1 it keeps its colour whatever the light.
  Piece& Glow(float value = 1) { return glow = value, *this; }

  // Adds its mirror image across the model's x = 0: eyes, ears, wheels.
  Piece& Mirror() { return mirrored = true, *this; }
  // Makes `count` of it in all, evenly round an axis through the model's origin: petals, spokes, legs.
  Piece& Around(int count, Vec3 axis = Up) { return Repeat(count, {}, AngleAxis(360.f / count, axis)); }
  // Makes `count` of it in all, each moved and turned on from the last: planks, studs, steps. Repeats multiply.
  Piece& Repeat(int count, Vec3 step, Quat turn = Identity);

 private:
  friend class MeshKit;

  void AppendTo(Geometry& model, float tolerance) const;

  Mesh::Tessellator shape;
  Vec3 position, scale = One;
  Quat rotation = Identity;
  Color bottomColor, topColor;
  float gloss = 1, glow = 0;
  bool mirrored = false;
  std::vector<Mat4> copies{Mat4(1)};
};

// Collects shapes into one mesh, which is one draw call however many colours it has. Nobody chooses a number of
// segments: curves are drawn as finely as their size on the screen needs.
//
//   kit.Cylinder(0.1f, 0.6f).Paint(Palette::Ivory);
//   kit.Ball({0.8f, 0.4f, 0.8f}).At(0, 0.6f, 0).Paint(Palette::Red);
class MeshKit {
 public:
  // ---- About their centre
  Piece& Box(Vec3 size, float bevel = 0.04f);
  Piece& Ball(float diameter) { return Ball(Vec3(diameter)); }
  Piece& Ball(Vec3 size);
  // As true to its shape as a ball, in fewer triangles, but with no texture wrapped round it: for foliage.
  Piece& Puff(Vec3 size);
  // Lying flat. `radius` is to the middle of the tube; an arc starts at +x and runs towards +z.
  Piece& Torus(float radius, float tubeRadius, float degrees = 360);
  // A flat card facing -z, with the whole texture on it.
  Piece& Card(Vec2 size);
  // An outline in xy (either way round, no holes), given a depth along z and bevelled. Corners sharper than 35
  // degrees stay creased. The texture spans the outline.
  Piece& Extrude(Outline outline, float depth, float bevel = 0.03f);

  // ---- Standing on their origin
  Piece& Cylinder(float radius, float height, float bevel = 0.03f) { return Cone(radius, radius, height, bevel); }
  Piece& Cone(float bottomRadius, float topRadius, float height, float bevel = 0.03f);
  // With `buried` > 0, as if sunk that deep into the ground: the part below the origin, which the ground would hide,
  // is left out, and the rest of the same dome stands on the origin.
  Piece& Dome(Vec3 size, float buried = 0);
  // Flat and facing up: rugs, puddles, paths.
  Piece& Disc(float radius);
  // A profile of (radius, height), turned about y. Go up the outside (and then down the inside, for a cup); start or
  // end at radius 0 to close it. Corners are rounded by `rounding`, as far as there is room: a large one gives a curve.
  Piece& Lathe(Outline profile, float rounding = 0.03f);

  // ---- Between points
  Piece& Capsule(Vec3 from, Vec3 to, float radius) { return Sweep({from, to}, radius); }
  // A tube with round ends, curving smoothly through the points: handles, spouts, stems, smiles.
  Piece& Sweep(std::vector<Vec3> path, float radius) { return Sweep(std::move(path), radius, radius); }
  Piece& Sweep(std::vector<Vec3> path, float startRadius, float endRadius);

  // ---- From other models
  Piece& Add(const MeshKit& other);
  Piece& Add(const MeshPtr& mesh);
  Piece& Add(Mesh::Tessellator shape) { return pieces.emplace_back(std::move(shape)); }

  Geometry Tessellate(float tolerance) const;
  // Adaptive, keeping its own shape at that tolerance (see Mesh::CreateAdaptive).
  MeshPtr Build(float keptTolerance = Mesh::MiddlingTolerance) const;

 private:
  std::deque<Piece> pieces;
};

// Outlines for MeshKit::Extrude, about the origin.
namespace Outlines {

Outline Rounded(const Outline& corners, float radius);
Outline RoundedRect(Vec2 size, float radius);
Outline Ellipse(Vec2 size);
Outline Star(int points, float outerRadius, float innerRadius);
Outline Heart(float width);

}  // namespace Outlines

// The mesh of that key, built the first time. Put everything that the shape depends on in the key:
//
//   MeshPtr Models::Cup(Color color) { return Model(Key("Cup", color), [&](MeshKit& kit) { ... }); }
MeshPtr Model(const std::string& key, const std::function<void(MeshKit& kit)>& build);
// A model that is only ever seen from afar keeps a coarser shape of its own, at `keptTolerance`.
MeshPtr Model(const std::string& key, float keptTolerance, const std::function<void(MeshKit& kit)>& build);

template <class... Values>
std::string Key(std::string name, const Values&... values) {
  static_assert((std::is_trivially_copyable_v<Values> && ...), "put texts in the name");
  (name.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  return name;
}

// A child of `parent` that shows the mesh, in plastic.
Ref<Node> AddModel(Ref<Node> parent, MeshPtr mesh, Vec3 position = {}, float yaw = 0, float scale = 1);
// The same on the node itself.
Ref<MeshRenderer> ShowModel(Ref<Node> node, MeshPtr mesh, MaterialPtr material = {});

}  // namespace Content
