/*
 * Evaluates curves and colour gradients from keys sorted by time. Both find the first key after
 * the given time, blend it with the one before, and hold the end values outside the keys. The
 * sorting in the constructors and the placing in AddKey keep the order that these binary searches
 * need.
 */
#include "engine/math/Curves.h"

namespace Engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
  return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> unsorted) : keys(std::move(unsorted)) {
  // Stable, so keys at one time keep their given order; at that time Evaluate takes the last of
  // them.
  std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{startTime, startValue}, {endTime, endValue}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe &from = next[-1], &to = *next;
  // An infinite tangent makes a step: the old value holds until the next key's time.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  // The span is above zero, because the search puts `to` after the time and `from` at or before
  // it.
  const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
  // The tangents' share, zero at both keys. For a line from (0, 0) to (1, 1) with slopes of 1, t =
  // 0.25 adds 0.25 * 0.75 * (0.75 - 0.25) = 0.094.
  const float bulge = span * t * rest * (from.outTangent * rest - to.inTangent * t);
  return SmoothStep(from.value, to.value, t) + bulge;
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
  if (place != keys.end() && place->time == key.time) return -1;
  // Taken before the insert, which invalidates the iterator.
  const int index = static_cast<int>(place - keys.begin());
  keys.insert(place, key);
  return index;
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey({time, value});
  if (index < 0) return index;
  const int last = static_cast<int>(keys.size()) - 1;
  // The neighbours have a new key beside them, so their tangents are replaced as well.
  for (int i = std::max(index - 1, 0); i <= std::min(index + 1, last); ++i) SmoothTangents(i);
  return index;
}

void AnimationCurve::SmoothTangents(int index) {
  Keyframe& key = keys.at(index);
  const bool hasPrevious = index > 0, hasNext = index + 1 < static_cast<int>(keys.size());
  const float sum = (hasPrevious ? Slope(keys[index - 1], key) : 0) + (hasNext ? Slope(key, keys[index + 1]) : 0);
  // Slopes of 2 before and 0 after give 1. An end key takes its only slope, and a lone key gets 0.
  key.inTangent = key.outTangent = hasPrevious && hasNext ? sum / 2 : sum;
}

Gradient::Gradient(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
  std::ranges::stable_sort(keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace Engine
