#include "activity/sound/SceneAudioPlayer.h"

#include "activity/sound/GlobalAudio.h"
#include "engine/audio/Sounds.h"

namespace KanvoVesko::Audio {
namespace {

// The node ties the loop to its own activity. Without one it would end with the active scene, which in a carousel may
// be a neighbour that is about to be unloaded.
void PlayUnlessSounding(const std::string& id, Ref<Node> node) {
  if (!Sounds::IsPlaying(id)) Sounds::Play(id, node);
}

}  // namespace

void AbstractSceneAudioPlayer::OnStart() { isBackgroundMusicAllowed = GlobalAudio::ShouldPlayBackgroundMusic(); }

void SoundGroupSceneAudioPlayer::PlayBackgroundMusic(const std::string& id) {
  if (isBackgroundMusicAllowed) PlayUnlessSounding(id, GetNode());
}

void SoundGroupSceneAudioPlayer::StopBackgroundMusic(const std::string& id) {
  Sounds::FadeOut(id, backgroundMusicFadeOutDuration);
}

void SoundGroupSceneAudioPlayer::PlayAmbientLoop(const std::string& id) { PlayUnlessSounding(id, GetNode()); }

void SoundGroupSceneAudioPlayer::StopAmbientLoop(const std::string& id) { Sounds::FadeOut(id, ambientFadeOutDuration); }

void SoundGroupSceneAudioPlayer::SetSceneEnvironment(SceneEnvironment env) {
  if (env == SceneEnvironment::None) return;
  Sounds::FireEvent(env == SceneEnvironment::Outdoors ? outdoorSceneEvent : indoorSceneEvent, GetNode());
}

}  // namespace KanvoVesko::Audio
