/*
 * Maps a fraction of time to a fraction of the way, one family of curves to a namespace. Many Out
 * curves are their In curve turned about the centre, 1 - In(1 - k), and many InOut curves put the
 * two together at half size through Joined. The functions keep no state and call one another
 * freely, so a change to an In also reaches the curves built on it.
 */
#include "foundation/curves/Easing.h"

#include "foundation/Prelude.h"

namespace Wenmoor::GameUtils::Easing {
namespace {

using Ease = float (*)(float);

// The first half of the time eases in to half way, the second half out from there.
float Joined(Ease in, Ease out, float k) { return k < 0.5f ? 0.5f * in(2 * k) : 0.5f * out(2 * k - 1) + 0.5f; }

// A sine with a period of 0.4, shifted by a quarter period so that it is -1 at m = 0. That makes
// SwellingWave end at 1 and FadingWave begin at 0.
float ElasticWave(float m) { return std::sin((m - 0.1f) * 2 * Pi / 0.4f); }
float SwellingWave(float k) { return -std::exp2(10 * (k - 1)) * ElasticWave(k - 1); }
float FadingWave(float k) { return std::exp2(-10 * k) * ElasticWave(k) + 1; }

}  // namespace

float Quadratic::In(float k) { return k * k; }
float Quadratic::Out(float k) { return k * (2 - k); }
// At k = 0.75 the second half is at 0.5, where Out gives 0.75, so the result is 0.5 * 0.75 + 0.5 =
// 0.875.
float Quadratic::InOut(float k) { return Joined(In, Out, k); }

float Cubic::In(float k) { return k * k * k; }
float Cubic::Out(float k) { return 1 - In(1 - k); }
float Cubic::InOut(float k) { return Joined(In, Out, k); }

float Quartic::In(float k) { return k * k * k * k; }
float Quartic::Out(float k) { return 1 - In(1 - k); }
float Quartic::InOut(float k) { return Joined(In, Out, k); }

float Quintic::In(float k) { return k * k * k * k * k; }
float Quintic::Out(float k) { return 1 - In(1 - k); }
float Quintic::InOut(float k) { return Joined(In, Out, k); }

float Sinusoidal::In(float k) { return 1 - std::cos(k * Pi / 2); }
float Sinusoidal::Out(float k) { return std::sin(k * Pi / 2); }
float Sinusoidal::InOut(float k) { return 0.5f * (1 - std::cos(Pi * k)); }

// The power never reaches zero: at k = 0 it would still be 2^-10, about 0.001, so the start is set
// by hand.
float Exponential::In(float k) { return k == 0 ? 0 : std::exp2(10 * (k - 1)); }
float Exponential::Out(float k) { return Approximately(k, 1) ? 1 : 1 - std::exp2(-10 * k); }
float Exponential::InOut(float k) {
  // Mirrors In instead of using Out, so the end is exactly 1 by way of In's case for zero.
  return Joined(In, [](float half) { return 1 - In(1 - half); }, k);
}

// Takes k within -1..1; past that the root is of a negative number and gives NaN.
float Circular::In(float k) { return 1 - std::sqrt(1 - k * k); }
float Circular::Out(float k) { return std::sqrt(1 - (k - 1) * (k - 1)); }
float Circular::InOut(float k) { return Joined(In, Out, k); }

// The wave is still about 0.001 off at its far end, so both ends are returned as they are.
float Elastic::In(float k) { return k == 0 || k == 1 ? k : SwellingWave(k); }
float Elastic::Out(float k) { return k == 0 || k == 1 ? k : FadingWave(k); }
float Elastic::InOut(float k) { return Joined(SwellingWave, FadingWave, k); }

float Back::In(float k, float overShoot) { return k * k * ((overShoot + 1) * k - overShoot); }
float Back::In(float k) { return In(k, s); }
float Back::Out(float k) { return 1 - In(1 - k); }
// Halving the curve halves its dip too, hence the stronger s2: it dips by about 0.2, which comes
// out as 0.1, the same as In with s.
float Back::InOut(float k) { return k < 0.5f ? 0.5f * In(2 * k, s2) : 1 - 0.5f * In(2 - 2 * k, s2); }

float Bounce::In(float k) { return 1 - Out(1 - k); }
float Bounce::Out(float k) {
  constexpr float Span = 2.75f;
  // Each hop is a parabola whose base is 1 less the square of its half width, so neighbours meet
  // at 1. The second runs from 1 to 2 around 1.5, and 0.5 * 0.5 + 0.75 = 1.
  const auto hop = [k](float middle, float base) { return Span * Span * Quadratic::In(k - middle / Span) + base; };
  if (k < 1 / Span) return hop(0, 0);
  if (k < 2 / Span) return hop(1.5f, 0.75f);
  if (k < 2.5f / Span) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}
float Bounce::InOut(float k) { return Joined(In, Out, k); }

}  // namespace Wenmoor::GameUtils::Easing
