/*
 * Turns a fraction of time into a fraction of the way. Eased splits the enum value into a family
 * and a side; EaseIn has a curve for the In side alone, and the other sides are mirrored from it.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

// Each family has an In, an Out and an InOut in Ease, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut, Count };

float ElasticIn(float t, float strength) {
  constexpr float Period = 0.3f;
  const float amplitude = std::max(strength, 1.f);
  // Makes the curve arrive exactly: at t = 1 the sine is 1 / amplitude, and the product 1. An
  // amplitude below 1 would have no arcsine here.
  const float phase = std::asin(1 / amplitude);
  return amplitude * std::exp2(10 * (t - 1)) * std::sin((1 - t) * 2 * Pi / Period + Pi - phase);
}

// A ball let go at t = 1 that loses half its speed at each bounce, played backwards.
float BounceIn(float t) {
  constexpr float FirstFallsInAll = 2.75f;
  float sincePeak = (1 - t) * FirstFallsInAll;
  float halfArc = 1;
  // The limit of 0.2 allows three halvings, so the last half arc is 0.125 and ends at 2.75. At t =
  // 0.5, 1.375 becomes -0.125 in an arc of 0.5, giving 0.234.
  while (sincePeak > halfArc && halfArc > 0.2f) {
    sincePeak -= 1.5f * halfArc;
    halfArc /= 2;
  }
  return halfArc * halfArc - sincePeak * sincePeak;
}

float EaseIn(Family family, float t, float strength) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * ((strength + 1) * t - strength);
    case Family::Elastic: return ElasticIn(t, strength);
    case Family::Bounce: return BounceIn(t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float time, float strength) {
  // Some curves miss 0 at the start (Expo gives 2^-10), so the ends are set here. Linear and Snap
  // belong to no family and must not reach the division.
  if (time <= 0 || time >= 1 || ease == Ease::Linear) return Clamp01(time);
  if (ease == Ease::Snap) return 0;
  constexpr int Sides = static_cast<int>(Side::Count);
  // OutBack is 19: 19 / 3 is 6, Back, and 19 % 3 is 1, Out.
  const auto in = [&](float t) { return EaseIn(static_cast<Family>(static_cast<int>(ease) / Sides), t, strength); };
  switch (static_cast<Side>(static_cast<int>(ease) % Sides)) {
    case Side::In: return in(time);
    case Side::Out: return 1 - in(1 - time);
    // InOutQuad at 0.75 is 1 - in(0.5) / 2 = 0.875.
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
}

}  // namespace Engine
