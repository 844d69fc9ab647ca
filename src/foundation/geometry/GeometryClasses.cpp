/*
 * Works out plane hits, progress values, angles, flat outline tests and positions at the edges of
 * the view. The outline tests build on each other: bounds reject cheaply, then edges are compared
 * pair by pair, and a point test settles whether one outline holds the other. That point test and
 * the winding test treat the outline as closed, while the edge comparison does not.
 */
#include "foundation/geometry/GeometryClasses.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GeometryClasses {
namespace {

float Cross2D(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 PointAfter(Outline closed, std::size_t index) { return closed[(index + 1) % closed.size()]; }

// One point of the inner outline is enough because the caller has already ruled out crossing
// edges. The inner outline must not be empty.
bool Encloses(Outline outer, Outline inner) {
  return IsBoundAInsideBoundB(GetOutlineBounds(inner), GetOutlineBounds(outer)) &&
         IsPointInsideOutline(inner.front(), outer);
}

Vec3 ScreenEdgePosition(Vec3 refPos, Ref<Camera> cam, float viewportX, Vec3 outward) {
  constexpr float CornerDepth = 10;
  // Starts level with the camera in x but at the height and depth of `refPos`, so the hit on the
  // side plane changes x alone.
  const Ray fromMiddle(WithX(refPos, cam->Position().x), outward);
  return GetPlaneAndRayIntersectionPoint(Utils::ViewSidePlane(cam, viewportX, CornerDepth), fromMiddle);
}

}  // namespace

Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray) {
  return Utils::GetPlaneAndRayIntersectionPoint(plane, ray, false);
}

float GetNormalizedProgressValue(float progressValue, float refZeroValue, float refOneValue, bool clamp) {
  const float progress = Utils::RemapValue(progressValue, refZeroValue, refOneValue, 0, 1);
  return clamp ? Clamp01(progress) : progress;
}

// 270 becomes -90, while 180 stays. It takes off one turn at most.
float SignedAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
Vec3 SignedAngles(Vec3 angles) { return {SignedAngle(angles.x), SignedAngle(angles.y), SignedAngle(angles.z)}; }

Quat SmoothDampRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime) {
  return Utils::SmoothDampRotation(currentRotation, targetRotation, currentVelocity, smoothTime, false);
}

Quat SmoothDampUnclampedRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime) {
  return Utils::SmoothDampRotation(currentRotation, targetRotation, currentVelocity, smoothTime, true);
}

void MyBounds::SetMinMax(Vec2 minPoint, Vec2 maxPoint) {
  min = minPoint;
  max = maxPoint;
}

void MyBounds::SetMinMaxAndCenter(Vec2 minPoint, Vec2 maxPoint) {
  SetMinMax(minPoint, maxPoint);
  center = (min + max) / 2;
}

MyBounds GetOutlineBounds(Outline outline) {
  // Inverted limits let the first point set both corners. An empty outline keeps them, and so
  // intersects nothing.
  Vec2 min(Infinity), max(-Infinity);
  for (const Vec2& point : outline) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min, max};
}

bool IsBoundAInsideBoundB(const MyBounds& boundA, const MyBounds& boundB) {
  return boundA.min.x >= boundB.min.x && boundA.max.x <= boundB.max.x && boundA.min.y >= boundB.min.y &&
         boundA.max.y <= boundB.max.y;
}

bool DoBoundsIntersect(const MyBounds& boundA, const MyBounds& boundB) {
  return boundA.min.x <= boundB.max.x && boundA.max.x >= boundB.min.x && boundA.min.y <= boundB.max.y &&
         boundA.max.y >= boundB.min.y;
}

bool LineCrossesLineSegment(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  if (Approximately(a2, b1)) return false;
  // The signs tell on which side of the line through a1 and a2 each end of b lies. For a from (0,
  // 0) to (2, 0) and b from (1, 1) to (1, -1) they are 2 and -2, a crossing. One zero is a touch
  // and counts; two mean collinear.
  const float side1 = Cross2D(a2 - a1, b1 - a1), side2 = Cross2D(a2 - a1, b2 - a1);
  return (side1 != 0 || side2 != 0) && side1 * side2 <= 0;
}

bool DoSegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  // Each segment must straddle the other's line. Swapping the arguments also rules out a chain in
  // which b2 meets a1.
  return DoBoundsIntersect(GetOutlineBounds(std::array{a1, a2}), GetOutlineBounds(std::array{b1, b2})) &&
         LineCrossesLineSegment(a1, a2, b1, b2) && LineCrossesLineSegment(b1, b2, a1, a2);
}

bool DoOutlinesIntersect(Outline outlineA, Outline outlineB) {
  // The edge from the last point back to the first is compared only if the outline repeats its
  // first point at the end.
  for (std::size_t a = 1; a < outlineA.size(); ++a) {
    for (std::size_t b = 1; b < outlineB.size(); ++b) {
      if (DoSegmentsIntersect(outlineA[a - 1], outlineA[a], outlineB[b - 1], outlineB[b])) return true;
    }
  }
  return false;
}

bool DoOutlinesCollide(Outline outlineA, Outline outlineB) {
  // An empty outline ends here, before Encloses would read its first point.
  if (!DoBoundsIntersect(GetOutlineBounds(outlineA), GetOutlineBounds(outlineB))) return false;
  return DoOutlinesIntersect(outlineA, outlineB) || Encloses(outlineB, outlineA) || Encloses(outlineA, outlineB);
}

// A ray towards +x crosses an odd number of edges from inside.
bool IsPointInsideOutline(Vec2 p, Outline verts) {
  if (verts.size() < 3) return false;
  bool inside = false;
  for (std::size_t i = 0; i < verts.size(); ++i) {
    const Vec2 from = verts[i], to = PointAfter(verts, i);
    // Taking in the lower end but not the upper counts a corner shared by two rising edges once,
    // and leaves out horizontal edges.
    const bool level = p.y >= std::min(from.y, to.y) && p.y < std::max(from.y, to.y);
    // The edge lies to the right of p when p, from and to turn clockwise on a falling edge, or the
    // other way on a rising one.
    if (level && IsOrderClockWise(std::array{p, from, to}) == (from.y > to.y)) inside = !inside;
  }
  return inside;
}

bool IsOrderClockWise(Outline verts) {
  float doubledArea = 0;
  for (std::size_t i = 0; i < verts.size(); ++i) {
    const Vec2 next = PointAfter(verts, i);
    // Adds twice the signed area between the edge and the x axis. Edges towards +x along the top
    // outweigh those coming back below, so clockwise is positive; an outline without area gives
    // false.
    doubledArea += (next.x - verts[i].x) * (verts[i].y + next.y);
  }
  return doubledArea > 0;
}

Vec2 WorldToCanvasPosition(Vec3 worldPos, Ref<UiCanvas> canvas, Ref<Camera> camera) {
  // Aspect times height is the width: with aspect 2 and a reference height of 100, the middle of
  // the view gives (100, 50).
  return XY(camera->WorldToViewport(worldPos)) * Vec2{camera->Aspect(), 1} * canvas->referenceSize.y;
}

Vec3 ScreenLeftPosition(Vec3 refPos, Ref<Camera> cam) { return ScreenEdgePosition(refPos, cam, 0, Left); }
Vec3 ScreenRightPosition(Vec3 refPos, Ref<Camera> cam) { return ScreenEdgePosition(refPos, cam, 1, Right); }

}  // namespace KanvoVesko::GeometryClasses
