/*
 * Evaluates and edits a chain of cubic curves that share their end points. Every third point is a
 * junction, its neighbours are its handles, and modes has one entry for each junction. Edits end
 * in EnforceMode, which restores the tie between the two handles, and a loop keeps its first and
 * last junction equal in place and mode.
 */
#include "figures/paths/WayPath.h"

namespace KanvoVesko::Paths {

Vec3 WayPath::Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 WayPath::Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

void WayPath::SetPoints(std::vector<Vec3> controlPoints) {
  if (controlPoints.size() < 4 || controlPoints.size() % 3 != 1) throw Error("A path of n segments has 3n + 1 points");
  points = std::move(controlPoints);
  modes.assign(SegmentCount() + 1, PathControlPointMode::Free);
  SetLoop(isLoop);
}

Vec3 WayPath::Evaluate(decltype(Bezier::GetPoint) function, float t) const {
  const float along = Clamp01(t) * SegmentCount();
  // The min keeps t = 1 on the last segment: with 2 segments along is 2, so the segment is 1 and
  // its own parameter 1.
  const int segment = std::min(FloorToInt(along), SegmentCount() - 1), first = 3 * segment;
  return function(points[first], points[first + 1], points[first + 2], points[first + 3], along - segment);
}

Vec3 WayPath::GetPoint(float t) const { return GetNode()->TransformPoint(Evaluate(Bezier::GetPoint, t)); }

Vec3 WayPath::GetVelocity(float t) const { return GetNode()->TransformVector(Evaluate(Bezier::GetFirstDerivative, t)); }

float WayPath::GetLength(int accuracy) const {
  float length = 0;
  for (float k = 1; k <= accuracy; ++k) length += Distance(GetPoint((k - 1) / accuracy), GetPoint(k / accuracy));
  return length;
}

void WayPath::SetLoop(bool value) {
  isLoop = value;
  if (!isLoop) return;
  modes.back() = modes.front();
  // Setting the first point to itself leaves it in place, but copies it to the last point and ties
  // the handles across the seam.
  SetControlPoint(0, points.front());
}

std::optional<int> WayPath::Handle(int index) const {
  if (index >= 0 && index < ControlPointCount()) return index;
  if (!isLoop) return std::nullopt;
  return index < 0 ? ControlPointCount() - 2 : 1;
}

void WayPath::SetControlPoint(int index, Vec3 point) {
  const Vec3 offset = point - points.at(index);
  if (index % 3 == 0) {
    for (const auto handle : {Handle(index - 1), Handle(index + 1)}) {
      if (handle) points[*handle] += offset;
    }
    if (isLoop && (index == 0 || index == ControlPointCount() - 1)) points.front() = points.back() = point;
  }
  points[index] = point;
  EnforceMode(index);
}

void WayPath::SetControlPointMode(int index, PathControlPointMode mode) {
  const int junction = JunctionOf(index);
  modes.at(junction) = mode;
  if (isLoop && (junction == 0 || junction == SegmentCount())) modes.front() = modes.back() = mode;
  EnforceMode(index);
}

void WayPath::EnforceMode(int index) {
  const PathControlPointMode mode = GetControlPointMode(index);
  // The handle on the edited side stays and the other one follows. For index 4 the centre is 3, so
  // 4 is kept and 2 is set; editing junction 3 itself keeps 2 and sets 4.
  const int centre = 3 * JunctionOf(index), side = index <= centre ? -1 : 1;
  const auto fixed = Handle(centre + side), enforced = Handle(centre - side);
  if (mode == PathControlPointMode::Free || !fixed || !enforced) return;

  Vec3 tangent = points[centre] - points[*fixed];
  // Aligned takes over only the direction and leaves the other handle its length; Mirrored takes
  // both.
  if (mode == PathControlPointMode::Aligned)
    tangent = Normalized(tangent) * Distance(points[centre], points[*enforced]);
  points[*enforced] = points[centre] + tangent;
}

void WayPath::AddSegment() {
  const Vec3 end = points.back();
  points.insert(points.end(), {end + Right, end + Right * 2, end + Right * 3});
  modes.push_back(modes.back());
  MendEnd();
}

void WayPath::RemoveSegment() {
  if (SegmentCount() < 2) return;
  points.resize(points.size() - 3);
  modes.pop_back();
  modes.back() = modes[modes.size() - 2];
  MendEnd();
}

void WayPath::MendEnd() {
  // The junction where the last segment now begins: index 3 of 7 points.
  EnforceMode(ControlPointCount() - 4);
  if (!isLoop) return;
  points.back() = points.front();
  modes.back() = modes.front();
  EnforceMode(0);
}

}  // namespace KanvoVesko::Paths
