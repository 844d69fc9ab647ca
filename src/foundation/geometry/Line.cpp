/*
 * Measures a polyline once and then answers by distance: where a point lies, which way it faces,
 * and how far along a position is. Positions, rotations and running distances are parallel lists,
 * so whatever changes the positions must call Measure afterwards. Locate turns a distance into a
 * segment and a fraction, which GetPoint and GetRotation blend.
 */
#include "foundation/geometry/Line.h"

#include "foundation/curves/Tween.h"

namespace KanvoVesko {

Line::Line(std::span<const Vec3> verts)
    : positions(verts.begin(), verts.end()), rotations(verts.size(), Quat(0, 0, 0, 0)) {
  Measure();
}

Line::Line(std::span<const Ref<Node>> transforms) {
  for (const Ref<Node>& node : transforms) {
    positions.push_back(node->Position());
    rotations.push_back(node->Rotation());
  }
  Measure();
}

void Line::SetPositions(std::span<const Vec3> verts) {
  // Checked before copying, so a refused call leaves the line as it was.
  if (verts.size() != positions.size()) throw Error("A line keeps its number of points");
  std::ranges::copy(verts, positions.begin());
  Measure();
}

void Line::SetRotations(std::span<const Quat> rots) {
  if (rots.size() > rotations.size()) throw Error("A line takes no more rotations than it has points");
  std::ranges::copy(rots, rotations.begin());
}

void Line::Measure() {
  distancesFromStart.assign(positions.size(), 0);
  for (std::size_t i = 1; i < positions.size(); ++i) {
    // Points (0, 0, 0), (3, 0, 0) and (3, 4, 0) give 0, 3 and 7.
    distancesFromStart[i] = distancesFromStart[i - 1] + Distance(positions[i - 1], positions[i]);
  }
}

std::optional<Line::Place> Line::Locate(float distanceFromStart) const {
  // Finds the first point strictly further on, so repeated points are passed over and the segment
  // found has a length to divide by. With distances 0, 3 and 7, a distance of 5 gives segment 1
  // and fraction 0.5.
  const auto next = std::ranges::upper_bound(distancesFromStart, distanceFromStart);
  if (next == distancesFromStart.begin() || next == distancesFromStart.end()) return std::nullopt;
  const std::size_t segment = next - distancesFromStart.begin() - 1;
  return Place{segment, InverseLerp(distancesFromStart[segment], *next, distanceFromStart)};
}

Vec3 Line::GetPoint(float distanceFromStart) const {
  const auto place = Locate(distanceFromStart);
  // On a line without points, at() throws std::out_of_range.
  if (!place) return positions.at(distanceFromStart <= 0 ? 0 : positions.size() - 1);
  return Lerp(positions[place->segment], positions[place->segment + 1], place->fraction);
}

Quat Line::GetRotation(float distanceFromStart, RotationCalculationMode rotationsCalcMode) const {
  const auto place = Locate(distanceFromStart);
  if (rotationsCalcMode == RotationCalculationMode::SegmentDirection) {
    // With fewer than two points this wraps round, and at() throws below.
    const std::size_t segment = place ? place->segment : positions.size() - 2;
    return LookRotation(positions.at(segment + 1) - positions.at(segment));
  }
  if (!place) return rotations.at(rotations.size() - 1);
  return Slerp(rotations[place->segment], rotations[place->segment + 1], Tween::EaseMiddle(place->fraction, 0, 1, 1));
}

float Line::GetDistanceFromStart(Vec3 pos) const {
  float nearest = 0, sqrGap = Infinity;
  const auto consider = [&](Vec3 point, float distanceFromStart) {
    // On a tie the candidate considered first stays.
    if (SqrMagnitude(pos - point) >= sqrGap) return;
    sqrGap = SqrMagnitude(pos - point);
    nearest = distanceFromStart;
  };
  for (std::size_t i = 0; i < positions.size(); ++i) consider(positions[i], distancesFromStart[i]);
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    const Ray segment(positions[i], positions[i + 1] - positions[i]);
    // Used as a distance along the line, which relies on the ray's direction having unit length.
    const float along = Dot(pos - segment.origin, segment.direction);
    const float distance = distancesFromStart[i] + along;
    if (along > 0 && distance < distancesFromStart[i + 1]) consider(segment.GetPoint(along), distance);
  }
  return nearest;
}

}  // namespace KanvoVesko
