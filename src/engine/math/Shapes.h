#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector.h"

namespace Engine {

struct Ray {
  Ray() = default;
  Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction;  // unit length, or zero
};

// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  Plane() = default;
  Plane(Vec3 normal, Vec3 point) : normal(Normalized(normal)), distance(-Dot(this->normal, point)) {}

  // Positive on the side that the normal points to.
  float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
  Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }
  // The distance along the ray's line, negative behind its origin; none when it runs parallel.
  std::optional<float> IntersectLine(const Ray& ray) const;
  // Only hits in front of the origin.
  std::optional<float> Raycast(const Ray& ray) const;

  Vec3 normal = Up;
  float distance = 0;
};

// An axis-aligned box. Its faces count as inside.
struct Bounds {
  static Bounds FromSize(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

  Vec3 Center() const { return (min + max) / 2; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() / 2; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  // 0 for a ray that starts inside.
  std::optional<float> Raycast(const Ray& ray) const;

  void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
  void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  // Grown by `margin` on every side.
  Bounds Padded(float margin) const { return {min - margin, max + margin}; }
  // The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;

  Vec3 min;
  Vec3 max;
};

// From the bottom-left corner.
struct Rect {
  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
  }
  bool operator==(const Rect&) const = default;

  float x = 0, y = 0, width = 0, height = 0;
};

struct Frustum {
  // Clip space is GL's: -1..1 on every axis.
  static Frustum FromMatrix(const Mat4& viewProjection);

  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  // Conservative: may accept a box just outside a corner.
  bool Intersects(const Bounds& bounds) const;

  std::array<Plane, 6> planes;  // left, right, bottom, top, near, far; normals point inwards
};

}  // namespace Engine
