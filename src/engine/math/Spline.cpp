/*
 * Walks a chain of Bezier curves at even speed. The constructor samples the chain into a table of
 * running chord lengths; PointAt then turns a fraction of the total into a parameter through that
 * table and evaluates the curve there. ParameterAt and Evaluate need at least two knots, which
 * PointAt and the constructor check first.
 */
#include "engine/math/Spline.h"

#include "engine/core/Lists.h"

namespace Engine {
namespace {
constexpr int SamplesPerCurve = 64;
}

Spline::Spline(std::vector<Knot> given) : knots(std::move(given)) {
  if (knots.size() < 2) return;
  distances.push_back(0);
  Vec3 previous = knots.front().position;
  // Entry i belongs to parameter i / SamplesPerCurve, and entry 0 is the start, so three knots
  // make 129 entries.
  for (int i = 1; i <= (CountOf(knots) - 1) * SamplesPerCurve; ++i) {
    const Vec3 point = Evaluate(static_cast<float>(i) / SamplesPerCurve);
    distances.push_back(distances.back() + Distance(previous, point));
    previous = point;
  }
}

Vec3 Spline::PointAt(float fraction) const {
  if (knots.size() < 2) return knots.empty() ? Zero : knots.front().position;
  return Evaluate(ParameterAt(fraction));
}

// By a short chord, which also has a direction at a knot without handles.
Vec3 Spline::DirectionAt(float fraction) const {
  constexpr float HalfChord = 0.002f;
  // PointAt clamps again, so at either end the chord covers one side instead of vanishing.
  return Normalized(PointAt(Clamp01(fraction) + HalfChord) - PointAt(Clamp01(fraction) - HalfChord));
}

float Spline::ParameterAt(float fraction) const {
  const float distance = Clamp01(fraction) * Length();
  // Leaving out the first and last entries keeps both neighbours inside the table, even for
  // fractions 0 and 1.
  const auto after = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
  const auto before = after - 1;
  // Halfway between entries 10 and 11 gives 10.5 / 64. Equal neighbours, as from knots in one
  // place, make InverseLerp return 0 instead of dividing by zero.
  return (static_cast<float>(before - distances.begin()) + InverseLerp(*before, *after, distance)) / SamplesPerCurve;
}

Vec3 Spline::Evaluate(float parameter) const {
  // The last knot's parameter would start a curve that does not exist; the clamp makes it t = 1 on
  // the last one.
  const int curve = ClampInt(FloorToInt(parameter), 0, CountOf(knots) - 2);
  const Knot &from = knots[curve], &to = knots[curve + 1];
  const Vec3 leaving = from.position + from.rotation * from.tangentOut;
  const Vec3 arriving = to.position + to.rotation * to.tangentIn;
  const float t = parameter - curve, u = 1 - t;
  return u * u * u * from.position + 3 * u * u * t * leaving + 3 * u * t * t * arriving + t * t * t * to.position;
}

}  // namespace Engine
