#pragma once

#include "activity/sound/AudioPlayer.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class ParticleSystem;
class Renderer;
}  // namespace Engine

// Bits of life that scenes wire to their events and animations.
namespace KanvoVesko::Effects {

// Emits whole nodes, one after another, as its children.
class SceneObjectParticleBurstEmitter : public Component {
 public:
  Template<Node> particleTemplate;  // must destroy itself
  float emissionDelay = 0.2f;       // read at creation

  // Bursts may overlap.
  void BurstEmit(int amount) { StartRoutine(BurstRoutine(amount)); }

 protected:
  void OnCreate() override { delay = emissionDelay; }

 private:
  Routine BurstRoutine(int amount);

  float delay = 0;
};

// Crumbs or drops that fly off food, from the ParticleSystem beside it.
class FoodParticles : public Component {
 public:
  void SetColors(Color color1, Color color2);
  // `force` multiplies their speed.
  void Burst(int force);
};

// A plume of smell that rises and fades in over cooking food. It starts flat and unseen.
class CookingSmells : public Component {
 public:
  Ref<Node> cookingSmellsPivot;
  Ref<Renderer> cookingSmells;

  const MaterialPtr& CookingSmellMaterial() const { return cookingSmellMaterial; }
  void RevealCookingSmell(float targetAlpha, float duration);
  void HideCookingSmell(float targetAlpha, float duration);

 protected:
  void OnCreate() override;

 private:
  TweenHandle StartFade(float targetAlpha, float duration);
  void SetHeight(float height);

  TweenHandle cookingSmellSequence;
  MaterialPtr cookingSmellMaterial;
};

// Follows a figure over the floor, and lays prints for as long as the figure is on it.
class TokkelFootprints : public Component {
 public:
  Ref<Node> target;
  std::vector<Ref<ParticleSystem>> particleSystems;
  float footprintFloorLevel = 0.01f;  // where the prints lie
  float targetFloorLevel = 0;         // where the figure walks
  // Once created, use the setters.
  float footprintAlpha = 0.5f;
  Color footprintColor;

  // Unlike SetEnabled, this keeps it following.
  bool ArePrintsEnabled() const { return printsEnabled; }
  void SetPrintsEnabled(bool value) { printsEnabled = value; }
  Color GetColor() const { return footprintColor; }
  void SetColor(Color value);
  float Alpha() const { return footprintAlpha; }
  void SetAlpha(float value);

 protected:
  void OnCreate() override { ApplyColor(); }
  void OnLateTick() override;

 private:
  static constexpr float MinRate = 0, MaxRate = 1;  // prints for each unit walked
  static constexpr float FloorMargin = 0.1f;

  void ApplyColor();

  bool printsEnabled = true;
};

// A splash with a sound, for a figure's animation to call.
class TokkelAnimationSplash : public Component {
 public:
  Ref<AudioPlayer> audioPlayer;
  Template<Node> splashParticle;

  void SpawnSplash();
};

// Only a mark.
class CollectableObject : public Component {};

}  // namespace KanvoVesko::Effects
