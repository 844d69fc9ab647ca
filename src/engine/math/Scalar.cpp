/*
 * Eases, wraps and compares single numbers. The angle functions find the short way with DeltaAngle
 * and then work on plain numbers, so their results may leave 0..360. The damping functions run the
 * vector version along the x axis, and their short forms pass in Time::Delta().
 */
#include "engine/math/Scalar.h"

#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace Engine {

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
  // Floor rounds down, so -30 with a length of 360 becomes 330. The clamp catches rounding at the
  // ends; a tiny negative value can still give the length itself.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// With a length of 3, a value of 4 repeats to 4 within 6, lies 1 from the middle and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  // Exactly half a turn stays +180.
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta) {
  Vec3 along = Right * velocity;
  const float result = SmoothDamp(Right * current, Right * target, along, smoothTime, maxSpeed, delta).x;
  velocity = along.x;
  return result;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::Delta());
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta) {
  // Aims at the equivalent of the target nearest to current: from 350 towards 10 it heads for 370.
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, delta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
  return SmoothDampAngle(current, target, velocity, smoothTime, maxSpeed, Time::Delta());
}

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // In double, because float cannot hold the largest int: it would round up to 2^31 and overflow
  // the cast.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The exact test is needed for equal infinities, whose difference is NaN, and for two zeros. The
// tolerance is relative, so nothing but zero equals zero.
bool Approximately(float a, float b) { return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b)); }

}  // namespace Engine
