/*
 * Converts between quaternions and Euler angles, an axis with an angle, directions and matrices,
 * and blends or steps between rotations. Directions are normalized first, and those too short to
 * have one lead to the identity instead of NaN. FromToRotation hands its axis to AngleAxis and
 * also serves LookRotation when up gives no roll. RotateTowards measures with Angle and then moves
 * by a share of that through SlerpUnclamped.
 */
#include "engine/math/Rotation.h"

#include <numbers>

namespace Engine {
namespace {

// Rounding leaves tiny negative angles, which must not read back as 360.
float WrappedDegrees(double radians) {
  const float degrees = static_cast<float>(radians * 180 / std::numbers::pi);
  // The input comes from atan2, so one added turn is enough: -90 gives 270, while -0.0005 gives 0.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * Deg2Rad;
  return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
  // The columns are the turned right, up and forward axes. Forward gives pitch and yaw, and the
  // heights of right and up give roll. Looking 30 degrees up has a forward.y of 0.5, hence a pitch
  // of -30, returned as 330.
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are one turn; it all goes to yaw.
  if (level < 1e-5) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Zero ? Identity : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Zero) return Identity;
  const Vec3 right = Normalized(Cross(Normalized(up), forward));
  // Here forward runs along up, or up is zero, so no sideways axis exists; the shortest turn from
  // Forward stands in.
  if (right == Zero) return FromToRotation(Forward, forward);
  return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Normalized(Cross(from, to));
  // Parallel directions have no cross product. For opposite ones a perpendicular axis carries the
  // half turn; for equal ones the angle is 0 and the axis does not matter.
  return AngleAxis(Angle(from, to), axis == Zero ? AnyPerpendicular(from) : axis);
}

void ToAngleAxis(Quat rotation, float& degrees, Vec3& axis) {
  const Vec3 imaginary{rotation.x, rotation.y, rotation.z};
  const float length = Magnitude(imaginary);
  // The result lies in 0..360; a negative w gives more than 180, the long way round.
  degrees = 2 * std::atan2(length, rotation.w) * Rad2Deg;
  axis = length > 0 ? imaginary / length : Right;
}

Quat Normalized(Quat rotation) {
  const float length = std::sqrt(Dot(rotation, rotation));
  return length < 1e-12f ? Identity : rotation / length;
}

// q and -q are the same rotation, hence the abs. Approximately also catches dots that rounding
// pushed above 1, where acos would give NaN; it makes angles below about 0.16 degrees read as 0.
float Angle(Quat a, Quat b) { return Approximately(a, b) ? 0 : 2 * std::acos(std::abs(Dot(a, b))) * Rad2Deg; }

Quat LerpUnclamped(Quat from, Quat to, float t) { return Normalized(from * (1 - t) + to * (t * Sign(Dot(from, to)))); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // The test for 0 comes first because a negative maxDegrees would otherwise reach the division.
  return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
