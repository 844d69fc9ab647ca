/*
 * Builds a jump from two parabolas that meet at an apex, and evaluates it by the fraction of its
 * time. The constructor finds the apex height, splits the time between rise and fall, and places
 * the apex to match. Evaluate then picks the half that t falls in.
 */
#include "foundation/curves/JumpCurve.h"

#include "foundation/curves/Bezier.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils {
namespace {

constexpr float LiftPerDistance = 0.75f;
constexpr float LeastLift = 3;
constexpr int ApexSamples = 20;

float ApexHeight(Vec3 start, Vec3 target, float multiplier) {
  // Just the distance across counts: 10 gives a lift of 7.5, while anything under 4 gets the least
  // lift of 3. The multiplier comes after that floor and can go below it.
  const float lift = std::max(LiftPerDistance * Magnitude(WithY(start - target, 0)), LeastLift) * multiplier;
  const Bezier arc(start, AddY(start, lift), AddY(target, lift), target, ApexSamples);
  float apex = target.y;
  for (const Vec3& point : arc.Points) apex = std::max(apex, point.y);
  return apex;
}

}  // namespace

JumpCurve::JumpCurve(Vec3 startPos, Vec3 targetPos, float jumpHeightMultiplier)
    : startPoint(targetPos), midPoint(targetPos), endPoint(targetPos) {
  // Leaves all three points on the target, so there is no zero duration to divide by.
  if (Approximately(startPos, targetPos)) return;
  const float apex = ApexHeight(startPos, targetPos, jumpHeightMultiplier);
  // A gravity of 1 will do, as only the ratio of the two times is used.
  const float rise = Utils::CalculateFallDuration(apex - startPos.y, 1);
  const float fall = Utils::CalculateFallDuration(apex - targetPos.y, 1);
  upDurationNormalized = InverseLerp(0, rise + fall, rise);
  startPoint = startPos;
  // Across, the apex lies at the same fraction as in time, which keeps the pace even through both
  // halves.
  midPoint = WithY(Lerp(startPos, targetPos, upDurationNormalized), apex);
}

Vec3 JumpCurve::Evaluate(float t) const {
  if (t >= 1 || std::isnan(t)) return endPoint;  // NaN is no time elapsed, of no duration
  if (t <= 0) return startPoint;
  // With no rise the fraction is 0 and a positive t never enters here, so the division is sound.
  if (t < upDurationNormalized) {
    const float u = t / upDurationNormalized;
    // The height slows towards the apex: half way through the rise, three quarters of it are done.
    return WithY(Lerp(startPoint, midPoint, u), Lerp(startPoint.y, midPoint.y, Easing::Quadratic::Out(u)));
  }
  const float u = InverseLerp(upDurationNormalized, 1, t);
  return WithY(Lerp(midPoint, endPoint, u), Lerp(midPoint.y, endPoint.y, Easing::Quadratic::In(u)));
}

float JumpCurve::CalculateTotalJumpDuration(float g) const {
  return Utils::CalculateFallDuration(midPoint.y - startPoint.y, g) +
         Utils::CalculateFallDuration(midPoint.y - endPoint.y, g);
}

}  // namespace Wenmoor::GameUtils
