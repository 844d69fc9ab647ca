#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace Engine {
class Renderer;
}

namespace KanvoVesko::Tokkels {

// Blinks now and then, by swapping the face's texture.
class EyeBlinks : public Component {
 public:
  static constexpr float BlinkTime = 0.1f;

  Ref<Renderer> faceRenderer;  // its material's main texture is the face with open eyes
  TexturePtr eyesClosedTexture;
  std::vector<Ref<Renderer>> additionalFaceRenderers;

  bool CanBlink() const { return eyesClosedTexture && faceRenderer; }
  // A long pause is followed by a double blink.
  void BlinkOccasionally(float minBlinkInterval, float maxBlinkInterval);
  // Eyes that are closed stay closed.
  void StopOccasionalBlinking();
  void Blink();
  void OpenEyes();
  void CloseEyes() { ShowFace(eyesClosedTexture); }

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  Routine BlinkingRoutine(float minInterval, float maxInterval);
  void ShowFace(const TexturePtr& texture) const;

  TexturePtr eyesOpenTexture;
  RoutineHandle blinkingRoutine, eyeOpeningRoutine;
  float lastBlinkTime = 0;
  bool isInitialized = false;
};

namespace Animals {

// Blinks now and then, through an animal's animator.
class AnimalEyes : public Component {
 public:
  static inline const AnimatorId EyesOpenId{"EyesOpen"}, EyesBlinkTrigger{"EyeBlink"};

  Ref<Animator> animator;

  void OpenEyes();
  void CloseEyes();
  void BlinkEyes();

 protected:
  void OnEnable() override { blinkRoutine = StartRoutine(BlinkRoutine()); }
  void OnDisable() override { blinkRoutine.Stop(); }

 private:
  Routine BlinkRoutine();

  RoutineHandle blinkRoutine;
};

}  // namespace Animals

using Animals::AnimalEyes;

}  // namespace KanvoVesko::Tokkels
