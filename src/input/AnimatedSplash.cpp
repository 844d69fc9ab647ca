/*
 * Starts the logo and its sound together, and later fades both out behind a cover that turns
 * opaque.
 */
#include "input/AnimatedSplash.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace Wenmoor::UI::Splash {

void AnimatedSplash::Play() {
  animator->SetTrigger(playTrigger);
  audioSource->PlayOneShot(audioClip);
}

void AnimatedSplash::StopAndFadeOut(float fadeOutDuration) {
  animator->SetEnabled(false);
  StartRoutine(FadeOutRoutine(fadeOutDuration));
}

Routine AnimatedSplash::FadeOutRoutine(float duration) {
  // The fade starts from the volume in use, not from 1.
  const float startVolume = audioSource->volume;
  fadeOutRenderer->GetNode()->SetActive(true);
  // The first pass runs inside the starting call and makes the cover transparent at once. The
  // lines after the loop set the end state, even for a duration of 0.
  for (float time = 0; time < duration; time += Time::Delta()) {
    audioSource->volume = Lerp(startVolume, 0, time / duration);
    fadeOutRenderer->color = Lerp(backgroundColor.WithAlpha(0), backgroundColor, time / duration);
    co_await NextFrame();
  }
  audioSource->Stop();
  fadeOutRenderer->color = backgroundColor;
}

}  // namespace Wenmoor::UI::Splash
