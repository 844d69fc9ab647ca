/*
 * Moves the wave's centre point, switches its scrolling and spray, and passes touches on to the
 * surfboard. SetActive governs what is seen, while the separate isActive flag decides whether
 * touches are passed on.
 */
#include "Playpacks/BeachDay/Surfing/Wave.h"

#include "Playpacks/BeachDay/Surfing/ScrollingTextureOffset.h"
#include "engine/particles/ParticleSystem.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko::BeachDay {

void Wave::SetActive(bool value) {
  if (group) group->SetActive(value);
  const std::array<std::pair<Ref<ScrollingTextureOffset>, Vec2>, 3> scrolls{{
      {waveMainScrollingTexture, MainScrollSpeed},
      {waveFakeBackScrollingTexture, FakeBackScrollSpeed},
      {waveEdgeScrollingTexture, EdgeScrollSpeed},
  }};
  for (const auto& [scroll, speed] : scrolls) {
    if (!scroll) continue;
    if (value) {
      scroll->StartScrolling(speed);
    } else {
      scroll->StopScrolling();
    }
  }
  for (const Ref<ParticleSystem>& spray : waveParticleSystems) {
    if (!spray) continue;
    if (value) {
      spray->Play();
    } else {
      spray->Stop();
    }
  }
}

void Wave::OnStart() {
  touchInput = GetTouchInput();
  if (surfbaord) surfbaordTouchInput = surfbaord->GetTouchInput();
  if (!centerPosition) return;
  basePosition = centerPosition->Position();
  StartRoutine(CenterRoutine());
}

Routine Wave::CenterRoutine() {
  // Starts at the 0.4 end of the sideways swing, since cos(0) is 1. x runs through two cycles for
  // one of y, and a full round takes 1 / 0.28, about 3.6 seconds.
  for (float t = 0;; t += CenterSpeed * Time::Delta()) {
    if (centerPosition) {
      centerPosition->SetPosition(basePosition +
                                  Vec3(CenterSwing.x * std::cos(4 * Pi * t), CenterSwing.y * std::sin(2 * Pi * t), 0));
    }
    co_await NextFrame();
  }
}

void Wave::HandleTap(PointerEvent pointer) {
  if (!isActive) return;
  // The wave lets go of the touch before the board gets it, so the two do not both answer one
  // finger.
  touchInput->CancelTouch(true);
  if (surfbaord) surfbaord->TransferTap(pointer);
}

void Wave::HandleDragBegin(PointerEvent pointer) {
  if (!isActive) return;
  touchInput->CancelTouch(true);
  if (surfbaordTouchInput) surfbaordTouchInput->TransferTouch(pointer, {}, touchInput->InputCamera());
}

}  // namespace KanvoVesko::BeachDay
