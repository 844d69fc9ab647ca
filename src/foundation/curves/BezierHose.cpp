/*
 * Keeps a three-point curve chain between an anchor and this node and hands its samples to a
 * LineRenderer. Creation fetches the renderer before the first tick needs it. Each tick with an
 * anchor places the ends, eases the middle towards its target, and resamples both curves. The
 * middle's last position and velocity carry over from tick to tick, which gives the hose its lag.
 */
#include "foundation/curves/BezierHose.h"

#include "engine/render/Renderer.h"

namespace KanvoVesko {

void BezierHose::OnCreate() {
  lineRenderer = Get<LineRenderer>();
  // Two curves of BezierQuality samples and one closing point: 25 gives 51, the count
  // GenerateLinePoints makes for three points.
  lineRenderer->points.assign(additionalSettings.BezierQuality * 2 + 1, Position());
  lineRenderer->width = width;
  Initialize();
}

void BezierHose::Initialize() {
  if (!hoseAnchor) return;
  auto& [start, middle, end] = bezierPoints;
  start.Position = hoseAnchor->Position();
  end.Position = Position();
  middle.Position = (start.Position + end.Position) / 2;
  Bezier::GenerateLinePoints(bezierPoints, additionalSettings.BezierQuality, hoseLinePoints);
}

// With its anchor gone there is nothing to hang it from, and none is drawn.
void BezierHose::OnTick() {
  if (!hoseAnchor) return lineRenderer->points.clear();
  auto& [start, middle, end] = bezierPoints;
  start.Position = hoseAnchor->Position();
  start.RightTangent = hoseElasticity * (start.Position + hoseAnchor->Forward() * additionalSettings.StartHeightOffset);
  end.Position = Position();
  end.LeftTangent = end.Position - GetNode()->Forward() * additionalSettings.EndOffset;

  const Vec3 arch = Up * additionalSettings.MiddleHeightOffset * hoseElasticity;
  // Reads the middle of the tick before as the place to ease from, so nothing may overwrite that
  // position earlier in the tick.
  middle.Position = UpdateMiddlePosition((end.LeftTangent + start.Position) / 2 + arch);
  // The same handle is taken off on one side and added on the other, so the two curves meet in the
  // middle without a kink.
  const Vec3 handle = (end.LeftTangent - start.Position + Backward) / 2 * hoseElasticity;
  middle.LeftTangent = middle.Position - handle;
  middle.RightTangent = middle.Position + handle;

  Bezier::GenerateLinePoints(bezierPoints, additionalSettings.BezierQuality, hoseLinePoints);
  lineRenderer->points = hoseLinePoints;
}

Vec3 BezierHose::UpdateMiddlePosition(Vec3 targetPosition) {
  return SmoothDamp(bezierPoints[1].Position, targetPosition, hoseVelocity, hoseElasticity);
}

}  // namespace KanvoVesko
