/*
 * Plays voice lines on its node and remembers the id of the last one.
 */
#include "activity/voices/TokkelVoPlayer.h"

#include "activity/sound/SoundPlayer.h"

namespace KanvoVesko::Audio {

bool TokkelVoPlayer::IsPlaying() const { return SoundPlayer::Instance()->IsPlaying(currentId); }

void TokkelVoPlayer::PlayVo(const std::string& id, bool forceOverCurrent) {
  if (id.empty() || (!forceOverCurrent && IsPlaying())) return;
  // A forced line must silence the current one first, or both would sound.
  SoundPlayer::Instance()->StopSoundOnTransform(currentId, GetNode());
  SoundPlayer::Instance()->PlaySoundOnTransform(id, GetNode());
  currentId = id;
}

}  // namespace KanvoVesko::Audio
