#include "activity/sound/SceneAudioPlayer.h"

#include "activity/sound/GlobalAudio.h"
#include "engine/audio/Sounds.h"

namespace KanvoVesko::Audio {
namespace {

void PlayUnlessSounding(const std::string& id) {
  if (!Sounds::IsPlaying(id)) Sounds::Play(id);
}

}  // namespace

void AbstractSceneAudioPlayer::OnStart() { isBackgroundMusicAllowed = GlobalAudio::ShouldPlayBackgroundMusic(); }

void SoundGroupSceneAudioPlayer::PlayBackgroundMusic(const std::string& id) {
  if (isBackgroundMusicAllowed) PlayUnlessSounding(id);
}

void SoundGroupSceneAudioPlayer::StopBackgroundMusic(const std::string& id) {
  Sounds::FadeOut(id, backgroundMusicFadeOutDuration);
}

void SoundGroupSceneAudioPlayer::PlayAmbientLoop(const std::string& id) { PlayUnlessSounding(id); }

void SoundGroupSceneAudioPlayer::StopAmbientLoop(const std::string& id) { Sounds::FadeOut(id, ambientFadeOutDuration); }

void SoundGroupSceneAudioPlayer::SetSceneEnvironment(SceneEnvironment env) {
  if (env == SceneEnvironment::None) return;
  Sounds::FireEvent(env == SceneEnvironment::Outdoors ? outdoorSceneEvent : indoorSceneEvent, GetNode());
}

}  // namespace KanvoVesko::Audio
