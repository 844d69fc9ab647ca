#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// A place that a PouringProp may pour onto.
class PouringTarget : public Component {
 public:
  bool IsAvailable() const { return isAvailable; }
  void SetAvailable(bool value) { isAvailable = value; }

 private:
  bool isAvailable = true;
};

// Tells when a jet of water hits the collider on its node.
class PouringTargetCollision : public Component {
 public:
  // With this component's own node, not the water's origin.
  Event<Ref<Node>> onHandleHitByWater;

  virtual void HandleHitByWater(Ref<Node> /*waterOrigin*/) { onHandleHitByWater.Invoke(GetNode()); }
};

}  // namespace KanvoVesko::Effects
