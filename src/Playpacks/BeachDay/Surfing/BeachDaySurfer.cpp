/*
 * Switches the figure's surfing pose, life jacket and lean together. SetLeaning only stores a
 * target; LeaningRoutine moves the animator's value towards it each frame while the figure surfs.
 */
#include "Playpacks/BeachDay/Surfing/BeachDaySurfer.h"

#include "engine/animation/Animator.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::BeachDay {

void BeachDaySurfer::OnStart() {
  if (lifejacket) lifejacket->SetActive(false);
}

void BeachDaySurfer::StartSurfing() {
  isSurfing = true;
  if (animator) animator->SetBool(IsSurfingId, true);
  if (lifejacket) lifejacket->SetActive(true);
  // Two lean routines at once would double the speed of the lean.
  leaningCoroutine.Stop();
  leaningCoroutine = StartRoutine(LeaningRoutine());
}

void BeachDaySurfer::StopSurfing() {
  isSurfing = false;
  if (lifejacket) lifejacket->SetActive(false);
  leaningCoroutine.Stop();
  if (animator) animator->SetBool(IsSurfingId, false);
}

void BeachDaySurfer::Cheer() {
  StopSurfing();
  // Surfing is handed over as the callback, so the figure can take up its pose again after the
  // cheer.
  if (const auto figure = Get<Tokkels::Tokkel>()) figure->Cheer(true, {this, &BeachDaySurfer::StartSurfing});
}

Routine BeachDaySurfer::LeaningRoutine() {
  while (isSurfing) {
    if (animator) {
      const float lean = animator->GetFloat(SurfingLeanId);
      // At 0.02 s a frame this closes 5% of the gap; the clamp keeps a frame longer than 0.4 s
      // from overshooting.
      animator->SetFloat(SurfingLeanId, lean + (leanAmount - lean) * Clamp01(leanSpeed * Time::Delta()));
    }
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko::BeachDay
