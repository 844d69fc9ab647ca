/*
 * Keeps the enabled colliders in two trees of boxes, one for solids and one for triggers, and
 * answers overlap and ray queries from them. Add and Queue only put a collider on a list. Sync
 * empties that list through Place, which refreshes the collider's cached shape, pose and bounds,
 * tells the simulation and the reports of a change, and then inserts or updates its leaf. Queries
 * read what the last Sync left. Boxes in the tree are wider than the colliders in them, so a query
 * tests the leaf first and then the collider's own bounds.
 */
#include "engine/physics/internal/Space.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/Node.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/Reports.h"
#include "engine/physics/internal/Simulation.h"

namespace Engine::Internal {
namespace {

// A collider can move this far before its place in the tree changes.
constexpr float LeafSlack = 0.1f;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

struct Stretch {
  Quat rotation;
  Vec3 scale;
};

// The rotation and signed scale nearest to a node's matrix. The node's own rotation will not do under a mirrored
// parent.
Stretch StretchOf(const Node& node) {
  const glm::mat3 matrix(node.WorldMatrix());
  // Projects each column of the matrix on the matching axis. A column that points against its axis
  // gives a negative scale.
  const auto scaleAlong = [&](const glm::mat3& axes) {
    return Vec3{Dot(matrix[0], axes[0]), Dot(matrix[1], axes[1]), Dot(matrix[2], axes[2])};
  };
  const Vec3 scale = scaleAlong(glm::mat3_cast(node.Rotation()));
  const float whole = SqrMagnitude(matrix[0]) + SqrMagnitude(matrix[1]) + SqrMagnitude(matrix[2]);
  // Projection loses length when the axes do not fit. A column of length 2 that stands 60 degrees
  // off its axis projects to 1, so 1 of its squared 4 is left, and the node's own rotation is
  // given up.
  if (SqrMagnitude(scale) >= whole * 0.9999f) return {node.Rotation(), scale};
  // A rotation cannot mirror, so any mirroring is left to the signs of the scale measured along
  // the new axes.
  const Quat rotation = LookRotation(matrix[2], matrix[1]);
  return {rotation, scaleAlong(glm::mat3_cast(rotation))};
}

template <class Accepts>
void Collect(const btDbvtNode* node, const Accepts& accepts, Colliders& found) {
  if (!node || !accepts(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) return;
  if (node->isinternal()) {
    for (const btDbvtNode* child : node->childs) Collect(child, accepts, found);
  } else if (auto* state = static_cast<ColliderState*>(node->data); accepts(state->bounds)) {
    found.push_back(state);
  }
}

// The order found in a tree hangs on how it was built and rebalanced; serials give the same order
// whatever its form.
void SortByAge(Colliders& colliders) { std::ranges::sort(colliders, {}, &ColliderState::Serial); }

}  // namespace

ColliderState::ColliderState(Collider& collider) : collider(collider) {}
ColliderState::~ColliderState() = default;

void ColliderState::Refresh() {
  const Node& node = *collider.GetNode();
  const Stretch stretch = StretchOf(node);
  const bool rescaled = Distance(stretch.scale, scale) > Magnitude(scale) * 1e-5f;
  // The exchange stands first so that the flag is cleared even when the scale has changed too. The
  // shape is described anew only here, since a plain move keeps it.
  if (std::exchange(shapeStale, false) || rescaled) {
    scale = stretch.scale;
    spec = collider.Describe(scale);
  }
  pose = {node.TransformPoint(spec.center), stretch.rotation * spec.turn};
  // Leaves the node's scale out, since the shape already has it built in.
  onNode = Unapply({node.Position(), node.Rotation()}, pose);
  bounds = spec.shape ? spec.shape->BoundsAt(pose) : Bounds{pose.position, pose.position};
}

std::optional<RayHit> ColliderState::Raycast(const Ray& ray, float maxDistance) const {
  if (!spec.shape || ray.direction == Zero) return {};
  // The pose turns and shifts but does not scale, so a distance along the local ray is also the
  // distance along the world ray.
  const Ray local(Unapply(pose, ray.origin), Inverse(pose.rotation) * ray.direction);
  const auto hit = spec.shape->Raycast(local, maxDistance);
  if (!hit) return {};
  return RayHit{&collider, collider.GetNode(), ray.GetPoint(hit->distance), pose.rotation * hit->normal, hit->distance};
}

Vec3 ColliderState::ClosestPoint(Vec3 point) const {
  if (!spec.shape) return pose.position;
  const Vec3 local = Unapply(pose, point), closest = spec.shape->ClosestPoint(local);
  // A point the shape gives back unchanged is returned as it came, without the rounding of the way
  // there and back.
  return closest == local ? point : Apply(pose, closest);
}

int ColliderState::Layer() const { return collider.GetNode()->Layer(); }

bool ColliderState::Falls() const { return body && !body->kinematic && !trigger; }

Space& Space::Get() {
  static auto* space = new Space;  // outlives every scene
  return *space;
}

void Space::Add(ColliderState& state) {
  Simulation::Get();  // joins the step
  // All stale, so that the first Place describes the shape and settles the body even if nothing
  // has moved.
  state.enabled = state.shapeStale = state.bodyStale = true;
  Queue(state);
}

void Space::Remove(ColliderState& state) {
  // Taken off the queue first, or the next Sync would place a collider that is gone. Once enabled
  // is false, Queue ignores it as well.
  if (std::exchange(state.queued, false)) std::erase(queue, &state);
  state.enabled = false;
  Simulation::Get().Release(state);
  Unplace(state);
  Reports::Get().NoteDisabled(state);
}

void Space::Queue(ColliderState& state) {
  if (state.enabled && !std::exchange(state.queued, true)) queue.push_back(&state);
}

void Space::Sync() {
  for (ColliderState* state : queue) {
    state->queued = false;
    Place(*state);
  }
  queue.clear();
}

void Space::Place(ColliderState& state) {
  Simulation& simulation = Simulation::Get();
  const auto oldShape = state.spec.shape;  // Bullet may still point to it
  // Refresh overwrites pose and bounds, so the old ones are copied for NoteChanged.
  const Pose oldPose = state.pose;
  const Bounds oldBounds = state.bounds;
  state.Refresh();

  const bool converted = state.trigger != state.collider.isTrigger;
  // TreeOf chooses by the trigger flag, so the leaf has to leave its tree before the flag changes.
  // The other way round, it would be removed from a tree that does not hold it.
  if (converted || !state.spec.shape) {
    simulation.Release(state);
    Unplace(state);
    state.trigger = state.collider.isTrigger;
  }
  if (!state.spec.shape || state.collider.isGauge) return;

  const bool changed = !state.leaf || state.spec.shape != oldShape || state.pose.position != oldPose.position ||
                       state.pose.rotation != oldPose.rotation;
  // A statement of its own, so that a stale body is regrouped whether or not the collider has
  // moved.
  const bool regrouped = std::exchange(state.bodyStale, false) && simulation.Regroup(state);
  if (!changed && !regrouped) return;
  // Without a leaf this is a first placing: there is no old shape to report, and the present place
  // stands in for the old one.
  if (state.leaf) {
    simulation.NoteChanged(state, oldShape, oldPose, oldBounds);
  } else {
    simulation.NoteChanged(state, nullptr, state.pose, state.bounds);
  }
  Reports::Get().NoteChanged(state);

  btDbvtVolume volume = VolumeOf(state.bounds.Padded(LeafSlack));
  if (!state.leaf) {
    state.leaf = TreeOf(state).insert(volume, &state);
  } else if (!state.leaf->volume.Contain(VolumeOf(state.bounds))) {
    TreeOf(state).update(state.leaf, volume);
  }
  // Scenes add their colliders row by row, which would make a list of the tree.
  TreeOf(state).optimizeIncremental(1);
}

void Space::Unplace(ColliderState& state) {
  if (state.leaf) TreeOf(state).remove(std::exchange(state.leaf, nullptr));
}

Colliders Space::Within(const Bounds& bounds, Kinds kinds, Order order) const {
  const auto overlaps = [padded = bounds.Padded(TouchTolerance)](const Bounds& box) { return padded.Intersects(box); };
  Colliders found;
  if (kinds != Kinds::Triggers) Collect(solids.m_root, overlaps, found);
  if (kinds != Kinds::Solids) Collect(triggers.m_root, overlaps, found);
  if (order == Order::Creation) SortByAge(found);
  return found;
}

Colliders Space::Along(const Ray& ray, float maxDistance) const {
  const auto crossed = [&](const Bounds& box) {
    const auto distance = box.Padded(TouchTolerance).Raycast(ray);
    return distance && *distance <= maxDistance;
  };
  Colliders found;
  for (const btDbvt* tree : {&solids, &triggers}) Collect(tree->m_root, crossed, found);
  SortByAge(found);
  return found;
}

std::optional<RayHit> Space::FirstAlong(const Ray& ray, float maxDistance, LayerMask mask) const {
  std::optional<RayHit> first;
  std::uint32_t firstSerial = 0;
  // Shrinks to the nearest hit so far and carries over from the solids to the triggers, so later
  // boxes are dropped sooner.
  float reach = maxDistance;
  const auto entry = [&](const btDbvtVolume& volume) {
    const auto distance =
        Bounds{FromBullet(volume.Mins()), FromBullet(volume.Maxs())}.Padded(TouchTolerance).Raycast(ray);
    return distance && *distance <= reach ? distance : std::nullopt;
  };
  const auto visit = [&](const auto& self, const btDbvtNode* node) -> void {
    if (!node->isinternal()) {
      const auto* state = static_cast<const ColliderState*>(node->data);
      const auto distance = state->bounds.Padded(TouchTolerance).Raycast(ray);
      if (!distance || *distance > reach || !Layers::Contains(mask, state->Layer())) return;
      const auto hit = state->Raycast(ray, maxDistance);
      if (!hit || hit->distance > reach) return;
      // Boxes and hits exactly at reach are let through for the sake of this tie. After a hit at 5
      // by serial 9, one at 5 by serial 4 replaces it, while serial 12 would not.
      if (first && hit->distance == first->distance && state->Serial() > firstSerial) return;
      first = hit;
      firstSerial = state->Serial();
      reach = hit->distance;
      return;
    }
    std::array<std::pair<float, const btDbvtNode*>, 2> children;
    int count = 0;
    for (const btDbvtNode* child : node->childs) {
      if (const auto distance = child ? entry(child->volume) : std::nullopt) children.at(count++) = {*distance, child};
    }
    if (count == 2 && children[1].first < children[0].first) std::swap(children[0], children[1]);
    for (int i = 0; i < count; ++i) {
      // Asked again because the first child may have shortened reach: with children at 2 and 6, a
      // hit at 4 in the first spares the second.
      if (children.at(i).first <= reach) self(self, children.at(i).second);
    }
  };
  for (const btDbvt* tree : {&solids, &triggers}) {
    if (tree->m_root && entry(tree->m_root->volume)) visit(visit, tree->m_root);
  }
  return first;
}

bool Space::MayMeet(const ColliderState& a, const ColliderState& b) const {
  if (a.collider.GetNode() == b.collider.GetNode() || (a.body && a.body == b.body)) return false;
  // Only the layer mask of a is read. IgnoreLayers writes both masks, so the layer test comes out
  // the same either way round.
  return !a.ignored.contains(b.Serial()) && !Layers::Contains(ignoredLayers.at(a.Layer()), b.Layer());
}

void Space::IgnoreLayers(int a, int b, bool ignore) {
  for (const auto& [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
    LayerMask& mask = ignoredLayers.at(own);
    mask = ignore ? mask | Layers::Bit(other) : mask & ~Layers::Bit(other);
  }
}

}  // namespace Engine::Internal
