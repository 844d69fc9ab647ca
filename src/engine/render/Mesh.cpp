/*
 * Builds triangle lists and keeps them for meshes, either as fixed geometry or as a tessellator
 * that is run when the shape is first needed. Geometry that a mesh takes in is checked first, then
 * measured for its bounds and emptiness. An adaptive mesh does this lazily inside const getters,
 * which fill the mutable fields, so a first call can be slow and can throw. Transforms keep
 * triangles clockwise even when they mirror the shape.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Error.h"

namespace Engine {
namespace {

// Checks geometry that a mesh is to keep, and lets go of what was left over from building it.
void Tidy(Geometry& geometry) {
  if (std::ranges::any_of(geometry.indices, [&](std::uint32_t index) { return index >= geometry.vertices.size(); })) {
    throw Error("A mesh has an index beyond its vertices");
  }
  geometry.vertices.shrink_to_fit();
  geometry.indices.shrink_to_fit();
}

Bounds BoundsOf(const Geometry& geometry) {
  if (geometry.vertices.empty()) return {};
  Bounds bounds{geometry.vertices[0].position, geometry.vertices[0].position};
  for (const Vertex& vertex : geometry.vertices) bounds.Encapsulate(vertex.position);
  return bounds;
}

// Room for `more`, growing as push_back would, so that appending many small parts does not copy a model over and over.
template <class T>
void Grow(std::vector<T>& items, std::size_t more) {
  // With 100 items in a capacity of 100, room for 3 more reserves 200 rather than 103.
  if (items.size() + more > items.capacity()) items.reserve(std::max(items.size() + more, 2 * items.capacity()));
}

// Where a transform puts each vertex, and whether it turns the shape inside out.
struct Placing {
  explicit Placing(const Mat4& transform) : transform(transform) {
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    mirrors = Dot(Cross(x, y), z) < 0;
    // These cross products are the inverse transpose times the determinant, which keeps normals
    // perpendicular to their surfaces under uneven scaling. Stretching x by 2 gives the diagonal
    // (1, 2, 2), the same direction as (0.5, 1, 1). The determinant is negative for a mirroring
    // transform, hence the change of sign.
    turnNormals = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrors ? -1.f : 1.f);
  }
  void Place(Vertex& vertex) const {
    vertex.position = MultiplyPoint(transform, vertex.position);
    const Vec3 normal = turnNormals * vertex.normal;
    // A transform that flattens the shape can bring a normal to zero, which has no direction to
    // normalize; the old normal then stays.
    if (SqrMagnitude(normal) > 0) vertex.normal = glm::normalize(normal);
  }

  const Mat4& transform;
  bool mirrors;
  glm::mat3 turnNormals;
};

}  // namespace

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Two triangles that share the diagonal from a to c. After 4 existing vertices the indices are
  // 4, 5, 6 and 4, 6, 7.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::Append(const Geometry& other, const Mat4& transform) {
  const Placing placing(transform);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  Grow(vertices, other.vertices.size());
  Grow(indices, other.indices.size());
  for (Vertex vertex : other.vertices) {
    placing.Place(vertex);
    vertices.push_back(vertex);
  }
  const bool mirrors = placing.mirrors;
  // Indices left over after the last whole triangle are dropped. Mirroring turns clockwise corners
  // anticlockwise, so the last two are swapped to turn them back.
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const std::uint32_t* corners = &other.indices[i];
    indices.insert(indices.end(),
                   {first + corners[0], first + corners[mirrors ? 2 : 1], first + corners[mirrors ? 1 : 2]});
  }
}

void Geometry::Append(const Geometry& other) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  Grow(indices, other.indices.size());
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const std::uint32_t* corners = &other.indices[i];
    indices.insert(indices.end(), {first + corners[0], first + corners[1], first + corners[2]});
  }
}

void Geometry::Transform(const Mat4& transform) {
  const Placing placing(transform);
  for (Vertex& vertex : vertices) placing.Place(vertex);
  indices.resize(indices.size() / 3 * 3);
  if (!placing.mirrors) return;
  for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

Mesh::Mesh(Geometry geometry, Tessellator tessellator) {
  SetGeometry(std::move(geometry));
  // Must follow SetGeometry, which clears the tessellator.
  this->tessellator = std::move(tessellator);
}

MeshPtr Mesh::CreateAdaptive(Tessellator tessellator, float keptTolerance) {
  if (!tessellator) throw Error("An adaptive mesh was given no tessellator");
  auto mesh = std::make_shared<Mesh>(Geometry{}, std::move(tessellator));
  mesh->keptTolerance = keptTolerance;
  // The constructor marked the empty placeholder as measured and kept. Clearing both makes the
  // getters run the tessellator, which is sure to exist here.
  mesh->measured = mesh->kept = false;
  return mesh;
}

void Mesh::Measure(const Geometry& shape) const {
  bounds = BoundsOf(shape);
  empty = shape.indices.empty();
  measured = true;
}

const Geometry& Mesh::GetGeometry() const {
  if (!kept) {
    Geometry value = tessellator(keptTolerance);
    Tidy(value);
    geometry = std::move(value);
    Measure(geometry);
    kept = true;
  }
  return geometry;
}

const Bounds& Mesh::GetBounds() const {
  if (!measured) {
    // Only the measurements are kept from this shape, so asking for the vertices later runs the
    // tessellator again.
    Geometry shape = tessellator(keptTolerance);
    Tidy(shape);
    Measure(shape);
  }
  return bounds;
}

bool Mesh::IsEmpty() const {
  // Called for its side effect: it makes sure that `empty` has been worked out.
  GetBounds();
  return empty;
}

const MeshPtr& Mesh::Quad() {
  static const MeshPtr quad = [] {
    const auto corner = [](float u, float v) { return Vertex{{u - 0.5f, v - 0.5f, 0}, {u, v}}; };
    Geometry geometry;
    geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return Create(std::move(geometry));
  }();
  return quad;
}

std::vector<Vec3> Mesh::Positions() const {
  std::vector<Vec3> positions;
  for (const Vertex& vertex : Vertices()) positions.push_back(vertex.position);
  return positions;
}

void Mesh::SetGeometry(Geometry value) {
  // Checked before anything changes, so a bad index throws and leaves the mesh as it was.
  Tidy(value);
  geometry = std::move(value);
  Measure(geometry);
  tessellator = nullptr;
  kept = true;
  // These were made from the old shape. With the tessellator gone too, the mesh is no longer
  // adaptive.
  levels.clear();
}

}  // namespace Engine
