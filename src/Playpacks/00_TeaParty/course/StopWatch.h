#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiText;
}

namespace KanvoVesko::TeaParty {

// The clock of a run, in seconds and hundredths. It blinks while it stands, and pulses each second while it goes. Its
// rectangle rests at no offset from its anchor, and slides up by its own height to hide.
class StopWatch : public Component {
 public:
  Ref<UiText> secondsText, milisecondsText;
  Ref<Node> pulseParent;
  AnimationCurve pulseCurve;

  float ElapsedTime() const { return elapsedTime; }
  void Show();
  void Hide();
  void Reset();
  void Play();
  void Stop() { measuringTime = false; }

 protected:
  void OnFixedTick() override { DisplayTime(elapsedTime); }
  void OnTick() override;

 private:
  void DisplayTime(float seconds);
  void ShowDigits(bool shown);
  void Pulse(float multiplier);
  void Flash();
  void SlideTo(Vec2 target, Callback<> onArrival);
  Routine AnimatePosRoutine(Vec2 target, Callback<> onArrival);

  double startTime = 0;
  float elapsedTime = 0, lastFlashTime = 0;
  bool measuringTime = false;
  int secs = 0;
  RoutineHandle slide;
};

}  // namespace KanvoVesko::TeaParty
