#pragma once

#include <span>

#include "foundation/Prelude.h"

namespace KanvoVesko {

// A polyline that is read by the distance from its start. It keeps the number of points it was made with.
class Line {
 public:
  enum class RotationCalculationMode { SegmentDirection, LinePointRotations };

  // Its points have no rotations until SetRotations.
  explicit Line(std::span<const Vec3> verts);
  // Through the nodes' world poses as they are now.
  explicit Line(std::span<const Ref<Node>> transforms);

  void SetPositions(std::span<const Vec3> verts);
  // Of the first points, if there are fewer.
  void SetRotations(std::span<const Quat> rots);
  float Length() const { return distancesFromStart.empty() ? 0 : distancesFromStart.back(); }
  const std::vector<Vec3>& Positions() const { return positions; }

  // Clamped to the ends.
  Vec3 GetPoint(float distanceFromStart) const;
  // Off either end, that of the last segment or point.
  Quat GetRotation(float distanceFromStart,
                   RotationCalculationMode rotationsCalcMode = RotationCalculationMode::SegmentDirection) const;
  // Of the line's nearest point.
  float GetDistanceFromStart(Vec3 pos) const;

  struct Place {
    std::size_t segment;  // from this point to the next
    float fraction;
  };
  // None before the start, and from the end on.
  std::optional<Place> Locate(float distanceFromStart) const;

 private:
  void Measure();

  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
  std::vector<float> distancesFromStart;
};

}  // namespace KanvoVesko
