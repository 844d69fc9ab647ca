/*
 * Answers spatial questions about colliders and sets which of them ignore each other. Queries
 * bring the space up to date first, so they see what was moved or resized since the last step. The
 * ray and overlap lists take rough candidates from the space, then apply the layer mask and an
 * exact test. The penetration queries instead measure two named colliders, at poses that the
 * caller may choose freely.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Node.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/Simulation.h"

namespace Engine::Physics {

using namespace Internal;

namespace {

const Space& SyncedSpace() {
  Space& space = Space::Get();
  space.Sync();
  return space;
}

template <class Test>
std::vector<Ref<Collider>> Overlapping(const Bounds& bounds, LayerMask mask, Test test) {
  std::vector<Ref<Collider>> found;
  for (const ColliderState* state : SyncedSpace().Within(bounds, Space::Kinds::All)) {
    // The mask goes first, as it spares the exact test for colliders on other layers.
    if (Layers::Contains(mask, state->Layer()) && test(*state)) found.push_back(&state->collider);
  }
  return found;
}

// Null for a collider that overlaps nothing.
const ColliderState* Placed(Ref<Collider> collider) {
  if (!collider) return nullptr;
  const ColliderState& state = collider->State();
  // Synced before `enabled` and the shape are read, since a queued change may still alter the
  // shape.
  if (state.queued) Space::Get().Sync();
  return state.enabled && state.spec.shape ? &state : nullptr;
}

std::optional<Overlap> PenetrationAt(const ColliderState& a, const Pose& poseOfA, const ColliderState& b,
                                     const Pose& poseOfB, const Bounds& boundsOfB) {
  // Comparing bounds is cheap and spares most distant pairs the exact intersection. Callers must
  // have made sure that both shapes exist, as Placed does.
  if (!a.spec.shape->BoundsAt(poseOfA).Intersects(boundsOfB)) return {};
  const auto overlap = Intersect(*a.spec.shape, poseOfA, *b.spec.shape, poseOfB);
  // Shapes that merely touch, no deeper than the tolerance, do not count as penetrating.
  return overlap && overlap->depth > TouchTolerance ? overlap : std::nullopt;
}

}  // namespace

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  std::vector<RayHit> hits;
  for (const ColliderState* state : SyncedSpace().Along(ray, maxDistance)) {
    if (!Layers::Contains(mask, state->Layer())) continue;
    // Gives at most one hit for each collider.
    if (const auto hit = state->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  // Stable, so hits at equal distance keep the order in which the space listed them.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  return SyncedSpace().FirstAlong(ray, maxDistance, mask);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask) {
  return Raycast({from, to - from}, Distance(from, to), mask);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  return Overlapping(Bounds{center, center}.Padded(radius), mask, [&](const ColliderState& state) {
    // The bounds are a cube about the sphere, so its corners let in too much: with radius 1, a
    // closest point at (0.9, 0.9, 0.9) from the center is about 1.56 away and is rejected. A
    // center inside a solid collider is its own closest point, at distance 0, and so counts.
    return Distance(state.ClosestPoint(center), center) <= radius;
  });
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask) {
  const auto box = Shape::Box(halfSize);
  const Pose pose{center, rotation};
  return Overlapping(box->BoundsAt(pose), mask, [&](const ColliderState& state) {
    // Unlike Penetration, this applies no touch tolerance of its own to the result.
    return Intersect(*box, pose, *state.spec.shape, state.pose).has_value();
  });
}

std::optional<Overlap> Penetration(Ref<Collider> a, const Pose& poseOfA, Ref<Collider> b, const Pose& poseOfB) {
  const ColliderState *first = Placed(a), *second = Placed(b);
  if (!first || !second) return {};
  // Callers give the pose of the node; `onNode` adds where the shape sits on it.
  const Pose placed = Apply(poseOfB, second->onNode);
  return PenetrationAt(*first, Apply(poseOfA, first->onNode), *second, placed, second->spec.shape->BoundsAt(placed));
}

std::optional<Overlap> Penetration(Ref<Collider> a, const Pose& poseOfA, Ref<Collider> b) {
  const ColliderState *first = Placed(a), *second = Placed(b);
  if (!first || !second) return {};
  // Here `b` stays where it is, so its stored pose and bounds serve as they are.
  return PenetrationAt(*first, Apply(poseOfA, first->onNode), *second, second->pose, second->bounds);
}

void IgnorePair(Ref<Collider> a, Ref<Collider> b, bool ignore) {
  // Noted on both sides, so that either collider's state alone can tell. Both must be non-null.
  for (const auto& [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
    ColliderState& state = own->State();
    if (ignore) {
      // Kept by serial number, so the entry holds no reference to the other collider.
      state.ignored.insert(other.Id().serial);
    } else {
      state.ignored.erase(other.Id().serial);
    }
    Simulation::Get().Reconsider(state);
    Reports::Get().NoteChanged(state);
  }
}

void IgnoreLayers(int a, int b, bool ignore) { Space::Get().IgnoreLayers(a, b, ignore); }

Vec3 Gravity() { return Simulation::Get().Gravity(); }
void SetGravity(Vec3 gravity) { Simulation::Get().SetGravity(gravity); }

}  // namespace Engine::Physics
