#pragma once

#include "engine/input/EventSystem.h"

namespace Engine {

// Lets fingers reach the colliders seen by the camera on this node, triggers included. The main camera needs one only
// to narrow the mask, or to be switched off.
class PhysicsRaycaster : public Component, public IRaycaster {
 public:
  static constexpr LayerMask DefaultMask = ~Layers::Bit(Layers::IgnoreRaycast);

  // Combined with the layers that the camera draws.
  LayerMask eventMask = DefaultMask;

  static std::optional<PointerHit> RaycastFrom(Ref<Camera> camera, Vec2 screenPosition, LayerMask mask = DefaultMask);
  static Rank RankOf(Ref<Camera> camera);

  Rank RaycastRank() const override;
  std::optional<PointerHit> Raycast(Vec2 screenPosition) override;

 protected:
  void OnEnable() override { EventSystem::AddRaycaster(this); }
  void OnDisable() override { EventSystem::RemoveRaycaster(this); }
};

}  // namespace Engine
