/*
 * Turns each call of the player interface into a call on the engine's static Sounds and keeps no
 * state of its own, so any number of these would act on the same voices. Only the catchphrases
 * pass a condition first.
 */
#pragma once

#include "activity/sound/GlobalAudio.h"
#include "activity/sound/ISoundPlayer.h"
#include "engine/audio/Sounds.h"

namespace KanvoVesko::Audio {

// The back end that plays the engine's sound groups.
class SoundGroupSoundPlayerDecorator : public AbstractSoundPlayerDecorator {
 public:
  bool PlaySound(const std::string& id) override { return Sounds::Play(id); }
  void StopSound(const std::string& id) override { Sounds::Stop(id); }
  void FadeOutSound(const std::string& id, float duration) override { Sounds::FadeOut(id, duration); }
  bool PlaySoundOnTransform(const std::string& id, Ref<Node> xform) override { return Sounds::Play(id, xform); }
  void StopSoundOnTransform(const std::string& id, Ref<Node> xform) override { Sounds::Stop(id, xform); }
  void FadeOutSoundOnTransform(const std::string& id, Ref<Node> xform, float duration) override {
    Sounds::FadeOut(id, xform, duration);
  }
  void TriggerCustomEvent(const std::string& eventName, Ref<Node> xform) override {
    Sounds::FireEvent(eventName, xform);
  }
  bool IsPlaying(const std::string& id) const override { return Sounds::IsPlaying(id); }
  bool IsPlaying(const std::string& id, Ref<Node> xform) const override { return Sounds::IsPlaying(id, xform); }
  bool PlayCatchphrase(const std::string& catchphrase, Ref<Node> xForm) override {
    // The switch is read at each call, so a change counts from the next phrase. When it is off, &&
    // ends there: false then means the same to the caller as a sound that did not start.
    return GlobalAudio::AllowsCatchphrases() && PlaySoundOnTransform(catchphrase, xForm);
  }
  void PitchShift(const std::string& busName, float targetPitch) override { Sounds::SetBusPitch(busName, targetPitch); }
};

}  // namespace KanvoVesko::Audio
