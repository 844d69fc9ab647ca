#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace KanvoVesko::BeachDay {

// The wake behind the surfboard: a line that grows at the followed object while it spawns points and runs off to the
// left at `DriftSpeed`, dropping the points that pass the left limit. Once it has none left, it removes itself.
class ParallaxingLineRenderer : public Component {
 public:
  static constexpr float DriftSpeed = 5;                // units a second
  static constexpr float PointSpacing = 0.04f;          // a new point once the followed object is this far on
  static constexpr Vec3 BehindTarget{0, -0.1f, -0.1f};  // from the followed object to where points are laid

  Event<Ref<ParallaxingLineRenderer>> OnKilled;
  Ref<LineRenderer> lineRenderer;
  RoutineHandle lineRendererCoroutine;
  Vec3 minPosition;  // points at or left of its x are dropped
  Ref<Node> refrenceTarget;
  std::vector<Vec3> linePositions;

  bool IsSpawningPoints() const { return isSpawningPoints; }
  void SetIsSpawningPoints(bool value) { isSpawningPoints = value; }

  void Initialize(Ref<Node> target, Vec3 leftLimit);
  void StartParallaxing();
  // Removes the line at once.
  void KillParallaxing();

 protected:
  void OnCreate() override;

 private:
  Routine LineRoutine();
  void AddPoint();

  bool isSpawningPoints = false;
};

}  // namespace KanvoVesko::BeachDay
