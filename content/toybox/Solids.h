#pragma once

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace Content {

// A closed convex shape, a rounded box or an ellipsoid, that hides whatever lies wholly inside it.
struct Solid {
  Vec3 centre, halfSize;
  float rounding = 0;  // of a box
  bool isBall = false;

  // At least `margin` inside, so also inside a model of it drawn no further than that from its true surface.
  bool Holds(Vec3 point, float margin) const {
    const Vec3 offset = glm::abs(point - centre);
    if (isBall) return Magnitude(offset / glm::max(halfSize - margin, Vec3(1e-6f))) < 1;
    const Vec3 past = offset - (halfSize - rounding);
    const float outside = Magnitude(glm::max(past, Vec3(0))) + std::min(std::max({past.x, past.y, past.z}), 0.f);
    return outside - rounding < -margin;
  }
  Bounds Box() const { return {centre - halfSize, centre + halfSize}; }
};

// Keeps the triangles that lie wholly inside none of `solids`: being convex, a solid that holds a triangle's corners
// holds all of it.
Geometry WithoutHidden(const Geometry& geometry, const std::vector<Solid>& solids, float margin);

}  // namespace Content
