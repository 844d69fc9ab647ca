#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Shapes.h"

namespace Engine {

class Collider;
class RigidBody;

namespace Internal {
struct ColliderState;
struct ShapeSpec;
struct TriangleMesh;
}  // namespace Internal

using Triangle = std::array<Vec3, 3>;

struct RayHit {
  Ref<Collider> collider;
  Ref<Node> node;  // the collider's
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// A shape on a node, which queries find and bodies bump into. It follows the node's pose and scale, is on the node's
// layer, and belongs to the nearest RigidBody at or above it. One that stands still costs nothing.
//
// The public fields are read when the collider is first used after being enabled. From then on use the setters.
class Collider : public Component {
 public:
  static constexpr int Order = EngineOrder;
  ~Collider() override;

  // A trigger stops nothing and reports what overlaps it; see Contacts.h. Queries find it all the same.
  bool isTrigger = false;
  // For a trigger: also report an exit when either side is switched off (at the next physics step) or destroyed (at
  // once, while the other side can still be read).
  bool exitsOnDeactivation = false;
  // A gauge is a shape to measure with. It stops, triggers and hides nothing: only a query that names it finds it.
  bool isGauge = false;
  float friction = 0.7f;
  float bounciness = 0;

  void SetTrigger(bool value);

  // These also work on a collider that is switched off or dormant.
  Bounds WorldBounds() const;
  // A point inside is its own answer. A mesh that is not convex has no inside.
  Vec3 ClosestPoint(Vec3 point) const;
  // Its surface in the world, round ones roughly. Cross(b - a, c - a) points outwards.
  std::vector<Triangle> Triangles() const;
  Ref<RigidBody> Body() const;

  // Misses when the collider is switched off or the ray starts inside it.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Infinity) const;

  Internal::ColliderState& State() const { return *state; }

 protected:
  Collider();
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void OnMoved() override;

 private:
  friend struct Internal::ColliderState;

  virtual Internal::ShapeSpec Describe(Vec3 scale) const = 0;

  std::unique_ptr<Internal::ColliderState> state;
};

class BoxCollider : public Collider {
 public:
  Vec3 center;
  Vec3 size = One;

  void SetCenter(Vec3 value);
  void SetSize(Vec3 value);

 private:
  Internal::ShapeSpec Describe(Vec3 scale) const override;
};

// Stays round under an uneven scale, taking the largest.
class SphereCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;

  void SetCenter(Vec3 value);
  void SetRadius(float value);

 private:
  Internal::ShapeSpec Describe(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  Vec3 center;
  float radius = 0.5f;
  float height = 2;  // from tip to tip
  Axis axis = Axis::Y;

  void SetCenter(Vec3 value);
  void SetDimensions(float newRadius, float newHeight);

 private:
  Internal::ShapeSpec Describe(Vec3 scale) const override;
};

// A surface of triangles that is solid from both sides, or the convex hull of their corners. In a body that falls it
// always acts as its hull.
class MeshCollider : public Collider {
 public:
  bool convex = false;

  // Three indices to a triangle. Throws when one is out of range.
  void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

 private:
  Internal::ShapeSpec Describe(Vec3 scale) const override;

  std::shared_ptr<const Internal::TriangleMesh> mesh;
};

}  // namespace Engine
