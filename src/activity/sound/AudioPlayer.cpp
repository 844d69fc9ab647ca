/*
 * Forwards play, stop and query calls to the shared sound player, after filling in the configured
 * sound and this component's own node where the caller gave none.
 */
#include "activity/sound/AudioPlayer.h"

#include "activity/sound/SoundPlayer.h"

namespace KanvoVesko::Audio {

void AudioPlayer::PlayAudio2DWith(const std::string& sound) { SoundPlayer::Instance()->PlaySound(GetSFXString(sound)); }

void AudioPlayer::StopAudio2DWith(const std::string& sound) { SoundPlayer::Instance()->StopSound(GetSFXString(sound)); }

void AudioPlayer::PlayAudio3DWith(Ref<Node> target, const std::string& sound) {
  SoundPlayer::Instance()->PlaySoundOnTransform(GetSFXString(sound), GetTargetTransform(target));
}

void AudioPlayer::StopAudio3DWith(Ref<Node> target, const std::string& sound) {
  // Sound and target are resolved as in PlayAudio3DWith, so the arguments that started a sound
  // also name it here, as long as oneshotSFX has not changed in between.
  SoundPlayer::Instance()->StopSoundOnTransform(GetSFXString(sound), GetTargetTransform(target));
}

bool AudioPlayer::IsPlaying2D(const std::string& sound) const {
  // No node is passed here, unlike in the 3D query below.
  return SoundPlayer::Instance()->IsPlaying(GetSFXString(sound));
}

bool AudioPlayer::IsPlaying3D(Ref<Node> target, const std::string& sound) const {
  return SoundPlayer::Instance()->IsPlaying(GetSFXString(sound), GetTargetTransform(target));
}

}  // namespace KanvoVesko::Audio
