#pragma once

#include "engine/physics/Collider.h"

// Reports come at the end of a physics step, in the colliders' creation order. Each side's go to the components on its
// collider's node and on its body's node, enabled or not. A pair that parts because one side was switched off or
// destroyed reports no exit (but see Collider::exitsOnDeactivation).
namespace Engine {

struct Collision {
  Ref<Collider> own;
  Ref<Collider> other;
  Vec3 point;
  Vec3 normal;            // away from the other
  Vec3 relativeVelocity;  // of the other, before they met
};

// For components that hear of solid contacts, which take a body that is not kinematic on at least one side.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(const Collision&) {}
  // In each later step, unless both sides are at rest.
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
};

// For components that hear when a trigger and any other collider overlap. Both sides are told, whatever moved them
// there: no body is needed. Colliders of one node, or of one body, do not set each other off. A listener added later
// hears of an overlap once either side has moved.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  // In each later step.
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
};

}  // namespace Engine
