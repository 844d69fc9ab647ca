#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Wenmoor::UI::Splash {

// The maker's animated logo with its jingle. It ends on a plain screen of its background colour.
class AnimatedSplash : public Component {
 public:
  Color backgroundColor{0.7176471f, 0.9137255f, 0.94509804f, 1};
  Ref<Animator> animator;
  Ref<SpriteRenderer> fadeOutRenderer;  // covers the screen; its node may start inactive
  AudioClip audioClip;
  Ref<AudioSource> audioSource;

  void Play();
  // The logo freezes where it is.
  void StopAndFadeOut(float fadeOutDuration);

 private:
  Routine FadeOutRoutine(float duration);

  const AnimatorId playTrigger = "Play";
};

}  // namespace Wenmoor::UI::Splash
