/*
 * Carries particles along a path in a set of slots, one for each particle the system may hold. The
 * system's own emission is off: OnLateTick starts particles by a countdown, ages and places the
 * live ones, and hands the system the whole list anew.
 */
#include "figures/paths/WayPathParticleSystem.h"

namespace KanvoVesko::Paths {

void WayPathParticleSystem::WayPathParticle::Spawn(ParticleSystem& emitter) {
  if (hasSpawned && !emitter.loop) return;
  hasSpawned = true;
  Distance = Random::Value();
  Rotation = Random::Value() * 360;
  Particle = emitter.NewParticle();
}

void WayPathParticleSystem::OnEnable() {
  path = Get<WayPath>();
  partSystem = Get<ParticleSystem>();
  partSystem->emissionEnabled = false;
  partSystem->worldSpace = true;
  wayPathParticles.assign(partSystem->maxParticles, {});
  if (partSystem->prewarm) Prewarm();
  emission = 1 / emissionRate;
  isPlaying = partSystem->playOnEnable;
}

void WayPathParticleSystem::Prewarm() {
  const int count = std::min(FloorToInt(emissionRate * partSystem->lifetime.max), CountOf(wayPathParticles));
  for (int i = 0; i < count; ++i) {
    wayPathParticles[i].Spawn(*partSystem);
    // Spreads the ages, as if they had been emitted in turn: of 4 particles, the first has no time
    // left and the last has 3/4.
    wayPathParticles[i].Particle.remaining *= static_cast<float>(i) / count;
  }
}

void WayPathParticleSystem::Play() {
  for (WayPathParticle& slot : wayPathParticles) slot.SetNew();
  isPlaying = true;
  emission = 1 / emissionRate;
}

void WayPathParticleSystem::Stop(StopBehavior behavior) {
  isPlaying = false;
  partSystem->Stop();
  if (behavior == StopBehavior::StopEmittingAndClear) partSystem->Clear();
}

void WayPathParticleSystem::OnLateTick() {
  if (!isPlaying) return;
  if (emission <= 0) {
    // Adding carries the overshoot into the next wait: at a rate of 10, a countdown of -0.02
    // becomes 0.08. One tick starts at most one particle.
    emission += 1 / emissionRate;
    const auto free = std::ranges::find(wayPathParticles, false, &WayPathParticle::IsAlive);
    if (free != wayPathParticles.end()) free->Spawn(*partSystem);
  }
  emission -= Time::Delta();

  std::vector<ParticleSystem::Particle> particles;
  particles.reserve(wayPathParticles.size());
  for (WayPathParticle& slot : wayPathParticles) {
    slot.Particle.remaining = std::max(slot.Particle.remaining - Time::Delta(), 0.f);
    if (!slot.IsAlive()) continue;
    Place(slot);
    particles.push_back(slot.Particle);
  }
  partSystem->SetParticles(std::move(particles));
}

void WayPathParticleSystem::Place(WayPathParticle& slot) const {
  // The share of its life that has passed is its place on the path: with 2 of 5 seconds left it is
  // at 0.6.
  const float along = 1 - slot.Particle.remaining / slot.Particle.lifetime;
  const Vec3 direction = path->GetDirection(along);
  const Vec3 side = Normalized(Vec3{direction.z, direction.y, -direction.x});
  const Vec3 offset = shouldOrbitPath ? AngleAxis(slot.Rotation, direction) * side : One;
  slot.Particle.position = path->GetPoint(along) + pathWidth * slot.Distance * offset;
  slot.Particle.velocity = direction;
}

}  // namespace KanvoVesko::Paths
