/*
 * Plays a figure's voice lines on its own node and remembers the last.
 */
#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"

#include "activity/sound/SoundPlayer.h"

namespace KanvoVesko::TeaParty {

bool TeaPartyVOPlayer::IsPlaying() const { return SoundPlayer::Instance()->IsPlaying(lastVOID); }

void TeaPartyVOPlayer::PlayVO(const std::string& voID, bool forceOverCurrent) {
  if (!forceOverCurrent && IsPlaying()) return;
  // A forced line cuts off the last one, but only on this figure's node.
  SoundPlayer::Instance()->StopSoundOnTransform(lastVOID, GetNode());
  SoundPlayer::Instance()->PlaySoundOnTransform(voID, GetNode());
  lastVOID = voID;
}

}  // namespace KanvoVesko::TeaParty
