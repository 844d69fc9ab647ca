/*
 * Draws a ring of random keys once, then blends between neighbouring keys on evaluation, so a ring
 * gives the same curve for as long as its keys stay unchanged.
 */
#pragma once

#include "foundation/Prelude.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Utilities::Noise {

// A smooth random curve with a period of 1, eased through a ring of keys whose components lie in 0..1.
template <class Value>
class Ring {
 public:
  explicit Ring(int steps) : keyValues(steps) {
    // Evaluate takes remainders by the number of keys, which must not be zero.
    if (steps < 1) throw Error("Noise needs at least one step");
    for (Value& key : keyValues) Draw(key);
  }

  Value Evaluate(float t) const {
    const int steps = CountOf(keyValues);
    const float x = Utils::Mod(t, 1.f) * static_cast<float>(steps);
    const int i = FloorToInt(x);
    // The last key leads back to the first: with 4 keys, t = 0.875 gives x = 3.5, half way from
    // key 3 to key 0. The first remainder also catches an x rounded up to the number of keys.
    return Lerp(keyValues[i % steps], keyValues[(i + 1) % steps], Easing::Quadratic::InOut(x - std::floor(x)));
  }

  std::vector<Value> keyValues;

 private:
  static void Draw(float& key) { key = Random::Value(); }
  static void Draw(Vec2& key) { key = {Random::Value(), Random::Value()}; }
  static void Draw(Vec3& key) { key = {Random::Value(), Random::Value(), Random::Value()}; }
};

using D1 = Ring<float>;
using D2 = Ring<Vec2>;
using D3 = Ring<Vec3>;

}  // namespace KanvoVesko::Utilities::Noise
