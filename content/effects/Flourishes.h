#pragma once

#include "activity/particles/ConfettiCelebration.h"
#include "activity/particles/SmallEffects.h"
#include "activity/props/Interactions.h"
#include "content/Content.h"
#include "content/Palette.h"

// Confetti and the other small signs of life, ready to be wired up.
namespace Content {

// The side cannons fire from the height and depth of the celebration's node, and carry about 6 into the view.
void AddConfettiEmitters(Ref<ConfettiCelebration> celebration);

// Call SetConfettiPosition before playing it, and play "sfx_confetti" with it.
template <std::derived_from<ConfettiCelebration> Celebration = ConfettiCelebration>
Ref<Celebration> AddConfettiCelebration(Ref<Node> parent, Vec3 position = {0, 1.5f, -2}) {
  const auto celebration = parent->AddChild("ConfettiCelebration", position)->template Add<Celebration>();
  AddConfettiEmitters(celebration);
  return celebration;
}

// Stars that circle about `position`: just above a head.
Ref<DizzyHeadRings> AddDizzyRings(Ref<Node> parent, Vec3 position);
// Hearts that float up one by one.
Ref<SceneObjectParticleBurstEmitter> AddRisingHearts(Ref<Node> parent, Vec3 position);
// A force of 2 to 4 suits them.
Ref<FoodParticles> AddFoodCrumbs(Ref<Node> parent, Vec3 position);
// Wisps about 1 high.
Ref<CookingSmells> AddCookingSmell(Ref<Node> parent, Vec3 position, Color color = Palette::White);
// One foot's paw prints, left behind as it moves and fading on the ground.
Ref<ParticleSystem> AddPawPrints(Ref<Node> parent, const char* name, Vec3 position);
// Paw prints that fade behind a walking figure.
Ref<TokkelFootprints> AddFootprints(Ref<Node> figure, Color color = Palette::Soil);
// On the figure's own node, so that a clip can call it: clip.At(0.3f, &TokkelAnimationSplash::SpawnSplash).
Ref<TokkelAnimationSplash> AddAnimationSplash(Ref<Node> figure, Color color = Palette::Water,
                                              std::string sound = "sfx_emb_water_splash_small");

}  // namespace Content
