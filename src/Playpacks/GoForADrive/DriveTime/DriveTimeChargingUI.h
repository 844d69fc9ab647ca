#pragma once

#include "activity/sound/AudioPlayer.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::GoForADrive {

// The petrol gauge over the car at a petrol stop. It pops up, flashes while it waits, fills while the nozzle is in,
// and gives a bump and shrinks away once full.
class DriveTimeChargingUI : public Component {
 public:
  struct AudioPlayers {
    Ref<Audio::AudioPlayer> revealed, hidden, flashOn, flashOff, startFilling, fillingLoop, fillingComplete;
    bool ShouldPlay = false;  // only while its activity is in view
  };
  static constexpr float baseScaleDuration = 0.4f;
  static constexpr float baseFillDuration = 4.5f;
  static constexpr float flashDelay = 0.5f;
  static constexpr Vec3 revealedScale = One, hiddenScale = Zero;
  static constexpr const char* resumePetrolRefill = "resumePetrolRefill";
  static constexpr const char* pausePetrolRefill = "pausePetrolRefill";

  Ref<Node> group;      // its scale shows and hides the gauge
  Ref<Node> fillPivot;  // its x scale is the fill
  AudioPlayers audioPlayers;
  bool IsActive = false;  // shown, or on its way
  Event<> OnFilled;

  float FillAmount() const;
  void SetFillAmount(float value);
  bool IsFilled() const { return FillAmount() >= 1; }
  AudioPlayers& AudioPlayer() { return audioPlayers; }

  void Reveal(Callback<> completion);
  void ReveaUI() { Reveal({}); }
  // Only HideUI switches the group off once it has shrunk.
  void Hide(Callback<> completion);
  void HideUI();
  // The bump; full, it then says so.
  void Filled(Callback<> completion);
  void FilledUI() { Filled({}); }
  void StartFilling(float targetAmount, Callback<> completion);
  void StopFilling();
  // The idle prompt: a dip and a swell.
  void Timeout();
  void ResetFill();

 protected:
  void OnCreate() override;

 private:
  void Play(Ref<Audio::AudioPlayer> player) const;
  void StartFlashing();
  void ScaleTo(Vec3 target, Callback<> completion);
  Routine ScaleRoutine(Vec3 target, Callback<> completion);
  Routine FilledRoutine(Callback<> completion);
  Routine TimeoutRoutine();
  Routine FlashingRoutine();
  Routine FillRoutine(float target, Callback<> completion);

  RoutineHandle scaleRoutine, fillRoutine, flashingRoutine;
};

}  // namespace KanvoVesko::GoForADrive
