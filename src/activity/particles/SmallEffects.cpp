/*
 * Drives small scene effects: bursts of nodes or particles, a fading plume, footprints and a
 * splash. The plume runs its changes through one stored tween sequence, so a new fade replaces the
 * last. The footprints settle their place and emission rate afresh in every late tick, while their
 * colour is pushed out only at creation and by the setters.
 */
#include "activity/particles/SmallEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/PropertyTweens.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::Effects {

Routine SceneObjectParticleBurstEmitter::BurstRoutine(int amount) {
  // With an amount of 3 and a delay of 0.2 seconds, nodes appear at about 0, 0.2 and 0.4 seconds;
  // zero or less emits none.
  for (int i = 0; i < amount; ++i) {
    particleTemplate.Instantiate(GetNode());
    co_await WaitForSeconds(delay);
  }
}

void FoodParticles::SetColors(Color color1, Color color2) {
  Get<ParticleSystem>()->color = ParticleColors::Between(color1, color2);
}

void FoodParticles::Burst(int force) {
  const Ref<ParticleSystem> particles = Get<ParticleSystem>();
  particles->speedMultiplier = force;
  particles->Play();
}

void CookingSmells::OnCreate() {
  cookingSmellMaterial = cookingSmells->OwnMaterial();
  cookingSmellMaterial->SetMainColor(cookingSmellMaterial->MainColor().WithAlpha(0));
  SetHeight(0);
}

void CookingSmells::RevealCookingSmell(float targetAlpha, float duration) {
  const auto height = [this] { return cookingSmellsPivot->LocalScale().y; };
  const auto setHeight = [this](float value) { SetHeight(value); };
  // The height grows alongside the fade but in half its time: over 2 seconds, the plume stands
  // full after 1.
  StartFade(targetAlpha, duration).Join(Tweens::To(this, height, setHeight, 1.f, duration / 2));
}

void CookingSmells::HideCookingSmell(float targetAlpha, float duration) {
  // Flattens only after the fade, so the plume keeps its height while it thins.
  StartFade(targetAlpha, duration).OnComplete({this, [this] { SetHeight(0); }});
}

TweenHandle CookingSmells::StartFade(float targetAlpha, float duration) {
  cookingSmellSequence.Kill();
  const Color faded = cookingSmellMaterial->MainColor().WithAlpha(targetAlpha);
  return cookingSmellSequence =
             Tweens::Sequence().Append(Tweens::MaterialColor(this, cookingSmellMaterial, "_Color", faded, duration));
}

void CookingSmells::SetHeight(float height) {
  cookingSmellsPivot->SetLocalScale(WithY(cookingSmellsPivot->LocalScale(), height));
}

void TokkelFootprints::SetColor(Color value) {
  footprintColor = value;
  ApplyColor();
}

void TokkelFootprints::SetAlpha(float value) {
  footprintAlpha = value;
  ApplyColor();
}

void TokkelFootprints::ApplyColor() {
  // footprintAlpha replaces any alpha that came in with the colour.
  for (Ref<ParticleSystem> prints : particleSystems) prints->color = footprintColor.WithAlpha(footprintAlpha);
}

void TokkelFootprints::OnLateTick() {
  if (!target) return;
  GetNode()->SetPositionAndRotation(WithY(target->Position(), footprintFloorLevel), target->Rotation());
  // With the floor at 0, a figure at height 0.08 lays prints and one at 0.15 does not.
  const bool laysPrints = printsEnabled && target->Position().y <= targetFloorLevel + FloorMargin;
  for (Ref<ParticleSystem> prints : particleSystems) prints->ratePerDistance = laysPrints ? MaxRate : MinRate;
}

void TokkelAnimationSplash::SpawnSplash() {
  constexpr float SplashSeconds = 5;
  if (const Ref<Scene> scene = GetNode()->GetScene(); Contains(Scenes::Loaded(), scene)) Scenes::SetActive(scene);
  const Ref<Node> splash = splashParticle.Instantiate(GetNode());
  splash->SetPosition(Position());
  splash->SetActive(true);
  // The sound starts on the splash once that is placed and switched on.
  audioPlayer->PlayAudio3DWith(splash, {});
  DestroyAfter(splash, SplashSeconds);
}

}  // namespace KanvoVesko::Effects
