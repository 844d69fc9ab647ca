#pragma once

#include <span>

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class UiCanvas;
}  // namespace Engine

// The app's own geometry: drag planes, progress values, flat outlines and the edges of the view.
namespace KanvoVesko::GeometryClasses {

// Only ahead of the ray's origin. A miss gives the zero vector.
Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray);
float GetNormalizedProgressValue(float progressValue, float refZeroValue, float refOneValue, bool clamp = true);

// From 0..360 degrees to -180..180.
float SignedAngle(float angle);
Vec3 SignedAngles(Vec3 angles);
// One frame of a critically damped turn. The caller keeps the velocity between frames.
Quat SmoothDampRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime);
Quat SmoothDampUnclampedRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime);

// ---- Outlines: an open chain to the intersection tests, and closed to the others.

using Outline = std::span<const Vec2>;

// An axis-aligned flat box.
struct MyBounds {
  MyBounds(Vec2 minPoint, Vec2 maxPoint) { SetMinMaxAndCenter(minPoint, maxPoint); }
  // Leaves the center as it was.
  void SetMinMax(Vec2 minPoint, Vec2 maxPoint);
  void SetMinMaxAndCenter(Vec2 minPoint, Vec2 maxPoint);

  Vec2 min, max, center;
};

MyBounds GetOutlineBounds(Outline outline);
// Edges count, in both.
bool IsBoundAInsideBoundB(const MyBounds& boundA, const MyBounds& boundB);
bool DoBoundsIntersect(const MyBounds& boundA, const MyBounds& boundB);

// Neither counts segments that are collinear, or chained end to start.
bool LineCrossesLineSegment(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool DoSegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool DoOutlinesIntersect(Outline outlineA, Outline outlineB);
// They cross, or one lies inside the other.
bool DoOutlinesCollide(Outline outlineA, Outline outlineB);
bool IsPointInsideOutline(Vec2 p, Outline verts);
// With y up.
bool IsOrderClockWise(Outline verts);
// An outline has no debug drawing.
inline void DebugLine(Outline /*verts*/, Color /*startColor*/, Color /*endColor*/) {}

// ---- The view

// From the bottom-left corner of a canvas that is scaled by height.
Vec2 WorldToCanvasPosition(Vec3 worldPos, Ref<UiCanvas> canvas, Ref<Camera> camera);
// The point on the view's edge with the height and depth of `refPos`; zero when there is none on that side.
Vec3 ScreenLeftPosition(Vec3 refPos, Ref<Camera> cam);
Vec3 ScreenRightPosition(Vec3 refPos, Ref<Camera> cam);

}  // namespace KanvoVesko::GeometryClasses
