#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Audio {

// Starts and stops the ambience and music of one activity. An empty id does nothing.
class AbstractSceneAudioPlayer : public Component {
 public:
  enum class SceneEnvironment { None, Indoors, Outdoors };

  virtual void PlayBackgroundMusic(const std::string& id) = 0;
  virtual void StopBackgroundMusic(const std::string& id) = 0;
  virtual void PlayAmbientLoop(const std::string& id) = 0;
  virtual void StopAmbientLoop(const std::string& id) = 0;
  virtual void SetSceneEnvironment(SceneEnvironment env) = 0;

 protected:
  void OnStart() override;

  bool isBackgroundMusicAllowed = false;  // read once, at the start
};

// Plays them as sound groups, stereo or flat. A loop that still sounds, even while it fades, is not started again.
class SoundGroupSceneAudioPlayer : public AbstractSceneAudioPlayer {
 public:
  void PlayBackgroundMusic(const std::string& id) override;
  void StopBackgroundMusic(const std::string& id) override;
  void PlayAmbientLoop(const std::string& id) override;
  void StopAmbientLoop(const std::string& id) override;
  void SetSceneEnvironment(SceneEnvironment env) override;

 private:
  static constexpr float ambientFadeOutDuration = 1;
  static constexpr float backgroundMusicFadeOutDuration = 0.3f;
  static constexpr auto outdoorSceneEvent = "switchto_outdoor_mixer";
  static constexpr auto indoorSceneEvent = "switchto_indoor_mixer";
};

// Switches to the indoor or outdoor mix when its activity slides in.
class SceneEnvironmentAudioSwitcher : public Component {
 public:
  AbstractSceneAudioPlayer::SceneEnvironment environment = AbstractSceneAudioPlayer::SceneEnvironment::None;
  Ref<AbstractSceneAudioPlayer> audioPlayer;

  void HandleTransitionIn() { audioPlayer->SetSceneEnvironment(environment); }
};

}  // namespace KanvoVesko::Audio
