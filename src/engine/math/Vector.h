#pragma once

#include <concepts>
#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace glm {

// GLM refuses `v * 2`.
template <length_t L, std::integral N>
constexpr vec<L, float> operator*(const vec<L, float>& v, N n) {
  return v * static_cast<float>(n);
}
template <length_t L, std::integral N>
constexpr vec<L, float> operator*(N n, const vec<L, float>& v) {
  return v * static_cast<float>(n);
}
template <length_t L, std::integral N>
constexpr vec<L, float> operator/(const vec<L, float>& v, N n) {
  return v / static_cast<float>(n);
}

}  // namespace glm

// Left-handed: +x right, +y up, +z forward. Vectors start at zero. Prefer these functions to GLM's own, which give NaN
// for degenerate input.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;

inline constexpr Vec3 Zero{0, 0, 0}, One{1, 1, 1};
inline constexpr Vec3 Right{1, 0, 0}, Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0}, Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1}, Backward{0, 0, -1};

constexpr Vec2 XY(Vec3 v) { return {v.x, v.y}; }
constexpr Vec2 XZ(Vec3 v) { return {v.x, v.z}; }
constexpr Vec3 ToVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

constexpr float SqrMagnitude(Vec2 v) { return Dot(v, v); }
constexpr float SqrMagnitude(Vec3 v) { return Dot(v, v); }
inline float Magnitude(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Magnitude(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Magnitude(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Magnitude(a - b); }

// Zero for a length of 1e-5 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampMagnitude(Vec2 v, float maxLength);
Vec3 ClampMagnitude(Vec3 v, float maxLength);

// The game's notion of equal vectors: closer than 1e-5. Operator == is exact.
inline bool Approximately(Vec2 a, Vec2 b) { return SqrMagnitude(a - b) < 1e-10f; }
inline bool Approximately(Vec3 a, Vec3 b) { return SqrMagnitude(a - b) < 1e-10f; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange);

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float delta);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed = Infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float delta);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed = Infinity);

// Degrees; 0 when either vector is zero. The flat signed angle is positive anticlockwise.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
inline Vec2 Reflect(Vec2 v, Vec2 normal) { return v - 2 * Dot(v, normal) * normal; }
inline Vec3 Reflect(Vec3 v, Vec3 normal) { return v - 2 * Dot(v, normal) * normal; }
// Some unit vector at right angles to v.
Vec3 AnyPerpendicular(Vec3 v);

// For matrices without perspective.
inline Vec3 MultiplyPoint(const Mat4& m, Vec3 point) { return Vec3(m * Vec4(point, 1)); }
inline Vec3 MultiplyVector(const Mat4& m, Vec3 vector) { return Vec3(m * Vec4(vector, 0)); }

}  // namespace Engine
