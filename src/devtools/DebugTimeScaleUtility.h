#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {

// Pauses, slows and speeds up the whole game, for looking into a fault.
class DebugTimeScaleUtility {
 public:
  enum class PlaybackMode { Paused, Default, SlowMo, FastForward };

  static float TimeScale() { return Time::Scale(); }
  static void SetTimeScale(float scale) { Time::SetScale(scale); }

  // A new speed applies at once if that mode is on.
  static float SlowMoSpeed() { return slowMoSpeed; }
  static void SetSlowMoSpeed(float speed) {
    slowMoSpeed = speed;
    if (playbackMode == PlaybackMode::SlowMo) SlowMo();
  }
  static float FastForwardSpeed() { return fastForwardSpeed; }
  static void SetFastForwardSpeed(float speed) {
    fastForwardSpeed = speed;
    if (playbackMode == PlaybackMode::FastForward) FastForward();
  }

  static void DefaultSpeed() { Play(PlaybackMode::Default, 1); }
  static void Pause() { Play(PlaybackMode::Paused, 0); }
  static void SlowMo() { Play(PlaybackMode::SlowMo, slowMoSpeed); }
  static void FastForward() { Play(PlaybackMode::FastForward, fastForwardSpeed); }

 private:
  static void Play(PlaybackMode mode, float scale) {
    playbackMode = mode;
    SetTimeScale(scale);
  }

  static inline float slowMoSpeed = 0.1f;
  static inline float fastForwardSpeed = 3;
  static inline PlaybackMode playbackMode = PlaybackMode::Default;
};

}  // namespace KanvoVesko
