#pragma once

#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"

// The garden's music events. A piece starts only while the parents allow music.
namespace KanvoVesko::TeaParty {

inline void PlayMusic(const std::string& event, Ref<Node> source) {
  if (GlobalAudio::ShouldPlayBackgroundMusic()) SoundPlayer::Instance()->TriggerCustomEvent(event, source);
}

inline void StopMusic(const std::string& event, Ref<Node> source) {
  SoundPlayer::Instance()->TriggerCustomEvent(event, source);
}

inline void ChangeMusic(const std::string& stopEvent, const std::string& playEvent, Ref<Node> source) {
  StopMusic(stopEvent, source);
  PlayMusic(playEvent, source);
}

}  // namespace KanvoVesko::TeaParty
