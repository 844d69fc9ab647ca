#pragma once

#include <optional>

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"
#include "foundation/collections/NonAllocCollection.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
struct RayHit;
}  // namespace Engine

namespace KanvoVesko::Effects {

// A jet of water: the LineRenderer beside it runs through a chain of droplets that leave a nozzle, fall, and are cut
// off where they hit something. It does not run by itself: its owner calls UpdateStream once a step.
class WaterStream : public Component {
 public:
  enum class WaterState { Idle, Active, Stopping };

  float flowSpeed = 2;  // also how fast the texture scrolls
  float flowSpeedMultiplier = 3;
  float gravity = 9.81f;
  float maxLifeTime = 0.75f;
  float splashParticleEmission = 10;  // a second, but at least one a step
  Ref<Node> startPosition;            // the nozzle, which sprays along its forward axis
  LayerMask waterCollisionLayer = 0;
  std::vector<Ref<ParticleSystem>> hitParticleSystems;  // moved to the hit, facing out of the surface

  // In every step in which the jet is cut, with the node of the first collider in its way.
  Event<Ref<Node>> onStreamHit;

  WaterState State() const { return state; }
  bool IsActive() const { return state == WaterState::Active; }
  // Switched off, the water already in the air flies on.
  virtual void SetActive(bool value) { state = value ? WaterState::Active : WaterState::Stopping; }
  void StopImmediately();
  virtual void SetStartPosition(Ref<Node> newPosition) { startPosition = newPosition; }
  void SetFlowSpeedMultiplier(float value) { flowSpeedMultiplier = value; }

  void UpdateStream();

 protected:
  void OnCreate() override;

 private:
  struct WaterProjectile {
    Vec3 position, velocity;
    float aliveTime = 0;
  };

  static constexpr int MaxProjectiles = 64;
  static constexpr float minProjectileGap = 0.4f;

  void Launch();
  void MoveProjectiles();
  std::optional<RayHit> CutAtFirstHit();
  void ScrollTexture();
  void SplashAt(const RayHit& hit);
  void Drain();

  Ref<LineRenderer> waterRenderer;
  MaterialPtr waterMaterial;
  float waterOffset = 0;
  NonAllocCollection<WaterProjectile> projectiles{MaxProjectiles};  // newest first
  WaterState state = WaterState::Idle;
};

}  // namespace KanvoVesko::Effects
