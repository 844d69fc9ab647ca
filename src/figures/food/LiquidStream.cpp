#include "figures/food/LiquidStream.h"

#include "engine/render/Renderer.h"
#include "foundation/curves/Bezier.h"

namespace KanvoVesko::Tokkels::Accessories {
namespace {

// The curve's handles, as shares of the distance poured.
constexpr float OutOfSpout = 0.3f, AboveTarget = 0.25f;

AnimationCurve Bulges(float phase) {
  return {{phase - 1, 0.5f}, {phase - 0.5f, 1}, {phase, 0.5f}, {phase + 0.5f, 1}, {phase + 1, 0.5f}};
}

}  // namespace

void LiquidStream::OnCreate() {
  lineRenderer = Get<LineRenderer>();
  lineRenderer->width = widthMultiplier;
}

// Deactivation ends the routine that would have hidden the line.
void LiquidStream::OnDisable() {
  if (lineRenderer) lineRenderer->SetEnabled(false);
}

void LiquidStream::SetColor(Color color) { SetColor(Gradient{{0, color.WithAlpha(1)}}); }

void LiquidStream::SetColor(Gradient colors) { Get<LineRenderer>()->colors = std::move(colors); }

Routine LiquidStream::PourRoutine(Ref<Node> target, Vec3 targetLocalOffset) {
  const int id = linePourID = ++pourFromToRoutineID;
  float phase = 0;
  while (id == pourFromToRoutineID && target) {
    phase = Repeat(phase + Time::Delta() * speedMultiplier, 1);
    Draw(target->Position() + target->Rotation() * targetLocalOffset, phase);
    co_await NextFrame();
  }
  // A newer pour draws the same line, and may have done so in this step already.
  if (id == linePourID) lineRenderer->SetEnabled(false);
}

void LiquidStream::Draw(Vec3 end, float phase) {
  const Vec3 start = Position();
  const float length = Distance(start, end);
  GameUtils::Bezier arc;
  arc.SetPoints(start, start + GetNode()->Forward() * OutOfSpout * length, end + Up * AboveTarget * length, end,
                Quality, false);
  lineRenderer->points = std::move(arc.Points);
  lineRenderer->widthCurve = Bulges(phase);
  lineRenderer->SetEnabled(true);
}

}  // namespace KanvoVesko::Tokkels::Accessories
