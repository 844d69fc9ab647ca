/*
 * Turns changes to colliders into work for the physics space. Setters and callbacks mark what is
 * stale and queue the state, so several changes in a row can share one sync. Questions about shape
 * or place go through UpToDate, which settles outstanding changes first. The concrete colliders
 * only store dimensions and describe their shape for a given scale.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/Reports.h"
#include "engine/physics/internal/Space.h"

namespace Engine {

using Internal::Shape;
using Internal::ShapeSpec;
using Internal::Space;

namespace {

// The space keeps only enabled colliders current. A disabled one is rebuilt on each call, which
// picks up whatever changed meanwhile but costs more.
const Internal::ColliderState& UpToDate(Internal::ColliderState& state) {
  if (state.enabled) {
    if (state.queued) Space::Get().Sync();
  } else {
    state.shapeStale = true;
    state.Refresh();
  }
  return state;
}

}  // namespace

Collider::Collider() : state(std::make_unique<Internal::ColliderState>(*this)) {}
// Defined here because the unique_ptr needs the complete ColliderState to delete it, and the
// header only declares that type.
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
  isTrigger = value;
  Space::Get().Queue(*state);
}

Bounds Collider::WorldBounds() const { return UpToDate(*state).bounds; }

Vec3 Collider::ClosestPoint(Vec3 point) const { return UpToDate(*state).ClosestPoint(point); }

std::vector<Triangle> Collider::Triangles() const {
  if (!UpToDate(*state).spec.shape) return {};
  std::vector<Triangle> triangles = state->spec.shape->Triangles();
  for (Triangle& triangle : triangles) {
    // The shape's corners are relative to its own pose; this puts them in the world.
    for (Vec3& corner : triangle) corner = Internal::Apply(state->pose, corner);
  }
  return triangles;
}

Ref<RigidBody> Collider::Body() const {
  // Starts at the collider's own node, so a body there wins over one further up.
  for (Ref<Node> above = GetNode(); above; above = above->Parent()) {
    if (const Ref<RigidBody> body = RigidBody::On(above)) return body;
  }
  return nullptr;
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
  // Tested first, so a disabled collider misses without being rebuilt.
  return state->enabled ? UpToDate(*state).Raycast(ray, maxDistance) : std::nullopt;
}

void Collider::ShapeChanged() {
  state->shapeStale = true;
  Space::Get().Queue(*state);
}

void Collider::OnEnable() { Space::Get().Add(*state); }
void Collider::OnDisable() { Space::Get().Remove(*state); }
void Collider::OnDestroy() { Internal::Reports::Get().NoteDestroyed(*state); }
void Collider::OnMoved() { Space::Get().Queue(*state); }

void Collider::OnParentChanged() {
  // A new parent can mean a different nearest body.
  state->bodyStale = true;
  Space::Get().Queue(*state);
}

void BoxCollider::SetCenter(Vec3 value) {
  center = value;
  ShapeChanged();
}

void BoxCollider::SetSize(Vec3 value) {
  size = value;
  ShapeChanged();
}

// The shape takes half extents: size 2 at scale 3 gives 3.
ShapeSpec BoxCollider::Describe(Vec3 scale) const { return {Shape::Box(size * scale / 2), center}; }

void SphereCollider::SetCenter(Vec3 value) {
  center = value;
  ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

ShapeSpec SphereCollider::Describe(Vec3 scale) const {
  const Vec3 stretch = glm::abs(scale);
  // A sphere is a capsule with no straight part. Radius 0.5 under a scale of (1, -3, 2) becomes
  // 1.5.
  return {Shape::Capsule(radius * std::max({stretch.x, stretch.y, stretch.z}), 0), center};
}

void CapsuleCollider::SetCenter(Vec3 value) {
  center = value;
  ShapeChanged();
}

void CapsuleCollider::SetDimensions(float newRadius, float newHeight) {
  radius = newRadius;
  height = newHeight;
  ShapeChanged();
}

ShapeSpec CapsuleCollider::Describe(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  const Vec3 stretch = glm::abs(scale);
  // The two axes across the capsule; for Y, index 1, they are 2 and 0.
  const float worldRadius = radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
  Vec3 direction;
  direction[along] = 1;
  // The second argument is half the straight part, without the caps: radius 0.5 and height 2 at
  // scale 1 give 1 - 0.5 = 0.5. The shape stands along Up and is then turned onto its axis.
  return {Shape::Capsule(worldRadius, height * stretch[along] / 2 - worldRadius), center,
          FromToRotation(Up, direction)};
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
  // Checked before anything is moved, so a throw leaves the old mesh in place.
  if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
    throw Error("A mesh collider's index names no vertex");
  }
  mesh = std::make_shared<Internal::TriangleMesh>(std::move(vertices), std::move(indices));
  ShapeChanged();
}

// Until SetMesh is called the shape is null, which users of the spec have to test for, as
// Triangles does.
ShapeSpec MeshCollider::Describe(Vec3 scale) const { return {mesh ? Shape::Mesh(*mesh, scale, convex) : nullptr}; }

}  // namespace Engine
