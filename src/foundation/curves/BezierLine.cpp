/*
 * Turns a chain of cubic curves into evenly timed samples and reads positions and rotations from
 * them by travelled length. Points given with a rotation first get handles, then take the same
 * path as points with handles of their own. Sampling happens in the constructor; later reads touch
 * just the stored line.
 */
#include "foundation/curves/BezierLine.h"

#include "foundation/curves/Bezier.h"

namespace KanvoVesko {
namespace {

// The length of a handle as a share of the distance to the neighbour: points 10 apart get handles
// of 4.
constexpr float TangentToSegmentRatio = 0.4f;

std::vector<BezierPoint> WithHandles(std::span<const BezierPointSimplified> poses) {
  const auto reach = [&](std::size_t from, std::size_t to) {
    return TangentToSegmentRatio * Distance(poses[from].Position, poses[to].Position);
  };
  std::vector<BezierPoint> points;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const Vec3 position = poses[i].Position, forward = poses[i].Rotation * Forward;
    // The first point has no curve behind it and the last none ahead; their outer handles of
    // length 1 are not read by the sampling.
    const float behind = i > 0 ? reach(i - 1, i) : 1;
    const float ahead = i + 1 < poses.size() ? reach(i, i + 1) : 1;
    points.push_back({position, position - forward * behind, position + forward * ahead});
  }
  return points;
}

Line Sampled(std::span<const BezierPoint> points, int quality) {
  std::vector<Vec3> samples;
  Bezier::GenerateLinePoints(points, quality, samples);
  return Line(samples);
}

}  // namespace

void Bezier::GenerateLinePoints(std::span<const BezierPoint> bezierPoints, int quality,
                                std::vector<Vec3>& refLinePoints) {
  refLinePoints.clear();
  for (std::size_t i = 1; i < bezierPoints.size(); ++i) {
    const BezierPoint &from = bezierPoints[i - 1], &to = bezierPoints[i];
    // Stops short of t = 1, because that place is the next curve's first sample and would appear
    // twice. Three points at quality 2 give t = 0 and 0.5 on each curve, then the closing point:
    // five samples.
    for (int sample = 0; sample < quality; ++sample) {
      const float t = static_cast<float>(sample) / static_cast<float>(quality);
      const Ray ray = GameUtils::Bezier::EvaluateRay(from.Position, from.RightTangent, to.LeftTangent, to.Position, t);
      refLinePoints.push_back(ray.origin);
    }
  }
  if (!bezierPoints.empty()) refLinePoints.push_back(bezierPoints.back().Position);
}

BezierLine::BezierLine(std::span<const BezierPointSimplified> bezierPointsSimplified, int quality)
    : BezierLine(WithHandles(bezierPointsSimplified), quality) {}

BezierLine::BezierLine(std::span<const BezierPoint> bezierPoints, int quality)
    : points(bezierPoints.begin(), bezierPoints.end()), line(Sampled(bezierPoints, quality)) {}

Vec3 BezierLine::GetPoint(float t) const {
  return LineVerts().size() < 2 ? Zero : line.GetPoint(Clamp01(t) * TotalDistance());
}

Quat BezierLine::GetRotation(float t) const {
  if (LineVerts().size() < 2) return Identity;
  const auto place = line.Locate(Clamp01(t) * TotalDistance());
  // Without a located segment the rotation of the last sample is used.
  if (!place) return RotationAtSample(LineVerts().size() - 1);
  return Slerp(RotationAtSample(place->segment), RotationAtSample(place->segment + 1), place->fraction);
}

// Towards the next sample; the last one looks the way it was reached.
Quat BezierLine::RotationAtSample(std::size_t sample) const {
  // Callers make sure of two samples, as the unsigned subtraction would wrap below that. Of five
  // samples, number 4 is turned back to 3 and looks along the last segment.
  const std::size_t from = std::min(sample, LineVerts().size() - 2);
  return LookRotation(LineVerts()[from + 1] - LineVerts()[from]);
}

}  // namespace KanvoVesko
