/*
 * Swaps face textures to blink at random intervals, and drives animal eyes through an animator
 * instead. For the texture version, one routine waits for the next blink while a second reopens
 * the eyes shortly after each one. Both work from the time of the last blink, which closing and
 * opening each renew.
 */
#include "figures/face/EyeBlinks.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels {
namespace {

constexpr float MinInterval = 3, MaxInterval = 5;
// With intervals from 3 to 5, one above 4.6 counts as long, as (4.6 - 3) / 2 = 0.8. The next blink
// then follows after 0.5, which is itself never long, so the interval after that is random again.
constexpr float LongPause = 0.8f;  // of the range of intervals
constexpr float DoubleBlinkInterval = 0.5f;
constexpr float MinAnimalInterval = 2, MaxAnimalInterval = 4;

}  // namespace

void EyeBlinks::OnStart() {
  isInitialized = true;
  if (!CanBlink()) return;
  if (faceRenderer->material) eyesOpenTexture = faceRenderer->material->MainTexture();
  BlinkOccasionally(MinInterval, MaxInterval);
}

void EyeBlinks::OnEnable() {
  // Before OnStart has run, the open-eyed texture is not yet known, so enabling starts nothing.
  if (isInitialized && CanBlink()) BlinkOccasionally(MinInterval, MaxInterval);
}

void EyeBlinks::BlinkOccasionally(float minBlinkInterval, float maxBlinkInterval) {
  blinkingRoutine.Stop();
  blinkingRoutine = StartRoutine(BlinkingRoutine(minBlinkInterval, maxBlinkInterval));
}

void EyeBlinks::StopOccasionalBlinking() {
  blinkingRoutine.Stop();
  eyeOpeningRoutine.Stop();
}

Routine EyeBlinks::BlinkingRoutine(float minInterval, float maxInterval) {
  for (float interval = Random::Range(minInterval, maxInterval);;) {
    if (Time::Now() - lastBlinkTime >= interval) {
      const bool wasLong = Utils::Normalize(interval, minInterval, maxInterval) > LongPause;
      interval = wasLong ? DoubleBlinkInterval : Random::Range(minInterval, maxInterval);
      Blink();
    }
    co_await NextFrame();
  }
}

void EyeBlinks::Blink() {
  // Set even when no blink is possible; otherwise the routine would call this again every frame.
  lastBlinkTime = Time::Now();
  if (!CanBlink()) return;
  CloseEyes();
  // A blink during another one replaces the pending opening, so the eyes open 0.1 after the latest
  // call.
  eyeOpeningRoutine.Stop();
  eyeOpeningRoutine = StartRoutine(Utils::DoAfter(BlinkTime, {this, &EyeBlinks::OpenEyes}));
}

void EyeBlinks::OpenEyes() {
  lastBlinkTime = Time::Now();
  ShowFace(eyesOpenTexture);
}

void EyeBlinks::ShowFace(const TexturePtr& texture) const {
  if (faceRenderer) faceRenderer->properties.SetTexture(Material::MainTextureId(), texture);
  for (Ref<Renderer> face : additionalFaceRenderers) face->properties.SetTexture(Material::MainTextureId(), texture);
}

void AnimalEyes::OpenEyes() { animator->SetBool(EyesOpenId, true); }
void AnimalEyes::CloseEyes() { animator->SetBool(EyesOpenId, false); }
void AnimalEyes::BlinkEyes() { animator->SetTrigger(EyesBlinkTrigger); }

Routine AnimalEyes::BlinkRoutine() {
  while (true) {
    co_await WaitForSeconds(Random::Range(MinAnimalInterval, MaxAnimalInterval));
    BlinkEyes();
  }
}

}  // namespace KanvoVesko::Tokkels
