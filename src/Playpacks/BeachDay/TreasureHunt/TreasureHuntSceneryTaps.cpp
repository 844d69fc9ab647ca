/*
 * Answers taps on the beach's scenery with animation, particles and sound. A direct touch arrives
 * through HandleTap and one under the steering finger through HandleTapped, and both lead to the
 * same response. The flag and the tree finish a running tween before they start another, so that
 * quick taps don't add up.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntSceneryTaps.h"

#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace KanvoVesko::BeachDay {
namespace {

using namespace BeachDay_AudioID;

// Starts the sound afresh where it is already playing there.
void Replay(const char* id, Ref<Node> place) {
  const Ref<SoundPlayer> sound = SoundPlayer::Instance();
  // Stopped first, so that quick taps don't layer the same sound on one node.
  if (sound->IsPlaying(id, place)) sound->StopSoundOnTransform(id, place);
  sound->PlaySoundOnTransform(id, place);
}

}  // namespace

void TreasureHuntPippyTap::HandleTapped() {
  if (animator) animator->SetTrigger(OnTapTrigger);
  if (particleSystem) particleSystem->Play();
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::bd_common_pippie_spurt, GetNode());
}

void TreasureHuntAutomaticPippyTap::OnCreate() {
  TreasureHuntPippyTap::OnCreate();
  StartTimer();
}

void TreasureHuntAutomaticPippyTap::HandleTapped() {
  // A tap also begins the wait anew, so the next spurt by itself comes a full interval after it.
  StartTimer();
  TreasureHuntPippyTap::HandleTapped();
}

void TreasureHuntAutomaticPippyTap::StartTimer() {
  timer.Stop();
  timer = StartRoutine(Timer());
}

// Waits once. The HandleTapped it calls is the override that starts the next timer, and so the
// spurts repeat.
Routine TreasureHuntAutomaticPippyTap::Timer() {
  co_await WaitForSeconds(intervalSeconds);
  HandleTapped();
}

void TreasureHuntTappableFlag::HandleTap(PointerEvent) {
  Replay(SFX::emb_flag_on_tap, flag);
  // The upper bound is left out, giving 2 or 3 turns, that is 720 or 1440 / 4 * 3 = 1080 degrees.
  // Whole turns bring the flag back to the angle it started from.
  const int turns = Random::RangeInt(2, 4);
  const float direction = Random::Value() > 0.5f ? 1 : -1;
  // Finishing the old spin puts the flag at its end angle; a new one begun half-way would leave it
  // askew.
  Tweens::Kill(flag, Finish::Yes);
  Tweens::SpinLocal(flag, {0, direction * turns * 360, 0}, SpinSeconds);
}

void TreasureHuntTappableTree::HandleTap(PointerEvent) {
  Replay(SFX::bd_common_tree_tap, GetNode());
  // Chance picks the first leaf's side and the rest alternate, for example 20, -20, 20 degrees.
  float side = Random::Value() <= 0.5f ? -1 : 1;
  for (Ref<Node> leaf : leaves) {
    Tweens::Kill(leaf, Finish::Yes);
    Tweens::PunchRotation(leaf, {0, SwingDegrees * side, 0}, SwingSeconds, {.vibrato = 2, .elasticity = 1});
    side = -side;
  }
}

void TreasureHuntAnimatorSound::PlaySound() { SoundPlayer::Instance()->PlaySound(soundEventID); }

}  // namespace KanvoVesko::BeachDay
