#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiButton;
class UiGroup;
class UiImage;
}  // namespace Engine

namespace Wenmoor::UI::Splash {
class AnimatedSplash;
}

// The screens between the bootstrap scene and the home screen. They load their next scene directly.
namespace KanvoVesko::UI {

// Fades in, stays for a while or until it is touched, fades out and loads the next scene.
class SplashScreen : public Component {
 public:
  static constexpr float FadeDuration = 1.5f;

  std::string nextSceneAddress;
  Ref<UiGroup> splashGroup;
  float splashDuration = 5;
  Event<float> onFadeOut;  // with the fade's seconds

 protected:
  void OnStart() override;
  void OnTick() override;
  virtual void PerformLoad() { Scenes::Load(nextSceneAddress); }

 private:
  void FadeOut();

  bool isSkippable = false;
  bool isLoadingNextScene = false;
};

// A splash with a second place to go.
class AlternativeLoadSplashScreen : public SplashScreen {
 public:
  std::string alternativeSceneAddress;
};

// Goes to the alternative scene, the disclaimer, on the very first run.
class WenmoorSplashScreen : public AlternativeLoadSplashScreen {
 protected:
  void PerformLoad() override;
};

// Brings up the splash's background, then plays the logo, and fades that out with the splash.
class WenmoorSplashAnimation : public Component {
 public:
  Color backgroundColor = Color::Hex(0xb7e9f1);
  Ref<UiImage> backgroundImage;
  Ref<SplashScreen> splash;
  Ref<Wenmoor::UI::Splash::AnimatedSplash> animatedSplash;

 protected:
  void OnStart() override;
};

// The first run's note to parents.
class VeskoSystemDisclaimerScreen : public Component {
 public:
  static constexpr float FadeDuration = 0.5f;

  std::string nextSceneAddress;
  Ref<UiButton> closeButton;
  Ref<UiGroup> canvasGroup;

  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isLoadingNextScene = false;
};

}  // namespace KanvoVesko::UI
