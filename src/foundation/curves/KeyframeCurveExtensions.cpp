/*
 * Measures slopes and areas of a key curve by evaluating it at close points, and builds a new
 * curve from the slopes. Derivative runs the whole chain: it samples slopes, thins them out, adds
 * the rest as keys and smooths their tangents. The source curve is only read.
 */
#include "foundation/curves/KeyframeCurveExtensions.h"

#include <span>

#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::KeyframeCurveExtensions {
namespace {

// Ramer-Douglas-Peucker. Appends the points that are kept, but for the last one.
void Simplify(std::span<const Vec2> points, float tolerance, std::vector<Vec2>& kept) {
  std::size_t farthest = 0;
  // Rises with each farther point found, so the loop ends on the farthest one beyond the
  // tolerance.
  float sqrLimit = tolerance * tolerance;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const float sqrDistance = Utils::SqrDistanceToSegment2D(points[i], points.front(), points.back());
    if (sqrDistance > sqrLimit) {
      sqrLimit = sqrDistance;
      farthest = i;
    }
  }
  // Index 0 is never a candidate, so it means that all points between the ends are close enough to
  // drop.
  if (farthest == 0) return kept.push_back(points.front());
  // Both parts contain the split point, but a call leaves out its own last point, so it is
  // appended once, by the second part. Five points split at 2 become 0..2 and 2..4.
  Simplify(points.first(farthest + 1), tolerance, kept);
  Simplify(points.subspan(farthest), tolerance, kept);
}

std::vector<Vec2> Simplified(const std::vector<Vec2>& points, float tolerance) {
  if (tolerance <= 0 || points.size() < 3) return points;
  std::vector<Vec2> kept;
  Simplify(points, tolerance, kept);
  kept.push_back(points.back());
  return kept;
}

}  // namespace

float Differentiate(const AnimationCurve& curve, float x) {
  return Differentiate(curve, x, curve.Keys().at(0).time, curve.EndTime());
}

float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax) {
  // Far from zero, Delta is less than a float can tell apart.
  const float reach = std::max(Delta, std::abs(x) * std::numeric_limits<float>::epsilon());
  const float from = std::max(x - reach, xMin), to = std::min(x + reach, xMax);
  // An empty range has no width to divide by and counts as flat.
  return from == to ? 0 : (curve.Evaluate(to) - curve.Evaluate(from)) / (to - from);
}

float Integrate(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
  const float width = (xEnd - xStart) / static_cast<float>(sliceCount);
  // Each end belongs to one slice and weighs half; the inner points are shared by two and weigh
  // full. From 0 to 2 in 4 slices, the inner points are 0.5, 1 and 1.5. At least one slice is
  // needed.
  float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) / 2;
  for (int i = 1; i < sliceCount; ++i) sum += curve.Evaluate(xStart + static_cast<float>(i) * width);
  return sum * width;
}

std::vector<float> GetPointSlopes(const AnimationCurve& curve, int resolution) {
  std::vector<float> slopes;
  for (int i = 0; i < resolution; ++i) {
    // The time 1 itself is left out: a resolution of 4 gives 0, 0.25, 0.5 and 0.75.
    slopes.push_back(Differentiate(curve, static_cast<float>(i) / static_cast<float>(resolution)));
  }
  return slopes;
}

AnimationCurve Derivative(const AnimationCurve& curve, int resolution, float smoothing) {
  std::vector<Vec2> points;
  for (const float slope : GetPointSlopes(curve, resolution)) {
    // The size before the append is the index of this slope, which gives it back the time it was
    // measured at.
    points.emplace_back(static_cast<float>(points.size()) / static_cast<float>(resolution), slope);
  }
  AnimationCurve derived;
  for (const Vec2& point : Simplified(points, smoothing)) derived.AddKey({point.x, point.y});
  // Waits until all keys are in, because a smoothed tangent depends on the keys beside it.
  for (int i = 0; i < CountOf(derived.Keys()); ++i) derived.SmoothTangents(i);
  return derived;
}

}  // namespace Wenmoor::GameUtils::KeyframeCurveExtensions
