/*
 * Keeps foam welling up from a group of emitters, each with its own ring of sprites. The heap
 * holds the speeds, smooths them every tick and passes them down; an emitter raises its sprites
 * and restarts the next one after enough rise. Init has to come before the start, since an emitter
 * without sprites only logs a warning.
 */
#include "activity/foam/Suds.h"

#include "engine/render/Renderer.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/DebugLines.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

constexpr float SidewaysDrift = 0.3f, ForwardDrift = 0.1f;
constexpr float SpacingJitter = 0.1f;
constexpr float BobStagger = 0.2f;  // seconds between neighbouring emitters

}  // namespace

void SudsEmitter::Init() {
  particles.clear();
  const std::vector<SpritePtr> looks = CoreExtensions::Shuffle(Snapshot(sudSprites));
  for (int i = 0; i < particlePoolSize; ++i) {
    const Ref<SpriteRenderer> rend = sudParticleTemplate.Instantiate(GetNode());
    // The shuffled looks are dealt out in turn, so 10 sprites with 3 looks use them 4, 3 and 3
    // times.
    if (!looks.empty()) rend->sprite = looks.at(i % looks.size());
    rend->SetEnabled(false);
    particles.push_back({rend, {Utils::SignedRandomValue() * SidewaysDrift, 1, ForwardDrift}});
  }
}

void SudsEmitter::StopEmitting(bool disposeSuds) {
  isEmitting = false;
  if (!disposeSuds) return;
  for (const SudParticle& particle : particles) Destroy(NodeOf(particle.rend));
  // The list must not keep renderers that were just destroyed, because OnTick would go on raising
  // them.
  particles.clear();
}

void SudsEmitter::OnTick() {
  if (!isEmitting || raiseSpeed <= 0) return;
  if (particles.empty()) return Log::Warning("No particles in SudsEmitter! Did you Init()?");

  for (SudParticle& particle : particles) Raise(particle);
  // The upward part of each raise vector is 1, so this sum is also the height gained. At speed 0.2
  // and spacing 0.1, a sprite starts about every half second.
  raiseSum += raiseSpeed * Time::Delta();
  if (raiseSum <= spacing) return;
  // Wrapping before use keeps the index valid even if Init has since made a smaller pool.
  pointer %= CountOf(particles);
  Restart(particles.at(pointer++));
  raiseSum = Utils::SignedRandomValue() * spacing * SpacingJitter;
}

void SudsEmitter::Raise(SudParticle& particle) const {
  if (!particle.rend->IsEnabled()) return;
  const Ref<Node> node = particle.rend->GetNode();
  node->SetLocalPosition(node->LocalPosition() + particle.raiseVector * raiseSpeed * Time::Delta());
  particle.age += Time::Delta();
  if (particle.age > lifeTime || node->LocalPosition().y > maxHeight) particle.rend->SetEnabled(false);
}

void SudsEmitter::Restart(SudParticle& particle) const {
  particle.rend->GetNode()->SetLocalPosition(Right * Utils::SignedRandomValue() * emissionBaseWidth / 2);
  particle.age = 0;
  particle.rend->SetEnabled(true);
}

void SudsEmitter::Bob(float delay) {
  bobbing.Stop();
  bobbing = StartRoutine(BobRoutine(delay));
}

Routine SudsEmitter::BobRoutine(float delay) {
  // The swings below start from height 0, so the node is first eased there from wherever it was,
  // to avoid a jump.
  co_await EaseHeight(GetNode()->LocalPosition().y, 0, delay);
  while (isEmitting) {
    // The speed is read once per swing, so a change shows from the next one: 0.5 gives two seconds
    // up and two down. Emission is checked only at the bottom, so a stopped emitter still finishes
    // its swing.
    const float seconds = bobSpeed > 0 ? 1 / bobSpeed : Infinity;
    co_await EaseHeight(0, bobHeight, seconds);
    co_await EaseHeight(bobHeight, 0, seconds);
  }
}

Routine SudsEmitter::EaseHeight(float from, float to, float seconds) {
  const auto move = [=, this](float t) {
    GetNode()->SetLocalPosition(WithY(GetNode()->LocalPosition(), Lerp(from, to, Easing::Quadratic::InOut(t))));
  };
  return Utils::DoActionForDuration(seconds, {this, move});
}

void SudsEmitter::DrawDebugLines() const {
  const Vec3 half = GetNode()->Right() * emissionBaseWidth / 2;
  DebugLines::Draw(Position() - half, Position() + half, Color::Blue);
}

void Suds::Speed::SetTarget(float value) {
  // A raised target takes effect at once, and clearing the velocity drops any slowing still under
  // way. A lowered one leaves `current` to be eased down by Advance.
  if (target < value) {
    current = value;
    changeVelocity = 0;
  }
  target = value;
}

void Suds::Init() {
  for (Ref<SudsEmitter> emitter : sudsEmitters) emitter->Init();
}

void Suds::StartSuds(float raiseSpeed, float wobbleSpeed) {
  doEffect = true;
  SetSudsRaisingSpeed(raiseSpeed);
  SetSudsBobbingSpeed(wobbleSpeed);
  for (int i = 0; i < CountOf(sudsEmitters); ++i) {
    // Emitting has to be on before bobbing starts, or BobRoutine would end after settling. The
    // fourth emitter settles for 0.6 seconds, which sets the swings apart.
    sudsEmitters[i]->StartEmitting();
    sudsEmitters[i]->Bob(i * BobStagger);
  }
}

void Suds::StopSuds(bool disposeSuds) {
  doEffect = false;
  for (Ref<SudsEmitter> emitter : sudsEmitters) emitter->StopEmitting(disposeSuds);
}

void Suds::OnTick() {
  if (!doEffect) return;
  Advance(raise, &SudsEmitter::SetRaiseSpeed);
  Advance(bob, &SudsEmitter::SetBobSpeed);
}

void Suds::Advance(Speed& speed, void (SudsEmitter::*set)(float)) {
  // Passing on comes before smoothing, so the emitters get a jumped speed in full, and they are
  // called only when the value has changed.
  if (speed.current != speed.handedOut) {
    for (Ref<SudsEmitter> emitter : sudsEmitters) ((*emitter).*set)(speed.current);
    speed.handedOut = speed.current;
  }
  speed.current = SmoothDamp(speed.current, speed.target, speed.changeVelocity, speed.smoothTime);
}

}  // namespace KanvoVesko::Effects
