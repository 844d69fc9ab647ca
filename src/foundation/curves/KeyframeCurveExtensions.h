#pragma once

#include "foundation/Prelude.h"

// Numeric calculus on key curves.
namespace Wenmoor::GameUtils::KeyframeCurveExtensions {

// Half the width over which a slope is measured.
inline constexpr float Delta = 0.000001f;

// Between the first key and the last; throws without keys.
float Differentiate(const AnimationCurve& curve, float x);
// One-sided at the limits.
float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax);
// By the trapezoid rule.
float Integrate(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount);

// The slopes at the times i / resolution.
std::vector<float> GetPointSlopes(const AnimationCurve& curve, int resolution);

// The curve of those slopes, less the keys that lie within `smoothing` of a straight line.
AnimationCurve Derivative(const AnimationCurve& curve, int resolution, float smoothing);

}  // namespace Wenmoor::GameUtils::KeyframeCurveExtensions
