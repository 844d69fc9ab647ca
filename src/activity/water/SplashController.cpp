/*
 * Plays splashes from a fixed ring of instances, so that none is created during play. SplashAt
 * switches the next node on, which triggers its animation through OnEnable, and the splash
 * switches itself off near the end. The tap version feeds taps on the water into the same path.
 */
#include "activity/water/SplashController.h"

#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"

namespace KanvoVesko::Effects {

void Splash::OnEnable() {
  animator->SetTrigger("Splash");
  StartRoutine(SwitchOffWhenDone());
}

Routine Splash::SwitchOffWhenDone() {
  constexpr float NearlyOver = 0.98f;
  while (animator->CurrentState().normalizedTime < NearlyOver) co_await NextFrame();
  GetNode()->SetActive(false);
}

const char* SplashController::SoundId(SplashSoundGroup group) {
  // In the order of SplashSoundGroup, whose value is the index; a new group needs an entry at the
  // same place.
  constexpr std::array Ids{"sfx_emb_water_splash_verySmall", "sfx_emb_water_splash_small",
                           "sfx_emb_water_splash_medium", "sfx_emb_water_splash_big", "sfx_emb_water_splash_veryBig"};
  return Ids.at(static_cast<std::size_t>(group));
}

void SplashController::OnCreate() {
  constexpr Vec3 OutOfSight{0, 25, 0};
  for (int i = 0; i < poolSize; ++i) {
    splashes.push_back(splashTemplate.Instantiate(OutOfSight, Euler(0, Random::Range(0, 360), 0), GetNode()));
  }
}

void SplashController::SplashAt(Vec3 splashPos, float magnitude, const std::string& splashSound) {
  // The ring must hold at least one splash, or at() throws.
  const Ref<Node> splash = splashes.at(index)->GetNode();
  // A node that is still on has to go off first, or switching it on would not run OnEnable again.
  splash->SetActive(false);
  splash->SetPosition(splashPos);
  splash->SetLocalScale(One * magnitude);
  splash->SetActive(true);
  // With five splashes the index runs 0 to 4 and then returns to 0.
  index = (index + 1) % CountOf(splashes);
  SoundPlayer::Instance()->PlaySoundOnTransform(splashSound, splash);
  onSplash.Invoke();
}

void TapSplashController::OnCreate() {
  SplashController::OnCreate();
  for (Ref<TouchInput> water : tappables) water->onTap.Add(this, &TapSplashController::HandleTap);
}

void TapSplashController::HandleTap(PointerEvent pointer) {
  constexpr float SmallestSplash = 0.8f;
  SplashAt(pointer->hit.worldPosition, Random::Range(SmallestSplash, 1),
           SoundId(SplashSoundGroup::sfx_emb_water_splash_medium));
}

}  // namespace KanvoVesko::Effects
