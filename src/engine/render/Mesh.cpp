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

}  // namespace

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::Append(const Geometry& other, const Mat4& transform) {
  const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
  const bool mirrors = Dot(Cross(x, y), z) < 0;
  const glm::mat3 turnNormals = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrors ? -1.f : 1.f);

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = MultiplyPoint(transform, vertex.position);
    const Vec3 normal = turnNormals * vertex.normal;
    if (SqrMagnitude(normal) > 0) vertex.normal = glm::normalize(normal);
    vertices.push_back(vertex);
  }
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const std::uint32_t* corners = &other.indices[i];
    indices.insert(indices.end(),
                   {first + corners[0], first + corners[mirrors ? 2 : 1], first + corners[mirrors ? 1 : 2]});
  }
}

Mesh::Mesh(Geometry geometry, Tessellator tessellator) {
  SetGeometry(std::move(geometry));
  this->tessellator = std::move(tessellator);
}

MeshPtr Mesh::CreateAdaptive(Tessellator tessellator, float keptTolerance) {
  if (!tessellator) throw Error("An adaptive mesh was given no tessellator");
  auto mesh = std::make_shared<Mesh>(Geometry{}, std::move(tessellator));
  mesh->keptTolerance = keptTolerance;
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
    Geometry shape = tessellator(keptTolerance);
    Tidy(shape);
    Measure(shape);
  }
  return bounds;
}

bool Mesh::IsEmpty() const {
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
  Tidy(value);
  geometry = std::move(value);
  Measure(geometry);
  tessellator = nullptr;
  kept = true;
  levels.clear();
}

}  // namespace Engine
