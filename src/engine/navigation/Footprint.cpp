/*
 * Fits an upright rounded rectangle round a box and measures against it, working in the frame of
 * the unit vector axis and its perpendicular.
 */
#include "engine/navigation/Footprint.h"

namespace Engine {
namespace {

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }

}  // namespace

Footprint Footprint::OfBox(const Mat4& world, Vec3 center, Vec3 size) {
  const glm::mat3 edges = glm::mat3(world) * glm::mat3(size.x, 0, 0, 0, size.y, 0, 0, 0, size.z);
  Footprint footprint{MultiplyPoint(world, center)};
  // Edges without length on the ground are passed over, so nothing is divided by zero and the
  // default axis stands if none is longer.
  float longest = 1e-4f;
  for (int i = 0; i < 3; ++i) {
    if (Magnitude(XZ(edges[i])) <= longest) continue;
    longest = Magnitude(XZ(edges[i]));
    footprint.axis = XZ(edges[i]) / longest;
  }
  for (int i = 0; i < 3; ++i) {
    const Vec2 flat = XZ(edges[i]);
    // Each edge adds half its extent, so a leaning box is enclosed too. An unturned size of 2, 1,
    // 4 takes z as its axis and gives halves of 2, 0.5 and 1.
    footprint.halfSize += glm::abs(Vec3{Dot(flat, footprint.axis), edges[i].y, Dot(flat, Across(footprint.axis))}) / 2;
  }
  return footprint;
}

float Footprint::DistanceTo(Vec2 point) const {
  const Vec2 offset = point - XZ(center);
  const Vec2 beyond = glm::abs(Vec2{Dot(offset, axis), Dot(offset, Across(axis))}) - XZ(halfSize);
  return Magnitude(glm::max(beyond, 0.f)) - rounding;
}

Bounds Footprint::Enclosure() const {
  const Vec2 flat = glm::abs(axis) * halfSize.x + glm::abs(Across(axis)) * halfSize.z + rounding;
  const Vec3 reach{flat.x, halfSize.y, flat.y};
  return {center - reach, center + reach};
}

bool Footprint::IsNear(const Footprint& other, float tolerance) const {
  // The sine of the angle between the axes times the half diagonal: about how far the turn moves a
  // corner.
  const float swing = std::abs(Dot(axis, Across(other.axis))) * Magnitude(XZ(halfSize));
  const float growth = Distance(halfSize, other.halfSize) + std::abs(rounding - other.rounding);
  return Distance(center, other.center) + swing + growth <= tolerance;
}

}  // namespace Engine
