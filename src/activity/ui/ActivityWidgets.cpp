/*
 * Animates widgets by writing a node's scale at each step of a timed routine. Each widget keeps
 * the handle of its routine and stops the old run before it starts another, so two runs do not
 * fight over one scale. A revealed number grows, waits, shrinks and ends in Hide, which is also
 * its state at the start.
 */
#include "activity/ui/ActivityWidgets.h"

#include "engine/tween/PropertyTweens.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

constexpr float BackgroundFadeSeconds = 0.6f;

}  // namespace

void AnimateIn::OnEnable() {
  const float affected = localScaleAffector ? localScaleAffector->GetNode()->LocalScale().x : 1;
  // Undoes the parent's scale: under a parent at 0.5 the node grows to 2 and looks like 1. A
  // parent at 0 would divide by zero, so it counts as 1.
  const float fullScale = affected == 0 ? 1 : 1 / affected;
  const auto grow = [=, this](float t) {
    // Runs from 0 at t = 0 to 1 at t = 1 and goes past 1 between: with overshoot 1.7, t = 0.5
    // gives 1 + 0.425 - 0.3375 = 1.0875. A clamped Lerp would cut that off.
    const float x = t - 1, eased = 1 + overshoot * x * x + (overshoot + 1) * x * x * x;
    GetNode()->SetLocalScale(One * fullScale * LerpUnclamped(animateFrom, 1, eased));
  };
  animation.Stop();
  animation = StartRoutine(Utils::DoActionForDuration(duration, {this, grow}));
}

void CountCollectableNumber::Reveal(int count) {
  constexpr float Dimming = 0.2f;
  // The count is the index itself, so the first sprite stands for 0. A count beyond the sprites
  // throws here, before anything is shown.
  numberImage->sprite = numberSprites.at(count);
  numberImage->GetNode()->SetActive(true);
  backgroundFadeImage->GetNode()->SetActive(true);
  backgroundFadeImage->catchesTouches = true;
  backgroundFadeImage->SetAlpha(0);
  Tweens::Fade(backgroundFadeImage, Dimming, BackgroundFadeSeconds);
  transitionRoutine.Stop();
  transitionRoutine = StartRoutine(RevealRoutine());
}

void CountCollectableNumber::Hide() {
  numberImage->GetNode()->SetActive(false);
  backgroundFadeImage->GetNode()->SetActive(false);
  backgroundFadeImage->catchesTouches = false;
}

Routine CountCollectableNumber::RevealRoutine() {
  constexpr float GrowSeconds = 1, Swell = 0.5f, DisappearDelay = 1.2f;
  const auto grow = [this](float t) {
    const float eased = Easing::Sinusoidal::InOut(t);
    numberImage->GetNode()->SetLocalScale(One * (eased + Utils::Sin(eased, 1, Swell)));
  };
  co_await Utils::DoActionForDuration(GrowSeconds, {this, grow});
  co_await WaitForSeconds(DisappearDelay);
  co_await DisappearRoutine();
}

Routine CountCollectableNumber::DisappearRoutine() {
  constexpr float ShrinkSeconds = 0.8f, Swell = 0.3f, BlocksUntil = 0.6f;
  // Not awaited: the fade runs beside the shrink and takes 0.6 of its 0.8 seconds.
  Tweens::Fade(backgroundFadeImage, 0, BackgroundFadeSeconds);
  const auto shrink = [this](float t) {
    numberImage->GetNode()->SetLocalScale(One * (1 - t + Utils::Sin(t, 1, Swell)));
    // Touches get through again once t reaches 0.6, before the number has quite gone.
    backgroundFadeImage->catchesTouches = t < BlocksUntil;
  };
  co_await Utils::DoActionForDuration(ShrinkSeconds, {this, shrink});
  Hide();
}

void CountCollectableUI::Show(bool filled) {
  // A bounce still running would write over the scale set below.
  enableRoutine.Stop();
  for (Ref<UiImage> image : {ImageUI, ImageEmptyUI}) {
    image->GetNode()->SetLocalScale(One);
    // For filled = false, ImageUI gives false == true and hides, while ImageEmptyUI gives false ==
    // false and shows.
    image->GetNode()->SetActive(filled == (image == ImageUI));
  }
}

void CountCollectableUI::EnableUI() {
  Show(true);
  enableRoutine = StartRoutine(EnableRoutine());
}

Routine CountCollectableUI::EnableRoutine() {
  constexpr float Seconds = 0.6f, Swell = 0.2f;
  const auto bounce = [this](float t) {
    ImageUI->GetNode()->SetLocalScale(One * (1 + Utils::Sin(Easing::Sinusoidal::InOut(t), 1, Swell)));
  };
  co_await Utils::DoActionForDuration(Seconds, {this, bounce});
}

}  // namespace KanvoVesko::Effects
