#pragma once

#include <span>

#include "foundation/geometry/Line.h"

namespace KanvoVesko {

// A point of a chain of cubic curves. The tangents are the positions of its handles, not directions.
struct BezierPoint {
  Vec3 Position;
  Vec3 LeftTangent;   // towards the previous point
  Vec3 RightTangent;  // towards the next
};

// A point whose handles lie along its forward axis.
struct BezierPointSimplified {
  Vec3 Position;
  Quat Rotation;
};

namespace Bezier {

// `quality` samples for each curve of the chain, and its last point. Reuses the list's memory.
void GenerateLinePoints(std::span<const BezierPoint> bezierPoints, int quality, std::vector<Vec3>& refLinePoints);

}  // namespace Bezier

// A chain of curves, sampled once and read by the fraction of its length.
class BezierLine {
 public:
  BezierLine(std::span<const BezierPointSimplified> bezierPointsSimplified, int quality);
  BezierLine(std::span<const BezierPoint> bezierPoints, int quality);

  // `t` is clamped to 0..1. With fewer than two samples they give zero and the identity.
  Vec3 GetPoint(float t) const;
  Quat GetRotation(float t) const;

  const std::vector<BezierPoint>& BezierPoints() const { return points; }
  const std::vector<Vec3>& LineVerts() const { return line.Positions(); }
  float TotalDistance() const { return line.Length(); }

 private:
  Quat RotationAtSample(std::size_t sample) const;

  std::vector<BezierPoint> points;
  Line line;
};

}  // namespace KanvoVesko
