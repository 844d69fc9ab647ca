#pragma once

#include "engine/render/Resources.h"
#include "engine/streams/Stream.h"
#include "foundation/Prelude.h"

namespace Engine {
class UiImage;
class UiRect;
}  // namespace Engine

// What moves on the loading screen. Each runs by itself.
namespace KanvoVesko::UI {

// Scrolls the stripes of the progress bar, through its material's "_MainTexOffset".
class AnimatedLoadbar : public Component {
 public:
  float animationSpeed = 0.05f;  // texture widths a second
  Ref<UiImage> loadBar;

 protected:
  void OnTick() override;

 private:
  Vec2 offset;
};

// A cloud that is hidden until it is spawned, and then pops up and shrinks away.
class CloudSpawn : public Component {
 public:
  Vec3 minScale = One * 0.1f;
  Vec3 maxScale = One * 0.26f;
  bool startScaleDirection = false;  // true: it only shrinks

  void Spawn();

 protected:
  void OnStart() override { GetNode()->SetActive(false); }

 private:
  Routine SpawnRoutine();
  Routine ScaleRoutine(Vec3 target, float duration);
};

// A head that floats and rocks, with one of its faces picked at random.
class LoadingHead : public Component {
 public:
  Ref<UiRect> headPivot;
  std::vector<Ref<UiImage>> loadingFaces;

 protected:
  void OnStart() override;

 private:
  Routine FloatRoutine();
  Routine RockRoutine();

  Vec2 basePosition;
  Vec3 baseRotation;
};

// A ring of seeds that dim and brighten one after another.
class KiwiRugLoadingAnimation : public Component {
 public:
  std::vector<Ref<UiImage>> seeds;  // at least one

 protected:
  void OnEnable() override { pulsing = StartRoutine(PulseRoutine()); }
  void OnDisable() override { pulsing.Stop(); }

 private:
  Routine PulseRoutine();

  RoutineHandle pulsing;
};

// Passes the picture of the camera on its node through a material that has "_Amount". Off at the lowest quality.
class SceneRevealTransition : public Component {
 public:
  static constexpr float MinAmount = -0.25f;
  static constexpr float RevealTime = 1;

  MaterialPtr transitionMaterial;

  void SetEffectMaterial(MaterialPtr mat, bool showEffect);
  // Gives true once the picture shows fully; fails at once while this is disabled.
  Stream<bool> RevealScene();

 protected:
  void OnEnable() override { UsePass(transitionMaterial); }
  void OnStart() override;
  void OnDisable() override { UsePass(nullptr); }

 private:
  void UsePass(MaterialPtr material);
  void SetAmount(float amount);
  Routine RevealRoutine(Observer<bool> observer);
};

}  // namespace KanvoVesko::UI
