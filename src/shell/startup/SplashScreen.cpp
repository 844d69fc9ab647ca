/*
 * Fades a splash in, holds it, fades it out and loads what comes next. A timer or a skip can end
 * it, and both go through FadeOut, which acts once. Subclasses change where it leads or add an
 * animated logo that follows the same fade.
 */
#include "shell/startup/SplashScreen.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/Ui.h"
#include "foundation/app/PlayerPrefKeys.h"
#include "foundation/utils/Utils.h"
#include "input/AnimatedSplash.h"
#include "shell/startup/SplashSequence.h"

namespace KanvoVesko::UI {

using Wenmoor::UI::Splash::AnimatedSplash;

constexpr float FadeInSeconds = 0.5f;

void SplashScreen::OnStart() {
  // The duration counts from the start, so it includes the fade-in.
  StartRoutine(Utils::DoAfter(splashDuration, {this, &SplashScreen::FadeOut}));
  splashGroup->alpha = 0;
  // Skipping waits for the end of the fade-in, so that a skip cannot set a second fade against it.
  Tweens::Fade(splashGroup, 1, FadeInSeconds).OnComplete({this, [this] { isSkippable = true; }});
}

void SplashScreen::OnTick() {
  if (isSkippable && Wenmoor::UI::WasSkipPressed()) FadeOut();
}

void SplashScreen::FadeOut() {
  // The timer and repeated skips may all arrive here; without the flag the next scene could load
  // more than once.
  if (std::exchange(isLoadingNextScene, true)) return;
  // Listeners get the duration so that they can fade in step.
  onFadeOut.Invoke(FadeDuration);
  const auto leave = [this] {
    // After a skip the splash timer may still be waiting.
    StopAllRoutines();
    PerformLoad();
  };
  Tweens::Fade(splashGroup, 0, FadeDuration).OnComplete({this, leave});
}

void WenmoorSplashScreen::PerformLoad() {
  using PlayerPrefKeys::HasVeskoSystemBrickDisclaimerBeenViewed;
  if (Preferences::GetInt(HasVeskoSystemBrickDisclaimerBeenViewed) != 0) return SplashScreen::PerformLoad();
  // Marked before the load, so later runs take the normal way and pass the disclaimer by.
  Preferences::SetInt(HasVeskoSystemBrickDisclaimerBeenViewed, 1);
  Scenes::Load(alternativeSceneAddress);
}

void WenmoorSplashAnimation::OnStart() {
  splash->onFadeOut.Add(animatedSplash, &AnimatedSplash::StopAndFadeOut);
  // The logo starts one frame after the background has reached its colour.
  const auto playLogo = [this] { StartRoutine(Utils::DoNextFrame({animatedSplash, &AnimatedSplash::Play})); };
  Tweens::Recolor(Ref<UiGraphic>(backgroundImage), backgroundColor, FadeInSeconds).OnComplete({this, playLogo});
}

void VeskoSystemDisclaimerScreen::OnEnable() { closeButton->onClick.Add(this, &VeskoSystemDisclaimerScreen::Close); }

void VeskoSystemDisclaimerScreen::OnDisable() {
  // The button may already be gone when the scene is torn down.
  if (closeButton) closeButton->onClick.Remove(this, &VeskoSystemDisclaimerScreen::Close);
}

void VeskoSystemDisclaimerScreen::Close() {
  // A second click during the fade is ignored, so one fade and one load take place.
  if (std::exchange(isLoadingNextScene, true)) return;
  Tweens::Fade(canvasGroup, 0, FadeDuration).OnComplete({this, [this] { Scenes::Load(nextSceneAddress); }});
}

}  // namespace KanvoVesko::UI
