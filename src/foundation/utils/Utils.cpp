/*
 * Holds the routines that call back later, and small pure functions on numbers, colours and
 * curves. The routines suspend frame by frame and end by running the caller's action. The numeric
 * helpers build on one another: the throw height comes from the fall distance, and the jump curve
 * from the sampled sine.
 */
#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::Utils {

Routine DoAfter(float time, Callback<> action) {
  if (time > 0) co_await WaitForSeconds(time);
  action();
}

Routine DoNextFrame(Callback<> action) {
  co_await NextFrame();
  action();
}

Routine DoActionForDuration(float duration, Callback<float> repeatAction, Callback<> completionAction) {
  // With a duration of 1 and frames of 0.4 the reports are 0, 0.4, 0.8 and then 1. A duration of 0
  // skips the loop, which also avoids the division, and both last calls run inside the starting
  // call.
  for (float timer = 0; timer < duration; timer += Time::Delta()) {
    repeatAction(timer / duration);
    co_await NextFrame();
  }
  repeatAction(1);
  completionAction();
}

// C++ keeps the sign of the dividend: -1 % 4 is -1, adding 4 gives 3, and the second remainder
// brings non-negative inputs back into range.
int Mod(int value, int modulo) { return (value % modulo + modulo) % modulo; }
float Mod(float value, float modulo) { return std::fmod(std::fmod(value, modulo) + modulo, modulo); }
float Loop(float t, float length) { return t >= 0 ? Repeat(t, length) : length - Repeat(-t, length); }
float Normalize(float value, float min, float max) { return (Clamp(value, min, max) - min) / (max - min); }

float RemapValue(float oldValue, float oldMin, float oldMax, float newMin, float newMax) {
  return (oldValue - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
}

float Sin(float t, float frequency, float amplitude) { return std::sin(t * Pi * frequency) * amplitude; }
float Cos(float t, float frequency, float amplitude) { return std::cos(t * Pi * frequency) * amplitude; }
Vec2 Abs(Vec2 v) { return glm::abs(v); }

Vec2 Polar(float length, float angleInRadians) {
  return length * Vec2{std::cos(angleInRadians), std::sin(angleInRadians)};
}

float CalculateFallDuration(float fallHeight, float g) { return std::sqrt(2 * fallHeight / g); }
float CalculateFallDistanceAtTime(float time, float g) { return time * g * time * 0.5f; }

float CalculateUpwardDistanceTravelled(float upwardForce, float g) {
  // The speed is used up after upwardForce / g seconds, and the rise mirrors a fall of that
  // length: 10 against a g of 10 takes 1 second and rises 5.
  return CalculateFallDistanceAtTime(upwardForce / g, g);
}

float PackTwoFloats(float value1, float value2, int precision) {
  const auto steps = static_cast<float>(precision);
  // value1 is the high digit and value2 the low one, in base `precision`. With 11 steps, 0.5 and
  // 0.25 give 5 * 11 + 2 = 57, which unpacks to 0.5 and 0.2. The largest result is precision
  // squared less one, so above 4096 steps a float can no longer hold each one exactly.
  return std::floor((steps - 1) * value2) + std::floor((steps - 1) * value1) * steps;
}

std::pair<float, float> UnpackTwoFloats(float packedValue, int precision) {
  const auto steps = static_cast<float>(precision);
  return {std::floor(packedValue / steps) / (steps - 1), std::fmod(packedValue, steps) / (steps - 1)};
}

float SignedRandomValue() { return (Random::Value() - 0.5f) * 2; }
Vec3 RandomVector() { return {SignedRandomValue(), SignedRandomValue(), SignedRandomValue()}; }

Color ColorFromHex(std::string_view hexString) {
  const auto digit = [&](std::size_t index) {
    return HexToFloat(static_cast<char>(std::toupper(static_cast<unsigned char>(hexString.at(index)))));
  };
  // Two digits make one channel: "80" is (16 * 8 + 0) / 255, about 0.5.
  const auto channel = [&](std::size_t first) { return (16 * digit(first) + digit(first + 1)) / 255; };
  return {channel(0), channel(2), channel(4), 1};
}

void SetHexColor(Color& c, std::string_view hex) { c = ColorFromHex(hex); }

float HexToFloat(char hex) {
  const std::size_t value = std::string_view("0123456789ABCDEF").find(hex);
  return value == std::string_view::npos ? 0 : static_cast<float>(value);
}

AnimationCurve KeyframeCurveSin(int iterations, float frequency, float amplitude) {
  AnimationCurve curve;
  for (int i = 0; i <= iterations; ++i) {
    const float time = InverseLerp(0, static_cast<float>(iterations), static_cast<float>(i));
    curve.AddKey(time, Sin(time, frequency, amplitude));
  }
  return curve;
}

const AnimationCurve& JumpCurve() {
  // Built on the first call and shared from then on; its eleven keys peak at 1 in the middle one,
  // at time 0.5.
  static const AnimationCurve jumpCurve = KeyframeCurveSin(10, 1, 1);
  return jumpCurve;
}

bool IsWideScreenDevice() { return IsDeviceAspectLargerThan(1.5f); }
bool IsDeviceAspectLargerThan(float value) { return Screen::Aspect() > value; }

}  // namespace Wenmoor::GameUtils::Utils
