#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Resources.h"

namespace Engine {

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color;
  Vec3 normal = Backward;
  float gloss = 1;  // 0 is matte
  float glow = 0;   // 1 ignores the light
};

// Triangles, clockwise seen from the front.
struct Geometry {
  // Corners in order round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void Append(const Geometry& other, const Mat4& transform);
  // As it is.
  void Append(const Geometry& other);
  // In place, as Append would place it.
  void Transform(const Mat4& transform);
  void Clear() { vertices.clear(), indices.clear(); }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Geometry that is kept on the GPU and drawn in instances.
class Mesh {
 public:
  // Gives the shape with no point further than `tolerance` from the true surface. Must depend on nothing else.
  using Tessellator = std::function<Geometry(float tolerance)>;

  explicit Mesh(Geometry geometry, Tessellator tessellator = {});

  // What an adaptive mesh keeps of its own shape, unless told otherwise.
  static constexpr float MiddlingTolerance = 0.008f;

  static MeshPtr Create(Geometry geometry) { return std::make_shared<Mesh>(std::move(geometry)); }
  // A mesh that is drawn as finely as its size on the screen needs. Its own shape, at `keptTolerance`, is worked out
  // when first asked for, so that a mesh used only as a part of others never is, and kept only once its vertices are
  // asked for, not for its bounds alone; a mesh seen only from afar may measure a coarser one.
  static MeshPtr CreateAdaptive(Tessellator tessellator, float keptTolerance = MiddlingTolerance);
  // A unit square about the origin, facing -z.
  static const MeshPtr& Quad();

  // Of an adaptive mesh: at the level of detail that it keeps.
  const std::vector<Vertex>& Vertices() const { return GetGeometry().vertices; }
  const std::vector<std::uint32_t>& Indices() const { return GetGeometry().indices; }
  const Geometry& GetGeometry() const;
  std::vector<Vec3> Positions() const;
  const Bounds& GetBounds() const;
  // Whether it has no triangles at all.
  bool IsEmpty() const;
  // As finely as asked, if the mesh is adaptive.
  Geometry Tessellate(float tolerance) const { return tessellator ? tessellator(tolerance) : geometry; }
  // Empty unless it is.
  const Tessellator& GetTessellator() const { return tessellator; }

  void SetGeometry(Geometry value);

 private:
  friend struct Internal::Gpu;

  mutable Geometry geometry;
  mutable Bounds bounds;
  Tessellator tessellator;
  void Measure(const Geometry& shape) const;

  float keptTolerance = MiddlingTolerance;
  mutable bool measured = true, kept = true, empty = true;
  std::vector<std::shared_ptr<Internal::GpuMesh>> levels;
};

}  // namespace Engine
