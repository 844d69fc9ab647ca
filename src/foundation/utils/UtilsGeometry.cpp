/*
 * Plane, line, segment, triangle and rotation arithmetic without stored state. The segment
 * distance first asks the crossing test and then falls back on point distances, and the damped
 * turn leaves its velocity with the caller.
 */
#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::Utils {

Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray, bool includeReversedRayDirection) {
  const float approach = Dot(plane.normal, ray.direction);
  if (Approximately(approach, 0)) return Zero;
  // An origin 2 above the ground looking straight down has an approach of -1, so the distance is
  // -2 / -1 = 2.
  const float distance = -plane.SignedDistance(ray.origin) / approach;
  const bool hits = distance > 0 || (includeReversedRayDirection && distance < 0);
  return hits ? ray.GetPoint(distance) : Zero;
}

Vec3 GetClosestPointOnRay(const Ray& ray, Vec3 position) {
  // The dot product is a distance only if the direction has length 1; the squared distance below
  // relies on the same.
  return ray.GetPoint(Dot(position - ray.origin, ray.direction));
}

float SqrDistanceToRay(const Ray& ray, Vec3 point) { return SqrMagnitude(Cross(ray.direction, point - ray.origin)); }

bool DoSegmentsIntersect2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const Vec2 r = p2 - p1, q = p4 - p3;
  const float denominator = r.y * q.x - r.x * q.y;
  if (denominator == 0) return false;
  // Both values are fractions along their segment. For (0,0)-(2,2) and (0,2)-(2,0) the denominator
  // is 8 and both come to 0.5, the shared middle.
  const float alongFirst = ((p1.x - p3.x) * q.y + (p3.y - p1.y) * q.x) / denominator;
  const float alongSecond = (r.y * (p3.x - p1.x) + r.x * (p1.y - p3.y)) / -denominator;
  return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

float SqrDistanceToSegment2D(Vec2 point, Vec2 p1, Vec2 p2) {
  const Vec2 edge = p2 - p1;
  const float sqrLength = SqrMagnitude(edge);
  // A segment of no length would divide by zero, so it counts as the point p1.
  const float along = sqrLength == 0 ? 0 : Dot(point - p1, edge) / sqrLength;
  return SqrMagnitude(point - Lerp(p1, p2, along));
}

float SqrDistanceBetweenTwoSegments2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  if (DoSegmentsIntersect2D(p1, p2, p3, p4)) return 0;
  // Segments in a plane that do not cross are nearest at an end of one of them, so four checks are
  // enough. Overlapping parallel ones, which the crossing test turns down, also come to 0 here.
  return std::min({SqrDistanceToSegment2D(p1, p3, p4), SqrDistanceToSegment2D(p2, p3, p4),
                   SqrDistanceToSegment2D(p3, p1, p2), SqrDistanceToSegment2D(p4, p1, p2)});
}

float AreaOfTriangleSquared(Vec3 pt1, Vec3 pt2, Vec3 pt3) {
  const float a = Distance(pt1, pt2), b = Distance(pt2, pt3), c = Distance(pt3, pt1);
  // Heron's formula without the root: sides 3, 4 and 5 have s = 6 and give 6 * 3 * 2 * 1 = 36, the
  // square of the area 6.
  const float s = (a + b + c) / 2;
  return s * (s - a) * (s - b) * (s - c);
}

float AreaOfTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3) {
  // Rounding can take a flat triangle's square below zero.
  return std::sqrt(std::max(AreaOfTriangleSquared(pt1, pt2, pt3), 0.f));
}

Vec3 RandomPointInTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3) {
  Vec2 weights{Random::Value(), Random::Value()};
  if (weights.x + weights.y > 1) weights = 1.f - weights;  // the parallelogram's far half, mirrored back
  return pt1 + (pt2 - pt1) * weights.x + (pt3 - pt1) * weights.y;
}

Quat SmoothDampRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime,
                        bool unclamped) {
  constexpr float LargestAngle = 179;
  const float angle = std::min(Angle(currentRotation, targetRotation), LargestAngle);
  // Already there: dividing by the angle below would fail, and an old velocity must not leak into
  // the next turn.
  if (angle <= 0) {
    currentVelocity = 0;
    return targetRotation;
  }
  // The angle still to go is damped towards 0 and turned into a share of the turn: from 40 down to
  // 30 degrees is 0.25.
  const float fraction = 1 - SmoothDamp(angle, 0, currentVelocity, smoothTime) / angle;
  return SlerpUnclamped(currentRotation, targetRotation, unclamped ? fraction : Clamp01(fraction));
}

Quat GetClosestUpRotation(Quat refRotation) {
  constexpr float TieDegrees = 1e-3f;  // so that rounding does not decide between equally near turns
  Quat best = Identity;
  for (const float yaw : {90.f, 270.f, 180.f}) {
    const Quat candidate = AngleAxis(yaw, Up);
    // Ties keep the earlier candidate: a yaw of 45 stays at 0, and 135 stays at 90 although 180 is
    // as near.
    if (Angle(candidate, refRotation) < Angle(best, refRotation) - TieDegrees) best = candidate;
  }
  return best;
}

}  // namespace Wenmoor::GameUtils::Utils
