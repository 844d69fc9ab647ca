/*
 * Intersects rays with planes and boxes, fits boxes around transformed ones and tests boxes
 * against a view frustum. Ray results are distances along the ray, empty for a miss. Both
 * Transformed and Frustum::Intersects work from a centre and half sizes, summing absolute parts to
 * find how far a box reaches in a direction.
 */
#include "engine/math/Shapes.h"

namespace Engine {

std::optional<float> Plane::IntersectLine(const Ray& ray) const {
  const float approach = Dot(ray.direction, normal);
  if (std::abs(approach) < 1e-7f) return std::nullopt;
  return -SignedDistance(ray.origin) / approach;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const auto along = IntersectLine(ray);
  return along && *along > 0 ? along : std::nullopt;
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
  // Each axis bounds the stretch of the ray between two faces, and the box is hit where all
  // stretches overlap: 2..5 and 3..8 leave 3..5, a hit at 3. Starting at 0 rejects boxes behind
  // the origin.
  float enter = 0, leave = Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = min[axis] - ray.origin[axis], toMax = max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // Dividing by 0 could give NaN on a face. A ray that does not move along this axis is between
    // the faces throughout or misses.
    if (speed == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(toMin / speed, toMax / speed));
    leave = std::min(leave, std::max(toMin / speed, toMax / speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = MultiplyPoint(matrix, Center()), extents = Extents();
  Vec3 reach;
  // Absolute values give the farthest corner without visiting all eight: a unit cube turned by 45
  // degrees about y reaches about 0.71 along x instead of 0.5.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * extents[axis]);
  return {center - reach, center + reach};
}

Frustum Frustum::FromMatrix(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  Frustum frustum;
  for (int i = 0; i < 6; ++i) {
    // A point is in view when -w <= x <= w, and likewise for y and z. Even planes hold w + x >= 0,
    // odd ones w - x >= 0.
    const Vec4 equation = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    const float length = Magnitude(Vec3(equation));
    frustum.planes[i].normal = Vec3(equation) / length;
    frustum.planes[i].distance = equation.w / length;
  }
  return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
  const Vec3 center = bounds.Center(), extents = bounds.Extents();
  return std::ranges::all_of(planes, [&](const Plane& plane) {
    // Tests the corner farthest along the normal; if even that is behind one plane, the whole box
    // is outside.
    return plane.SignedDistance(center) + Dot(glm::abs(plane.normal), extents) >= 0;
  });
}

}  // namespace Engine
