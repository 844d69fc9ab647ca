#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp, legal with crossed limits.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr int ClampInt(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Clamped; 0 when the ends coincide.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);

// Angles in degrees, taking the short way round.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped approach that never overshoots. With a delta of 0 nothing changes. The short forms use the
// step's delta.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);

// Halves go to the even neighbour. The integer forms saturate, and give 0 for NaN.
inline float Round(float value) { return std::nearbyint(value); }
int TruncateToInt(float value);
inline int RoundToInt(float value) { return TruncateToInt(Round(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

// Equal to about six digits.
bool Approximately(float a, float b);

}  // namespace Engine
