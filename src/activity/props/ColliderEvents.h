/*
 * Passes each physics callback straight on to the event of the same kind, and keeps no state
 * between calls.
 */
#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// Lets components elsewhere hear the contacts of the collider on its node.
class ColliderEvents : public Component, public ICollisionListener, public ITriggerListener {
 public:
  Event<const Collision&> collisionEnterEvent, collisionStayEvent, collisionExitEvent;
  // With the other collider.
  Event<Ref<Collider>> triggerEnterEvent, triggerStayEvent, triggerExitEvent;

  // Listeners run inside the callback and get the collision by reference, so one that needs its
  // details later should copy them.
  void OnCollisionEnter(const Collision& collision) override { collisionEnterEvent.Invoke(collision); }
  void OnCollisionStay(const Collision& collision) override { collisionStayEvent.Invoke(collision); }
  void OnCollisionExit(const Collision& collision) override { collisionExitEvent.Invoke(collision); }
  // Trigger listeners get just the other collider, with no contact details.
  void OnTriggerEnter(Ref<Collider> other) override { triggerEnterEvent.Invoke(other); }
  void OnTriggerStay(Ref<Collider> other) override { triggerStayEvent.Invoke(other); }
  void OnTriggerExit(Ref<Collider> other) override { triggerExitEvent.Invoke(other); }
};

}  // namespace KanvoVesko::Effects
