/*
 * Passes each call on unchanged to one back end and hands back its answer, so callers depend on
 * this class and not on the engine's sounds. It decides nothing itself, and the back end has to be
 * in place before the first call.
 */
#pragma once

#include "activity/sound/ISoundPlayer.h"
#include "foundation/services/SingletonDataAsset.h"

namespace KanvoVesko::Audio {

// The way to all of the app's sound: SoundPlayer::Instance()->PlaySound("sfx_pop"). It only forwards to its back end.
class SoundPlayer : public Wenmoor::Tools::SingletonDataAsset<SoundPlayer>, public ISoundPlayer {
 public:
  // Every method goes through this pointer, so it must be set first. Its type is the decorator,
  // not ISoundPlayer, because PitchShift is declared only there.
  std::shared_ptr<AbstractSoundPlayerDecorator> soundPlayerDecorator;

  bool PlaySound(const std::string& id) override { return soundPlayerDecorator->PlaySound(id); }
  void StopSound(const std::string& id) override { soundPlayerDecorator->StopSound(id); }
  void FadeOutSound(const std::string& id, float duration) override {
    soundPlayerDecorator->FadeOutSound(id, duration);
  }
  bool PlaySoundOnTransform(const std::string& id, Ref<Node> xform) override {
    return soundPlayerDecorator->PlaySoundOnTransform(id, xform);
  }
  void StopSoundOnTransform(const std::string& id, Ref<Node> xform) override {
    soundPlayerDecorator->StopSoundOnTransform(id, xform);
  }
  void FadeOutSoundOnTransform(const std::string& id, Ref<Node> xform, float duration) override {
    soundPlayerDecorator->FadeOutSoundOnTransform(id, xform, duration);
  }
  void TriggerCustomEvent(const std::string& eventName, Ref<Node> xform) override {
    soundPlayerDecorator->TriggerCustomEvent(eventName, xform);
  }
  bool IsPlaying(const std::string& id) const override { return soundPlayerDecorator->IsPlaying(id); }
  bool IsPlaying(const std::string& id, Ref<Node> xform) const override {
    return soundPlayerDecorator->IsPlaying(id, xform);
  }
  // The parents' switch is not asked here. A new back end has to ask it itself.
  bool PlayCatchphrase(const std::string& catchphrase, Ref<Node> xForm) override {
    return soundPlayerDecorator->PlayCatchphrase(catchphrase, xForm);
  }
  // Not part of ISoundPlayer, so a caller needs the SoundPlayer itself.
  void PitchShift(const std::string& busName, float targetPitch) {
    soundPlayerDecorator->PitchShift(busName, targetPitch);
  }
};

}  // namespace KanvoVesko::Audio
