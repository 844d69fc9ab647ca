#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Engine {

namespace Internal {
struct BodyState;
}

// The world axes that a body may not move along or turn about.
struct AxisLocks {
  bool moveX = false, moveY = false, moveZ = false;
  bool turnX = false, turnY = false, turnZ = false;
};

// Makes its node fall and collide, with the shape of the solid colliders at and below it (down to the next body).
// Scripts may move or reparent the node at any time; the body carries on from there. It sleeps when it comes to rest.
//
// Get one with `node->GetOrAdd<RigidBody>()`, and take it away with DestroyNow if it may be wanted again in the same
// step. Should a node have several, the newest takes over.
class RigidBody : public Component {
 public:
  static constexpr int Order = EngineOrder - 1;
  RigidBody();
  ~RigidBody() override;

  // The one in charge of this very node, if any.
  static Ref<RigidBody> On(Ref<Node> node);

  // Read when the body is first used after being enabled.
  float mass = 1;
  float drag = 0;  // the share of its speed that it loses in a second
  float angularDrag = 0.3f;

  // A kinematic body goes only where scripts put it, and pushes others aside. Becoming one stops it.
  bool IsKinematic() const;
  void SetKinematic(bool value);
  bool UsesGravity() const;
  void SetUsesGravity(bool value);
  AxisLocks Locks() const;
  void SetLocks(AxisLocks locks);

  // Setting these wakes the body; a kinematic one ignores them.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  Vec3 AngularVelocity() const;  // radians a second
  void SetAngularVelocity(Vec3 value);
  void AddImpulse(Vec3 impulse);

  bool IsSleeping() const;
  void WakeUp();

  Internal::BodyState& State() const { return *state; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  std::unique_ptr<Internal::BodyState> state;
};

}  // namespace Engine
