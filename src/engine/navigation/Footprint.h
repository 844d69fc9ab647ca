#pragma once

#include "engine/math/Shapes.h"

namespace Engine {

// An upright prism over a rectangle with rounded corners, which can be a plain rectangle or a circle.
struct Footprint {
  // Around a box that may lean any way.
  static Footprint OfBox(const Mat4& world, Vec3 center, Vec3 size);

  // Seen from above; 0 or less inside.
  float DistanceTo(Vec2 point) const;
  Bounds Enclosure() const;
  // No part of it lies farther than about `tolerance` from its place in the other.
  bool IsNear(const Footprint& other, float tolerance) const;

  Vec3 center;
  Vec2 axis{1, 0};  // the direction on the ground of halfSize.x
  Vec3 halfSize;
  float rounding = 0;  // added all round the rectangle
};

}  // namespace Engine
