#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <set>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/physics/internal/Shape.h"

class btCollisionObject;

namespace Engine::Internal {

struct BodyState;

// The components that hear of a collider's contacts: those on its node and on its body's node. Looked up again only
// when a component has been added somewhere or the collider has joined another body.
struct Listeners {
  std::vector<Ref<ICollisionListener>> collisions;
  std::vector<Ref<ITriggerListener>> triggers;
  std::uint64_t componentsAdded = 0;
  const BodyState* body = nullptr;
  bool found = false;
};

// What is known of a collider as of its last Refresh.
struct ColliderState {
  explicit ColliderState(Collider& collider);
  ~ColliderState();

  void Refresh();
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;
  Vec3 ClosestPoint(Vec3 point) const;
  std::uint32_t Serial() const { return collider.Id().serial; }
  int Layer() const;
  // A solid part of a body that is simulated.
  bool Falls() const;

  Collider& collider;
  ShapeSpec spec;  // its shape is null for an empty mesh
  Vec3 scale;
  Pose onNode;  // the shape's place, at world size
  Pose pose;
  Bounds bounds;
  bool enabled = false, trigger = false;
  bool shapeStale = true, bodyStale = true;
  bool queued = false;  // for the next Space::Sync
  bool awaitsTriggerTest = false;

  btDbvtNode* leaf = nullptr;
  BodyState* body = nullptr;
  std::unique_ptr<btCollisionObject> fixture;  // while the simulation has it as something fixed
  std::uint64_t movedInStep = 0;               // by a script, while it does not fall
  // Where a collider that does not fall stood when the bodies touching it last had to take note of it.
  std::shared_ptr<Shape> settledShape;
  Pose settledPose;
  Bounds settledBounds;
  std::set<std::uint32_t> ignored;  // serials
  mutable Listeners listeners;
};

using Colliders = std::vector<ColliderState*>;

// Where the enabled colliders are. Moves only queue a collider; whoever needs the truth calls Sync.
class Space {
 public:
  enum class Kinds { Solids, Triggers, All };

  static Space& Get();

  void Add(ColliderState& state);
  void Remove(ColliderState& state);
  void Queue(ColliderState& state);
  void Sync();

  // Any will do for a caller whose outcome does not hang on the order, such as one that only wakes what it finds.
  enum class Order { Creation, Any };

  // By bounds alone, as of the last Sync.
  Colliders Within(const Bounds& bounds, Kinds kinds, Order order = Order::Creation) const;
  Colliders Along(const Ray& ray, float maxDistance) const;
  // The nearest hit by a collider's own shape among those on the mask's layers, the older of two as near: what the
  // first of every hit along the ray would be, but the tree is searched near boxes first, and no box beyond a hit is
  // opened.
  std::optional<RayHit> FirstAlong(const Ray& ray, float maxDistance, LayerMask mask) const;

  bool MayMeet(const ColliderState& a, const ColliderState& b) const;
  void IgnoreLayers(int a, int b, bool ignore);

 private:
  btDbvt& TreeOf(const ColliderState& state) { return state.trigger ? triggers : solids; }
  void Place(ColliderState& state);
  void Unplace(ColliderState& state);

  btDbvt solids, triggers;
  Colliders queue;
  std::array<LayerMask, Layers::Count> ignoredLayers{};
};

}  // namespace Engine::Internal
