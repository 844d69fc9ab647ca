#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"

class btCollisionShape;
class btConvexShape;

namespace Engine::Internal {

struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
};

struct ShapeHit {
  float distance;
  Vec3 normal;
};

// A collider's geometry at world size, in a space of its own. It never changes: a new scale makes a new shape.
class Shape {
 public:
  static std::shared_ptr<Shape> Box(Vec3 halfSize);
  // Along y, between the centres of its ends; a sphere when they coincide.
  static std::shared_ptr<Shape> Capsule(float radius, float halfLength);
  // Null for a mesh with no triangles.
  static std::shared_ptr<Shape> Mesh(const TriangleMesh& mesh, Vec3 scale, bool convex);

  virtual ~Shape() = default;

  // Misses when the ray starts inside.
  virtual std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const = 0;
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
  virtual std::vector<Triangle> Triangles() const = 0;
  virtual Bounds BoundsAt(const Pose& pose) const;

  // What Bullet collides with, and the same as a part of a body that falls.
  virtual btCollisionShape& Exact();
  virtual btConvexShape& Convex() = 0;

  Bounds bounds;
};

// A shape, and where it lies on its node.
struct ShapeSpec {
  std::shared_ptr<Shape> shape;
  Vec3 center;  // before scaling
  Quat turn;
};

// Shapes this close, either way, are touching.
inline constexpr float TouchTolerance = 1e-4f;

// None when the two are further apart than `reach`; a depth within TouchTolerance of 0 when they touch, and below 0
// when a gap within reach parts them.
std::optional<Physics::Overlap> Intersect(Shape& a, const Pose& poseOfA, Shape& b, const Pose& poseOfB,
                                          float reach = TouchTolerance);

}  // namespace Engine::Internal
