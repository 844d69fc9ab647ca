#pragma once

namespace Engine {

// How a movement spends its time. In starts slowly and Out ends slowly; Back overshoots, and Elastic rings.
// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
  Snap,  // stays at the start, and arrives all at once
};
// clang-format on

// Back then overshoots by a tenth of the way.
inline constexpr float DefaultEaseStrength = 1.70158f;

// The fraction of the way at a fraction of the time: exactly 0 up to 0, and 1 from 1 on. `strength` is the overshoot
// of Back and the amplitude of Elastic.
float Eased(Ease ease, float time, float strength = DefaultEaseStrength);

}  // namespace Engine
