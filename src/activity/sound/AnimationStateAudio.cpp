/*
 * Follows an animator state through enter, update and exit, and starts or stops sounds by id on
 * the animator's node. Each timed point has a flag that is cleared when the point is reached, so
 * it sounds once although updates keep coming. Leaving the state sets the flags again, as does a
 * new cycle for the starting points if retriggering is on.
 */
#include "activity/sound/AnimationStateAudio.h"

#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"

namespace KanvoVesko::Audio {

void AnimationStateAudio::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) {
  FindActor(animator);
  _lastRepetition = 0;
  if (!playEnterSound || enterSoundId.empty()) return;
  Play(enterSoundId);
  wasEnterSoundPlayed = true;
}

void AnimationStateAudio::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state) {
  FindActor(animator);
  // The whole part counts finished cycles and the rest is the place in the current one: 2.3 gives
  // repetition 2 and phase 0.3.
  const int repetition = static_cast<int>(state.normalizedTime);
  const float phase = state.normalizedTime - static_cast<float>(repetition);
  // Arming comes before the two updates below, so a point at the very beginning of the new cycle
  // can sound in this same update.
  if (RetriggerWhenStateLoops && _lastRepetition >= 0 && repetition > _lastRepetition) {
    playSoundStart = true;
    ArmMultiSounds();
  }
  if (HasTimedSound()) UpdateTimedSound(phase);
  if (HasMultiSound()) UpdateMultiSound(phase);
  _lastRepetition = repetition;
}

void AnimationStateAudio::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) {
  FindActor(animator);
  // The flag, not the setting, decides: a sound that was not started on entry is not stopped here.
  if (wasEnterSoundPlayed && stopEnterSoundOnExit) Stop(enterSoundId);
  wasEnterSoundPlayed = false;
  if (playExitSound && !exitSoundId.empty()) Play(exitSoundId);
  if (HasTimedSound() && stopAnimTimeSoundOnExit) Stop(timedSoundId);
  playSoundStart = playSoundStop = true;
  if (HasMultiSound() && StopMultiAnimTimeSoundsOnExit) Stop(multiTimedSoundId);
  ArmMultiSounds();
}

void AnimationStateAudio::FindActor(Ref<Animator> animator) {
  // The first animator's node is kept, so starts and stops go to the same node.
  if (!_actorTrans) _actorTrans = animator->GetNode();
}

void AnimationStateAudio::UpdateTimedSound(float phase) {
  if (phase <= whenToStartSound) return;
  // The flag is cleared even when the times are refused, so the error is logged once for each
  // arming and not on every update.
  if (std::exchange(playSoundStart, false)) {
    if (useStopTime && whenToStopSound < whenToStartSound) {
      Log::Error("Stop time must be greater than start time when Use Stop Time is selected.");
    } else {
      Play(timedSoundId);
    }
  }
  // The stop point counts only when the sound is not already set to end with the state.
  if (useStopTime && playSoundStop && !stopAnimTimeSoundOnExit && phase > whenToStopSound) {
    playSoundStop = false;
    Stop(timedSoundId);
  }
}

void AnimationStateAudio::UpdateMultiSound(float phase) {
  const auto playAtPoint = [&](int number, bool& armed, float when) {
    // Points are tested separately and need not be in ascending order. With a count of 2, the
    // third and fourth stay silent. A point at 0 sounds at phase 0, whereas the timed sound needs
    // a phase above its start.
    if (!armed || phase < when || numOfMultiSoundsToPlay < number) return;
    armed = false;
    Play(multiTimedSoundId);
  };
  playAtPoint(1, playMultiSound1, whenToStartMultiSound1);
  playAtPoint(2, playMultiSound2, whenToStartMultiSound2);
  playAtPoint(3, playMultiSound3, whenToStartMultiSound3);
  playAtPoint(4, playMultiSound4, whenToStartMultiSound4);
}

void AnimationStateAudio::ArmMultiSounds() {
  playMultiSound1 = playMultiSound2 = playMultiSound3 = playMultiSound4 = true;
}

void AnimationStateAudio::Play(const std::string& id) const {
  SoundPlayer::Instance()->PlaySoundOnTransform(id, _actorTrans);
}

void AnimationStateAudio::Stop(const std::string& id) const {
  SoundPlayer::Instance()->StopSoundOnTransform(id, _actorTrans);
}

}  // namespace KanvoVesko::Audio
