/*
 * Lays dots from a growing pool along the given splines and animates their scale. DrawDots sets
 * how many are in use; the others stay in the pool, disabled. AnimateDotsRoutine reads that count
 * anew each frame, so the path may be redrawn while it runs.
 */
#include "Playpacks/00_TeaParty/course/DottedPath.h"

#include "engine/render/Renderer.h"

namespace KanvoVesko::TeaParty {

void DottedPath::DrawDots(const std::vector<SplinePtr>& splines) {
  activeDotsCount = 0;
  for (const SplinePtr& spline : splines) {
    // A spline of length 1 gets dots at 0, 0.33, 0.66 and 0.99, and the next one begins afresh at
    // 0. One of length 0 gets none, so nothing is divided by zero.
    for (float along = 0; along < spline->Length() && activeDotsCount < MaxDots; along += Spacing) {
      DotAt(activeDotsCount++)->GetNode()->SetPosition(spline->PointAt(along / spline->Length()));
    }
  }
  for (int i = 0; i < CountOf(dotsPool); ++i) dotsPool[i]->SetEnabled(i < activeDotsCount);
}

Ref<SpriteRenderer> DottedPath::DotAt(int index) {
  if (index == CountOf(dotsPool)) {
    dotsPool.push_back(dot.Instantiate(GetNode()));
    RestDot(index);
  }
  return dotsPool.at(index);
}

float DottedPath::DotBaseScale() const { return dot.Prototype()->GetNode()->LocalScale().x; }

void DottedPath::ScaleDot(int index, float scale) { dotsPool.at(index)->GetNode()->SetLocalScale(One * scale); }

void DottedPath::RestDot(int index) { ScaleDot(index, DotBaseScale() * Random::Range(0.8f, 1.2f)); }

void DottedPath::AnimateDots() {
  animation.Stop();
  animation = StartRoutine(AnimateDotsRoutine());
}

void DottedPath::StopAnimatingDots() {
  if (!animation.IsRunning()) return;
  animation.Stop();
  for (int i = 1; i < CountOf(dotsPool); ++i) RestDot(i);
}

Routine DottedPath::AnimateDotsRoutine() {
  constexpr int WaveLength = 35;
  constexpr float DotsPerSecond = 15, BreathsPerDot = 0.25f, BreathDepth = 0.05f;
  const float base = DotBaseScale(), extra = 1.5f * base;
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    const float travelled = elapsed * DotsPerSecond;
    const float breathing = base + (std::sin(travelled * BreathsPerDot) + 1) * BreathDepth;
    for (int i = 0; i < activeDotsCount; ++i) ScaleDot(i, breathing);
    // Bumps are 35 dots apart: after 3 seconds 45 dots are travelled, so they start at 10, 45, 80
    // and so on.
    for (int i = RoundToInt(travelled) % WaveLength; i < activeDotsCount; i += WaveLength) {
      ScaleDot(i, base + extra / 2);
      // Scaling beyond the last active dot could run off the end of the pool.
      if (i + 2 >= activeDotsCount) break;
      ScaleDot(i + 1, base + extra);
      ScaleDot(i + 2, base + extra / 2);
    }
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko::TeaParty
