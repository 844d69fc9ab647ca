/*
 * Applies the scalar loop to each axis of a vector, and multiplies the sides of a box for its
 * volume.
 */
#include "foundation/extensions/MiscExtensions.h"

#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::MiscExtensions {

Vec2 Loop(Vec2 v, Vec2 repeatVector) { return {Utils::Loop(v.x, repeatVector.x), Utils::Loop(v.y, repeatVector.y)}; }

float Volume(const Bounds& bounds) {
  const Vec3 size = bounds.Size();
  return size.x * size.y * size.z;
}

}  // namespace Wenmoor::GameUtils::MiscExtensions
