/*
 * Keeps a line's points in world space, drifting them each frame and laying new ones at the
 * target. Initialize has to come before StartParallaxing, whose routine lays the first point at
 * once. Clearing the spawning flag lets the line run out, and the routine then kills it.
 */
#include "Playpacks/BeachDay/Surfing/ParallaxingLineRenderer.h"

#include "engine/render/Renderer.h"

namespace KanvoVesko::BeachDay {

void ParallaxingLineRenderer::OnCreate() { lineRenderer = Get<LineRenderer>(); }

void ParallaxingLineRenderer::Initialize(Ref<Node> target, Vec3 leftLimit) {
  refrenceTarget = target;
  minPosition = leftLimit;
}

void ParallaxingLineRenderer::StartParallaxing() {
  isSpawningPoints = true;
  lineRendererCoroutine.Stop();
  lineRendererCoroutine = StartRoutine(LineRoutine());
}

void ParallaxingLineRenderer::KillParallaxing() {
  isSpawningPoints = false;
  lineRendererCoroutine.Stop();
  // Listeners are told before the node is destroyed, so they can still reach its components.
  OnKilled.Invoke(this);
  Destroy(GetNode());
}

void ParallaxingLineRenderer::AddPoint() {
  if (isSpawningPoints && refrenceTarget) linePositions.push_back(refrenceTarget->Position() + BehindTarget);
}

Routine ParallaxingLineRenderer::LineRoutine() {
  linePositions.clear();
  lineRenderer->points.clear();
  AddPoint();
  lineRenderer->points = linePositions;
  while (true) {
    co_await NextFrame();
    // Also ends a line that had no target to lay its first point at. Past this check, back() below
    // has a point to read.
    if (lineRenderer->points.empty()) {
      KillParallaxing();
      co_return;
    }
    linePositions.clear();
    for (Vec3& point : lineRenderer->points) {
      // Moves the renderer's own points in place; linePositions gathers those that stay.
      point += Left * DriftSpeed * Time::Delta();
      if (point.x > minPosition.x) linePositions.push_back(point);
    }
    if (isSpawningPoints && refrenceTarget &&
        Distance(refrenceTarget->Position(), lineRenderer->points.back()) > PointSpacing) {
      AddPoint();
    }
    lineRenderer->points = linePositions;
  }
}

}  // namespace KanvoVesko::BeachDay
