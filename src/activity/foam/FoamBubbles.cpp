/*
 * Places foam blobs on a surface and runs each through growing, breathing and shrinking. A point
 * is projected from the camera onto the surface, thinned out by distance and passed to the pool,
 * which takes the next blob in turn and spawns it. The blob's scaling routine calls the step that
 * follows it, and its hide event leads back to the pool so that the turn steps back.
 */
#include "activity/foam/FoamBubbles.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

constexpr float GrowSeconds = 0.3f, ShrinkSeconds = 0.5f;
constexpr float BreathDepth = 0.2f;
constexpr float TakenSpotRadius = 0.05f;
constexpr float ViewRange = 100;

float RandomBreathsPerSecond() { return Random::Range(0.05f, 0.2f); }
float RandomBreathsAtOnePace() { return Random::Range(1, 5); }

}  // namespace

void CustomSudsParticle::Spawn() {
  GetNode()->SetActive(true);
  lifetimeState = LifetimeState::Active;
  const float size = Random::Range(minMaxScale.x, minMaxScale.y);
  // A blob can be handed out while it still shrinks. Left running, that shrink would end in
  // ResetParticle and switch off the new blob.
  scaling.Stop();
  scaling = StartRoutine(
      ScaleTo(Zero, One * size, GrowSeconds, Easing::Back::Out, {this, &CustomSudsParticle::StartWobbling}));
  onSpawn.Invoke(this);
}

void CustomSudsParticle::Hide() {
  // This also ends the round trip through `onHide`: the pool answers the event by calling Hide
  // again, which stops here because the state has already changed.
  if (lifetimeState != LifetimeState::Active) return;
  lifetimeState = LifetimeState::Hiding;
  scaling.Stop();
  wobbling.Stop();
  scaling = StartRoutine(
      ScaleTo(group->LocalScale(), One, ShrinkSeconds, Easing::Back::In, {this, &CustomSudsParticle::ResetParticle}));
  onHide.Invoke(this);
}

Routine CustomSudsParticle::ScaleTo(Vec3 from, Vec3 to, float seconds, float (*ease)(float), Callback<> done) {
  // Back easing runs outside 0 to 1, and an unclamped blend lets the scale overshoot with it.
  const auto scale = [=, this](float t) { group->SetLocalScale(LerpUnclamped(from, to, ease(t))); };
  return Utils::DoActionForDuration(seconds, {this, scale}, done);
}

void CustomSudsParticle::StartWobbling() {
  wobbling.Stop();
  wobbling = StartRoutine(WobbleRoutine());
}

Routine CustomSudsParticle::WobbleRoutine() {
  // Read once growing is over, so that breathing swings around the blob's full size.
  const Vec3 baseScale = group->LocalScale();
  float speed = RandomBreathsPerSecond();
  float nextChange = RandomBreathsAtOnePace();
  // Breaths are summed up frame by frame, so a new speed changes the pace without a jump in scale.
  // A draw of 3 at 0.1 breaths per second keeps that pace for 30 seconds.
  for (float breaths = 0; IsActive(); breaths += Time::Delta() * speed) {
    if (breaths >= nextChange) {
      speed = RandomBreathsPerSecond();
      nextChange = breaths + RandomBreathsAtOnePace();
    }
    group->SetLocalScale(baseScale + One * Utils::Sin(breaths, 2, BreathDepth));
    co_await NextFrame();
  }
}

void CustomSudsParticle::ResetParticle() {
  lifetimeState = LifetimeState::Hidden;
  GetNode()->SetLocalPosition(Zero);
  GetNode()->SetLocalRotation(Identity);
  GetNode()->SetActive(false);
}

void CustomSudsParticleSpawner::OnCreate() {
  for (int i = 0; i < particleCount; ++i) {
    const auto particle = sudsParticleTemplate.Instantiate(Position(), GetNode()->Rotation(), GetNode());
    particle->onHide.Add(this, &CustomSudsParticleSpawner::RecycleParticle);
    particle->GetNode()->SetActive(false);
    particles.push_back(particle);
  }
}

void CustomSudsParticleSpawner::SpawnParticle(Vec3 position, Quat rotation) {
  if (particles.empty()) return;
  count = (count + 1) % CountOf(particles);
  const Ref<CustomSudsParticle> particle = particles.at(count);

  const auto isOnTheSpot = [&](const auto& other) { return Distance(other->Position(), position) < TakenSpotRadius; };
  // The turn has moved on by now. If the blob whose turn it is was in use, it starts to hide; a
  // hidden one is left alone.
  if (std::ranges::any_of(particles, isOnTheSpot)) return RecycleParticle(particle);

  particle->GetNode()->SetPositionAndRotation(position, rotation);
  particle->Spawn();
  onParticleSpawned.Invoke();
}

void CustomSudsParticleSpawner::RecycleParticle(Ref<CustomSudsParticle> particle) {
  // A hiding blob still counts as active, so from a count of 5 the first call goes to 4, Hide
  // raises `onHide`, and the nested call goes to 3.
  if (!particle->IsActive()) return;
  count = std::max(count - 1, 0);
  particle->Hide();
}

void SudsBubbleSpawner::OnCreate() { mainCam = Camera::Main(); }

void SudsBubbleSpawner::SpawnBubbleAt(Vec3 targetPosition) {
  const Ray ray(mainCam->Position(), targetPosition - mainCam->Position());
  const auto hit = Physics::Raycast(ray, ViewRange, layerMask);
  // The ray must meet this very node first, so anything else on the mask that stands in front
  // blocks the foam.
  if (!hit || hit->node != GetNode() || Distance(hit->point, lastParticlePosition) < minimumBubbleDistance) return;

  const Vec3 tilt{Random::Range(tiltRange.x, tiltRange.y), Random::Range(tiltRange.x, tiltRange.y), 0};
  // The point on the surface is kept, not the raised position, so spacing is measured between
  // hits. It is kept even if the pool then refuses the spot.
  lastParticlePosition = hit->point;
  SpawnBubbleParticle(hit->point - ray.direction * offset, LookRotation(-ray.direction) * Euler(tilt));
}

void SudsBubbleSpawner::SpawnBubbleParticle(Vec3 position, Quat rotation) {
  customSudsParticleSpawner->SpawnParticle(position, rotation);
}

}  // namespace KanvoVesko::Effects
