#pragma once

#include "engine/animation/AnimatorId.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Audio {

// Plays sounds on an animated object as a state begins and ends, and at points of its cycle (given as fractions).
class AnimationStateAudio : public StateBehaviour {
 public:
  // Without this, a looping state sounds its points in the first cycle only.
  bool RetriggerWhenStateLoops = false;

  bool playEnterSound = false;
  std::string enterSoundId;
  bool stopEnterSoundOnExit = false;

  bool playExitSound = false;
  std::string exitSoundId;

  bool playAnimTimeSound = false;
  std::string timedSoundId;
  bool stopAnimTimeSoundOnExit = false;
  float whenToStartSound = 0;
  bool useStopTime = false;
  float whenToStopSound = 0;

  // One sound at up to four points, such as footsteps.
  bool playMultiAnimTimeSounds = false;
  std::string multiTimedSoundId;
  bool StopMultiAnimTimeSoundsOnExit = false;
  int numOfMultiSoundsToPlay = 0;
  float whenToStartMultiSound1 = 0, whenToStartMultiSound2 = 0, whenToStartMultiSound3 = 0, whenToStartMultiSound4 = 0;

  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state) override;
  void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state) override;
  void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state) override;

 private:
  bool HasTimedSound() const { return playAnimTimeSound && !timedSoundId.empty(); }
  bool HasMultiSound() const { return playMultiAnimTimeSounds && !multiTimedSoundId.empty(); }
  void FindActor(Ref<Animator> animator);
  void UpdateTimedSound(float phase);
  void UpdateMultiSound(float phase);
  void ArmMultiSounds();
  void Play(const std::string& id) const;
  void Stop(const std::string& id) const;

  Ref<Node> _actorTrans;
  int _lastRepetition = -1;
  bool wasEnterSoundPlayed = false;
  // Each is armed until its point has been passed.
  bool playSoundStart = true, playSoundStop = true;
  bool playMultiSound1 = true, playMultiSound2 = true, playMultiSound3 = true, playMultiSound4 = true;
};

}  // namespace KanvoVesko::Audio
