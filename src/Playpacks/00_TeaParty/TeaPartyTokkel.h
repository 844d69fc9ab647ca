#pragma once

#include "figures/Tokkel.h"

namespace KanvoVesko::TeaParty {

// Speaks a figure's lines, one at a time. A line that is not forced is dropped while the last one still plays.
class TeaPartyVOPlayer : public Component {
 public:
  // Sound ids.
  std::string laughClipsID, cheerClipsID, jumpClipsID, landClipsID, effortClips_ShortID, effortClips_MediumID,
      pantingClipsID, annoyedClipsID, frustrtatedClipsID, dumDiDumClipsID, surprisedClipsID, amazedClipsID,
      eatingClipsID, burpingClipsID, drinkingClipsID, drinkSatisfiedClipsID;

  // Whether the last line is playing anywhere, on another figure too.
  bool IsPlaying() const;
  void PlayVO(const std::string& voID, bool forceOverCurrent);

  void PlayLaugh(bool forceOverCurrent) { PlayVO(laughClipsID, forceOverCurrent); }
  void PlayCheer(bool forceOverCurrent) { PlayVO(cheerClipsID, forceOverCurrent); }
  void PlayJump(bool forceOverCurrent) { PlayVO(jumpClipsID, forceOverCurrent); }
  void PlayLand(bool forceOverCurrent) { PlayVO(landClipsID, forceOverCurrent); }
  void PlayEffortShort(bool forceOverCurrent) { PlayVO(effortClips_ShortID, forceOverCurrent); }
  void PlayEffortMedium(bool forceOverCurrent) { PlayVO(effortClips_MediumID, forceOverCurrent); }
  void PlayPanting(bool forceOverCurrent) { PlayVO(pantingClipsID, forceOverCurrent); }
  void PlayAnnoyed(bool forceOverCurrent) { PlayVO(annoyedClipsID, forceOverCurrent); }
  void PlayFrustrated(bool forceOverCurrent) { PlayVO(frustrtatedClipsID, forceOverCurrent); }
  void PlayDumDiDum(bool forceOverCurrent) { PlayVO(dumDiDumClipsID, forceOverCurrent); }
  void PlaySurprised(bool forceOverCurrent) { PlayVO(surprisedClipsID, forceOverCurrent); }
  void PlayAmazed(bool forceOverCurrent) { PlayVO(amazedClipsID, forceOverCurrent); }
  void PlayEating(bool forceOverCurrent) { PlayVO(eatingClipsID, forceOverCurrent); }
  void PlayBurping(bool forceOverCurrent) { PlayVO(burpingClipsID, forceOverCurrent); }
  void PlayDrinking(bool forceOverCurrent) { PlayVO(drinkingClipsID, forceOverCurrent); }
  void PlayDrinkingSatisfied(bool forceOverCurrent) { PlayVO(drinkSatisfiedClipsID, forceOverCurrent); }

 private:
  std::string lastVOID;
};

// A figure of the garden. Its node carries a TeaPartyVOPlayer.
class TeaPartyTokkel : public Tokkel {
 public:
  Ref<TeaPartyVOPlayer> TeaPartyVoPlayer() const { return Get<TeaPartyVOPlayer>(); }
};

// The voice of a figure of the garden.
inline Ref<TeaPartyVOPlayer> VoiceOf(Ref<Tokkel> figure) { return figure->Get<TeaPartyVOPlayer>(); }

}  // namespace KanvoVesko::TeaParty
