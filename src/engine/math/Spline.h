#pragma once

#include <vector>

#include "engine/math/Rotation.h"

namespace Engine {

// An open chain of cubic Bezier curves, measured so that equal fractions are equal lengths along it.
class Spline {
 public:
  struct Knot {
    Vec3 position;
    Vec3 tangentIn;  // from the knot to its handles, in the knot's own frame
    Vec3 tangentOut;
    Quat rotation;
  };

  Spline() = default;
  explicit Spline(std::vector<Knot> knots);

  const std::vector<Knot>& Knots() const { return knots; }
  float Length() const { return distances.empty() ? 0 : distances.back(); }

  // Fractions of the length, clamped. Without knots the point is zero; without length, so is the direction.
  Vec3 PointAt(float fraction) const;
  Vec3 DirectionAt(float fraction) const;

 private:
  // The parameter runs from 0 at the first knot, by 1 a knot.
  float ParameterAt(float fraction) const;
  Vec3 Evaluate(float parameter) const;

  std::vector<Knot> knots;
  std::vector<float> distances;  // from the start, at even steps of the parameter
};

}  // namespace Engine
