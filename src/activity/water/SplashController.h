#pragma once

#include "input/touch/TouchInput.h"

namespace Engine {
class Animator;
}

namespace KanvoVesko::Effects {

// Plays its animation whenever its node is switched on, and then switches it off again.
class Splash : public Component {
 public:
  Ref<Animator> animator;  // with the trigger "Splash"

 protected:
  void OnEnable() override;

 private:
  Routine SwitchOffWhenDone();
};

// Keeps a ring of splashes ready, and plays the next one wherever it is asked to.
class SplashController : public Component {
 public:
  enum class SplashSoundGroup {
    sfx_emb_water_splash_verySmall,
    sfx_emb_water_splash_small,
    sfx_emb_water_splash_medium,
    sfx_emb_water_splash_big,
    sfx_emb_water_splash_veryBig,
  };
  static const char* SoundId(SplashSoundGroup group);

  Template<Splash> splashTemplate;
  int poolSize = 5;
  Event<> onSplash;

  // One that is still playing when its turn comes starts again.
  void SplashAt(Vec3 splashPos, float magnitude, const std::string& splashSound);

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<Splash>> splashes;
  int index = 0;
};

// Splashes wherever a finger taps the water.
class TapSplashController : public SplashController {
 public:
  std::vector<Ref<TouchInput>> tappables;

 protected:
  void OnCreate() override;

 private:
  void HandleTap(PointerEvent pointer);
};

}  // namespace KanvoVesko::Effects
