#pragma once

#include <cstdint>

#include "engine/math/Rotation.h"

namespace Engine {

// A seeded sequence that is the same on every platform. Not for secrets.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

  std::uint32_t Bits();
  // 0 <= value < 1.
  float Value();
  float Range(float min, float max);
  // Excludes the top; 1..1 gives 1.
  int RangeInt(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  std::uint64_t state;
};

// The simulation's own sequence. Anything that runs only when a picture is drawn must not draw from it.
namespace Random {

void Seed(std::uint64_t seed);
RandomGenerator& Generator();

inline float Value() { return Generator().Value(); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline int RangeInt(int min, int max) { return Generator().RangeInt(min, max); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
inline Quat Rotation() { return Generator().Rotation(); }

}  // namespace Random
}  // namespace Engine
