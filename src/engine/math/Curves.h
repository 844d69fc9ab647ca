#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;  // slopes; an infinite one makes a step
  float outTangent = 0;
};

// A Hermite curve through keys. It holds its end values outside them, and is 0 without any.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Constant(float value) { return {Keyframe{0, value}}; }
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  // The key's index, or -1 when there is one at that time already.
  int AddKey(Keyframe key);
  // Adds a key whose tangents, and its neighbours', follow the run of the curve.
  int AddKey(float time, float value);
  // Gives a key the mean of the slopes to its neighbours.
  void SmoothTangents(int index);

 private:
  std::vector<Keyframe> keys;
};

// Colours blended along 0..1. White without keys.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : Gradient(std::vector(keys)) {}
  explicit Gradient(std::vector<Key> keys);
  static Gradient Between(Color from, Color to) { return {{0, from}, {1, to}}; }

  Color Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
};

}  // namespace Engine
