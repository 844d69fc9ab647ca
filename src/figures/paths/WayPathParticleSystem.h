#pragma once

#include "engine/particles/ParticleSystem.h"
#include "figures/paths/WayPath.h"

namespace KanvoVesko::Paths {

// Sends the particles of the emitter on its node along the path on its node, each once over its life. It emits and
// moves them itself; the emitter only draws.
class WayPathParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  float emissionRate = 25;  // a second, and at most one a step
  bool shouldOrbitPath = true;
  float pathWidth = 0;

  bool IsPlaying() const { return isPlaying; }
  void Play();
  void Stop(StopBehavior behavior);

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  struct WayPathParticle {
    void Spawn(ParticleSystem& emitter);
    void SetNew() { *this = {}; }
    bool IsAlive() const { return Particle.remaining > 0; }

    ParticleSystem::Particle Particle;
    float Distance = 0;  // as a share of the path's width
    float Rotation = 0;  // degrees about the path
    bool hasSpawned = false;
  };

  void Prewarm();
  void Place(WayPathParticle& slot) const;

  Ref<WayPath> path;
  Ref<ParticleSystem> partSystem;
  std::vector<WayPathParticle> wayPathParticles;
  float emission = 0;  // seconds until the next particle
  bool isPlaying = false;
};

}  // namespace KanvoVesko::Paths
