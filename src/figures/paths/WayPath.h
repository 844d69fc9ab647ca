#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Paths {

// A chain of cubic Bezier segments in its node's space. The parameter runs 0..1 over the segments, not over the length.
class WayPath : public Component {
 public:
  // How the two handles of a junction are tied together.
  enum class PathControlPointMode { Free, Aligned, Mirrored };

  struct Bezier {
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
  };

  // Start, then two handles and an end for each segment. Every junction starts free.
  void SetPoints(std::vector<Vec3> controlPoints);

  // In the world.
  Vec3 GetPoint(float t) const;
  Vec3 GetVelocity(float t) const;
  Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }
  // Measured along `accuracy` straight pieces.
  float GetLength(int accuracy) const;

  int ControlPointCount() const { return CountOf(points); }
  int SegmentCount() const { return (ControlPointCount() - 1) / 3; }
  bool IsLoop() const { return isLoop; }
  void SetLoop(bool value);
  Vec3 GetControlPoint(int index) const { return points.at(index); }
  // A junction takes its handles along.
  void SetControlPoint(int index, Vec3 point);
  PathControlPointMode GetControlPointMode(int index) const { return modes.at(JunctionOf(index)); }
  void SetControlPointMode(int index, PathControlPointMode mode);
  void AddSegment();
  // One segment always stays.
  void RemoveSegment();

 private:
  static int JunctionOf(int index) { return (index + 1) / 3; }

  Vec3 Evaluate(decltype(Bezier::GetPoint) function, float t) const;
  // The index of a junction's handle; a loop's wraps round, and an open end has none.
  std::optional<int> Handle(int index) const;
  void EnforceMode(int index);
  void MendEnd();

  std::vector<Vec3> points{{1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {7, 0, 0}};
  std::vector<PathControlPointMode> modes{PathControlPointMode::Free, PathControlPointMode::Free};
  bool isLoop = false;
};

}  // namespace KanvoVesko::Paths
