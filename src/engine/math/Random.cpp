/*
 * Turns one 64-bit state into random numbers, points and rotations. The other draws all come down
 * to Bits, which moves the state on by one step, so a result depends on the seed and on how many
 * draws came before it. The functions of Random share one generator, which is made at first use
 * with seed 0.
 */
#include "engine/math/Random.h"

namespace Engine {

// SplitMix64.
std::uint32_t RandomGenerator::Bits() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
float RandomGenerator::Value() { return static_cast<float>(Bits() >> 8) / (1 << 24); }

float RandomGenerator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomGenerator::RangeInt(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  // Scales 32 bits to 0..|span|-1: a span of 10 and bits of 0x80000000 give 5. The 64-bit span
  // keeps distant limits from overflowing.
  const auto offset = static_cast<std::int64_t>(Bits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0, 2 * Pi);
  // The square root spreads points evenly by area; a plain radius would crowd them at the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
  const float angle = Range(0, 2 * Pi), height = Range(-1, 1), radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Quat RandomGenerator::Rotation() {
  const Quat aim = FromToRotation(Forward, OnUnitSphere());
  return aim * AngleAxis(Range(0, 360), Forward);
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator;
  return generator;
}

void Random::Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }

}  // namespace Engine
