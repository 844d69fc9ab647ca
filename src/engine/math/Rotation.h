#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

// Angles are in degrees; +90 about y turns forward to right. `a * b` applies b first, and `q * v` turns a vector.
namespace Engine {

using Quat = glm::quat;  // starts as the identity; GLM's constructor takes w first

inline constexpr Quat Identity{1, 0, 0, 0};

// Applies z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Each in 0..360.
Vec3 EulerAngles(Quat rotation);

// The identity for a zero axis, direction or vector.
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
void ToAngleAxis(Quat rotation, float& degrees, Vec3& axis);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline float Dot(Quat a, Quat b) { return glm::dot(a, b); }
Quat Normalized(Quat rotation);
float Angle(Quat a, Quat b);
inline bool Approximately(Quat a, Quat b) { return std::abs(Dot(a, b)) > 0.999999f; }
inline bool IsFinite(Quat q) { return std::isfinite(q.w) && IsFinite(Vec3{q.x, q.y, q.z}); }

// All take the short way round.
Quat LerpUnclamped(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
inline Quat Lerp(Quat from, Quat to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 Trs(Vec3 position, Quat rotation = Identity, Vec3 scale = One);

struct Pose {
  Vec3 position;
  Quat rotation;
};

}  // namespace Engine
