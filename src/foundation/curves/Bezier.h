#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::GameUtils {

// One cubic curve, sampled into a polyline that can be walked by distance. Write GameUtils::Bezier: the app has a
// Bezier of its own, for chains of curves (BezierLine.h).
class Bezier {
 public:
  // Has no samples until SetPoints.
  Bezier() = default;
  Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int quality) { SetPoints(p0, p1, p2, p3, quality, true); }

  // Optimising draws handles that lie along the chord towards 0.4 of its length, so that the curve cannot double back.
  void SetPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int quality, bool optimizeTangents);

  // By parameter, not clamped. The ray's direction is the tangent.
  Vec3 Evaluate(float t) const { return EvaluateRay(t).origin; }
  Ray EvaluateRay(float t) const { return EvaluateRay(P0, P1, P2, P3, t); }
  static Ray EvaluateRay(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

  // By distance. Beyond its ends the curve runs straight on.
  Vec3 GetPoint(float distanceFromCurveBegin) const;
  Ray GetRay(float distanceFromCurveBegin) const;
  float GetGFactor(float distanceFromCurveBegin) const;
  // Needs no samples.
  float GetApproximateLength() const;

  void Debug(Color startColor, Color endColor, int quality) const;
  static void DrawEditorLines(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Color startColor, Color endColor, int quality);

  Vec3 P0, P1, P2, P3;
  float length = 0;
  float gFactor = 0;         // the sharpest bend: the squared change of the tangent between two samples
  std::vector<Vec3> Points;  // quality + 1 samples

 private:
  void BreakIntoSegments(int quality);
  std::size_t FirstSampleBeyond(float distance) const;
  std::size_t SegmentAt(float distance) const;

  std::vector<float> distances;
  std::vector<Ray> rays;
  std::vector<float> gFactors;
};

}  // namespace Wenmoor::GameUtils
