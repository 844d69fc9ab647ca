#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Audio {

// Plays the sound groups and events of content/sounds by name. The forms without a node are flat when they start a
// sound, and otherwise concern every voice of the group. Each Play tells whether a voice started.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;

  virtual bool PlaySound(const std::string& id) = 0;
  virtual void StopSound(const std::string& id) = 0;
  virtual void FadeOutSound(const std::string& id, float duration) = 0;
  virtual bool PlaySoundOnTransform(const std::string& id, Ref<Node> xform) = 0;
  virtual void StopSoundOnTransform(const std::string& id, Ref<Node> xform) = 0;
  virtual void FadeOutSoundOnTransform(const std::string& id, Ref<Node> xform, float duration) = 0;
  virtual void TriggerCustomEvent(const std::string& eventName, Ref<Node> xform) = 0;
  virtual bool IsPlaying(const std::string& id) const = 0;
  virtual bool IsPlaying(const std::string& id, Ref<Node> xform) const = 0;
  // Plays only when the parents have switched the English catchphrases on.
  virtual bool PlayCatchphrase(const std::string& catchphrase, Ref<Node> xForm) = 0;
};

// A back end for SoundPlayer.
class AbstractSoundPlayerDecorator : public ISoundPlayer {
 public:
  virtual void PitchShift(const std::string& busName, float targetPitch) = 0;
};

}  // namespace KanvoVesko::Audio
