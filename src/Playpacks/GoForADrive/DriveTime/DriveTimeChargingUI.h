#pragma once

#include "activity/sound/AudioPlayer.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::GoForADrive {

// The petrol gauge over the car. So far it only holds its fill and its sound players; it is not drawn yet.
class DriveTimeChargingUI : public Component {
 public:
  struct AudioPlayers {
    Ref<Audio::AudioPlayer> revealed, hidden, flashOn, flashOff, startFilling, fillingLoop, fillingComplete;
    bool ShouldPlay = false;  // only while its activity is in view
  };

  Ref<Node> group;
  Ref<Node> fillPivot;
  AudioPlayers audioPlayers;
  bool IsActive = false;

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = value; }
  bool IsFilled() const { return fillAmount >= 1; }
  AudioPlayers& AudioPlayer() { return audioPlayers; }

 private:
  float fillAmount = 0;
};

}  // namespace KanvoVesko::GoForADrive
