/*
 * Simulates a jet as a chain of droplets and redraws it as one line in each UpdateStream. A step
 * launches, moves and cuts the chain before it writes the points, so the line shows where the
 * water is now. After switching off, the remaining droplets fly on until the chain has run out,
 * and only then does the state become Idle.
 */
#include "activity/water/WaterStream.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

namespace KanvoVesko::Effects {

void WaterStream::OnCreate() {
  waterRenderer = Get<LineRenderer>();
  if (!waterRenderer) return;
  waterMaterial = waterRenderer->OwnMaterial();
  // Room for the nozzle and the hit point besides the droplets.
  waterRenderer->points.reserve(MaxProjectiles + 2);
}

void WaterStream::StopImmediately() {
  // The next UpdateStream finds the chain empty and moves on to Idle.
  state = WaterState::Stopping;
  projectiles.Clear();
}

void WaterStream::UpdateStream() {
  if (!waterRenderer) return;
  if (IsActive()) Launch();
  if (state == WaterState::Stopping && projectiles.Count() == 0) {
    Drain();
    state = WaterState::Idle;
  }
  MoveProjectiles();
  // A single droplet makes no line. A jet that is still active keeps it, because it has only just
  // begun.
  if (projectiles.Count() == 1 && !IsActive()) Drain();
  const std::optional<RayHit> hit = CutAtFirstHit();

  std::vector<Vec3>& line = waterRenderer->points;
  line.clear();
  if (IsActive()) {
    ScrollTexture();
    line.push_back(startPosition->Position());
  }
  // Newest first, so the line runs outwards from the nozzle and the hit point can close it.
  for (int i = 0; i < projectiles.Count(); ++i) line.push_back(projectiles[i].position);
  if (hit) {
    line.push_back(hit->point);
    SplashAt(*hit);
  }
}

// The gap is measured to the oldest droplet, so a jet that is under way gains one in every step.
void WaterStream::Launch() {
  const Vec3 nozzle = startPosition->Position();
  if (projectiles.Count() == MaxProjectiles) return;
  // At the default 2 * 3 = 6 units a second, the second droplet follows after about 0.07 s.
  if (projectiles.Count() > 0 && Distance(projectiles.Last().position, nozzle) <= minProjectileGap) return;
  projectiles.Unshift({nozzle, startPosition->Forward() * flowSpeed * flowSpeedMultiplier});
}

void WaterStream::MoveProjectiles() {
  const float dt = Time::Delta();
  for (int i = 0; i < projectiles.Count(); ++i) {
    WaterProjectile& droplet = projectiles[i];
    droplet.aliveTime += dt;
    droplet.position += droplet.velocity * dt;
    droplet.velocity.y -= gravity * dt;
  }
}

// The first droplet that has expired stays, as the tail.
std::optional<RayHit> WaterStream::CutAtFirstHit() {
  for (int i = 0; i < projectiles.Count(); ++i) {
    // Ages rise along the chain, so everything behind the first expired droplet is older still.
    if (projectiles[i].aliveTime > maxLifeTime) projectiles.PopFrom(i);
    if (i == 0) continue;
    if (const auto hit = Physics::Linecast(projectiles[i - 1].position, projectiles[i].position, waterCollisionLayer)) {
      projectiles.PopFrom(i - 1);
      onStreamHit.Invoke(hit->node);
      return hit;
    }
  }
  return std::nullopt;
}

void WaterStream::ScrollTexture() {
  static const PropertyId TextureOffset = "_TextureOffset";
  constexpr float ScrollFactor = 1.1f;
  waterOffset -= flowSpeed * Time::Delta();
  waterMaterial->SetVector(TextureOffset, {waterOffset * ScrollFactor, 0, 0, 0});
}

void WaterStream::SplashAt(const RayHit& hit) {
  for (Ref<ParticleSystem> splash : hitParticleSystems) {
    splash->GetNode()->SetPositionAndRotation(hit.point, LookRotation(hit.normal));
    // At 60 steps a second, 10 / 60 truncates to 0 and is raised to 1.
    splash->Emit(std::max(1, TruncateToInt(splashParticleEmission * Time::Delta())));
  }
}

void WaterStream::Drain() {
  projectiles.Clear();
  waterOffset = 0;
}

}  // namespace KanvoVesko::Effects
