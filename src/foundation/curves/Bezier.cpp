/*
 * Samples a cubic curve at equal steps of its parameter and records the distance covered at each
 * sample, so that later queries can go by distance. SetPoints must run before those queries. The
 * sample vectors run in parallel: one index means the same sample in each.
 */
#include "foundation/curves/Bezier.h"

#include "foundation/utils/DebugLines.h"

namespace Wenmoor::GameUtils {
namespace {

constexpr float HandleToChordRatio = 0.4f;

float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void Bezier::SetPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int quality, bool optimizeTangents) {
  if (optimizeTangents) {
    const Vec3 leaving = Normalized(p1 - p0), arriving = Normalized(p3 - p2), chord = Normalized(p3 - p0);
    const float reach = chord == Zero ? 0 : HandleToChordRatio * Distance(p0, p3);
    // The weight is 1 when both handles lie along the chord, and a chord of 10 then gets handles
    // of length 4. With both at right angles to it, the weight is 1 - 1 = 0 and the handles stay
    // as given.
    const float weight = std::abs(Dot(leaving, arriving)) - SqrMagnitude(Cross(leaving, chord));
    p1 = Lerp(p1, p0 + leaving * reach, weight);
    p2 = Lerp(p2, p3 - arriving * reach, weight);
  }
  P0 = p0;
  P1 = p1;
  P2 = p2;
  P3 = p3;
  BreakIntoSegments(quality);
}

void Bezier::BreakIntoSegments(int quality) {
  length = gFactor = 0;
  distances.assign(1, 0);
  gFactors.assign(1, 0);
  Points.assign(1, P0);
  rays.assign(1, Ray(P0, P1 - P0));
  for (int i = 1; i <= quality; ++i) {
    const Ray ray = EvaluateRay(Fraction(i, quality));
    // Adds up straight chords, so the length comes out slightly short on a bend and improves with
    // quality.
    length += Distance(ray.origin, rays.back().origin);
    distances.push_back(length);
    gFactors.push_back(SqrMagnitude(ray.direction - rays.back().direction));
    gFactor = std::max(gFactor, gFactors.back());
    Points.push_back(ray.origin);
    rays.push_back(ray);
  }
}

// Repeated interpolation (de Casteljau). The last two points span the tangent, so their difference
// gives the direction without a separate derivative.
Ray Bezier::EvaluateRay(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const Vec3 middle = LerpUnclamped(p1, p2, t);
  const Vec3 behind = LerpUnclamped(LerpUnclamped(p0, p1, t), middle, t);
  const Vec3 ahead = LerpUnclamped(middle, LerpUnclamped(p2, p3, t), t);
  return {LerpUnclamped(behind, ahead, t), ahead - behind};
}

std::size_t Bezier::FirstSampleBeyond(float distance) const {
  return std::ranges::upper_bound(distances, distance) - distances.begin();
}

// The last sample at or before the distance: with samples at 0, 2 and 5, a distance of 3 gives 1.
// The test for 0 or less keeps the unsigned subtraction from wrapping on negative distances.
std::size_t Bezier::SegmentAt(float distance) const { return distance > 0 ? FirstSampleBeyond(distance) - 1 : 0; }

Vec3 Bezier::GetPoint(float distanceFromCurveBegin) const {
  const std::size_t segment = SegmentAt(distanceFromCurveBegin);
  return rays.at(segment).GetPoint(distanceFromCurveBegin - distances.at(segment));
}

Ray Bezier::GetRay(float distanceFromCurveBegin) const {
  const std::size_t segment = SegmentAt(distanceFromCurveBegin);
  Vec3 direction = rays.at(segment).direction;
  // The last sample has no successor to blend with, so its direction holds from there on.
  if (segment + 1 < rays.size()) {
    const float fraction = InverseLerp(distances[segment], distances[segment + 1], distanceFromCurveBegin);
    direction = Slerp(direction, rays[segment + 1].direction, fraction);
  }
  return {GetPoint(distanceFromCurveBegin), direction};
}

float Bezier::GetGFactor(float distanceFromCurveBegin) const {
  const std::size_t sample = FirstSampleBeyond(distanceFromCurveBegin);
  // A bend is stored with the later sample of its segment, hence no step back here; past the end
  // it is 0.
  return sample < gFactors.size() ? gFactors[sample] : 0;
}

float Bezier::GetApproximateLength() const {
  // The mean of the chord, which is never longer than the curve, and the handle polygon, which is
  // never shorter.
  return (Distance(P0, P3) + Distance(P0, P1) + Distance(P1, P2) + Distance(P2, P3)) / 2;
}

void Bezier::Debug(Color startColor, Color endColor, int quality) const {
  DrawEditorLines(P0, P1, P2, P3, startColor, endColor, quality);
}

void Bezier::DrawEditorLines(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Color startColor, Color endColor, int quality) {
  DebugLines::Draw(p0, p1, startColor);
  Vec3 from = p0;
  for (int i = 1; i < quality; ++i) {
    // The loop runs only from a quality of 2, so the divisor is at least 1.
    const float t = Fraction(i, quality - 1);
    const Vec3 to = EvaluateRay(p0, p1, p2, p3, t).origin;
    DebugLines::Draw(std::exchange(from, to), to, Lerp(startColor, endColor, t));
  }
  DebugLines::Draw(p2, p3, quality > 1 ? endColor : startColor);
}

}  // namespace Wenmoor::GameUtils
