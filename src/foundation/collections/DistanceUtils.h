#pragma once

#include <ranges>

#include "foundation/Prelude.h"
#include "foundation/extensions/CameraExtensions.h"

// The nearest of a sequence of references to components or nodes. The earlier of two equally near wins, destroyed
// ones are passed over, and the result is empty when none qualifies.
namespace KanvoVesko::DistanceUtils {

// By any measure of a position, among those that measure below the limit.
template <class Sequence, class Measure>
std::ranges::range_value_t<Sequence> GetNearestBy(Sequence&& targetObjects, float limit, Measure measure) {
  std::ranges::range_value_t<Sequence> nearest;
  for (const auto& candidate : targetObjects) {
    const float distance = candidate ? measure(candidate->Position()) : Infinity;
    if (distance < limit) {
      limit = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

template <class Sequence>
auto GetNearestObject(Vec3 targetPos, Sequence&& targetObjects) {
  return GetNearestBy(targetObjects, Infinity, [&](Vec3 position) { return SqrMagnitude(position - targetPos); });
}

// `maxDistance` is in squared pixels.
template <class Sequence>
auto GetNearestObjectByScreenDistance(Vec3 targetPos, Sequence&& targetObjects, Ref<Camera> camera, float maxDistance) {
  const auto onScreen = [&](Vec3 point) { return XY(CameraExtensions::WorldPositionToScreenPoint(camera, point)); };
  const Vec2 target = onScreen(targetPos);
  return GetNearestBy(targetObjects, maxDistance, [&](Vec3 point) { return SqrMagnitude(onScreen(point) - target); });
}

}  // namespace KanvoVesko::DistanceUtils
