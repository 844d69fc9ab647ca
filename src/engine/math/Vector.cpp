/*
 * Measures, turns, projects and smooths vectors, with defined results for zero or parallel input.
 * Vectors of length 1e-5 or less count as having no direction: Normalized returns zero for them,
 * and Slerp and RotateTowards fall back to straight movement. Otherwise those two share Turned,
 * which handles direction and length separately. Most flat versions lift their input to z = 0,
 * call the spatial one and drop z again.
 */
#include "engine/math/Vector.h"

#include "engine/core/Time.h"
#include "engine/math/Rotation.h"

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;
constexpr float ShortestSmoothTime = 1e-4f;

// Turns `from` towards `to` and gives the result a new length.
Vec3 Turned(Vec3 from, Vec3 to, float degrees, float length) {
  // Both inputs need a direction, which the callers check. They are normalized before the cross
  // product because two vectors of length 0.001 would give at most 1e-6, which counts as zero.
  // Opposite vectors have no axis of their own, so a perpendicular one is chosen.
  const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
  return AngleAxis(degrees, axis == Zero ? AnyPerpendicular(from) : axis) * Normalized(from) * length;
}

bool HasDirection(Vec3 v) { return Magnitude(v) > ShortestDirection; }

}  // namespace

Vec3 Normalized(Vec3 v) { return HasDirection(v) ? v / Magnitude(v) : Zero; }
Vec2 Normalized(Vec2 v) { return XY(Normalized(ToVec3(v))); }

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
  // An infinite limit squares to infinity and leaves finite vectors as they are.
  return SqrMagnitude(v) > maxLength * maxLength ? v / Magnitude(v) * maxLength : v;
}
Vec2 ClampMagnitude(Vec2 v, float maxLength) { return XY(ClampMagnitude(ToVec3(v), maxLength)); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
  return Turned(from, to, Angle(from, to) * Clamp01(t), Lerp(Magnitude(from), Magnitude(to), t));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The test for 0 matters when maxDistance is negative, which moves away from the target and
  // would divide by zero at it.
  return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  return XY(MoveTowards(ToVec3(current), ToVec3(target), maxDistance));
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange) {
  if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthChange);
  // Angle is in degrees, so the limit is converted first. Taking the smaller of the two stops the
  // turn at the target.
  return Turned(current, target, std::min(Angle(current, target), maxRadians * Rad2Deg),
                MoveTowards(Magnitude(current), Magnitude(target), maxLengthChange));
}

// The exact solution of a critically damped spring over one step.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float delta) {
  // Velocity is left alone too, so a paused step resumes where it stopped.
  if (delta <= 0) return current;
  // Keeps the frequency finite for a smoothTime of 0.
  smoothTime = std::max(smoothTime, ShortestSmoothTime);
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * delta);
  // Limits speed by pulling the goal closer: with a maxSpeed of 10 and a smoothTime of 0.5, the
  // spring sees at most 5 units of distance.
  const Vec3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vec3 drift = (velocity + frequency * offset) * delta;
  // current - offset is the goal, possibly the closer one. From 0 to 10 at rest, with a smoothTime
  // of 1 and a delta of 0.5, the decay is about 0.368, offset and drift are both -10, and next is
  // about 2.64 with a velocity of about 7.36.
  const Vec3 next = current - offset + (offset + drift) * decay;
  // Positive when next lies beyond the real target as seen from current. The velocity must then go
  // to zero as well, or the following step would carry on past it. At the target itself the dot is
  // 0, so a remaining velocity still acts.
  const bool overshoots = Dot(target - current, next - target) > 0;
  velocity = overshoots ? Zero : (velocity - frequency * drift) * decay;
  return overshoots ? target : next;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::Delta());
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float delta) {
  Vec3 spatial = ToVec3(velocity);
  const Vec3 result = SmoothDamp(ToVec3(current), ToVec3(target), spatial, smoothTime, maxSpeed, delta);
  velocity = XY(spatial);
  return XY(result);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::Delta());
}

float Angle(Vec3 from, Vec3 to) {
  if (SqrMagnitude(from) * SqrMagnitude(to) < 1e-30f) return 0;
  // Needs no unit vectors and stays accurate near 0 and 180 degrees, where acos loses digits.
  return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Rad2Deg;
}
float Angle(Vec2 from, Vec2 to) { return Angle(ToVec3(from), ToVec3(to)); }

// Sign counts zero as positive, so exactly opposite vectors give +180 whatever the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }
float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(ToVec3(from), ToVec3(to), Forward); }

Vec3 Project(Vec3 v, Vec3 onto) {
  const float lengthSquared = SqrMagnitude(onto);
  // The limit is far below that of Normalized, so short vectors still project; it just keeps the
  // division away from zero.
  return lengthSquared < std::numeric_limits<float>::min() ? Zero : onto * (Dot(v, onto) / lengthSquared);
}

// A zero normal removes nothing and returns v unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 AnyPerpendicular(Vec3 v) {
  const Vec3 upright = Normalized(ProjectOnPlane(Up, v));
  // Within about 8 degrees of vertical, Up leaves too little after projection, so Right takes its
  // place. A zero v gives Up.
  return std::abs(Normalized(v).y) < 0.99f ? upright : Normalized(ProjectOnPlane(Right, v));
}

}  // namespace Engine
