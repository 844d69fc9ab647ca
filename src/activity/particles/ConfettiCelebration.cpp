/*
 * Plays confetti from three emitters at the left, top and right of the view, and stops them after
 * a set time. Placing and playing are separate calls; subclasses replace only the placing, to suit
 * a carousel scene or a UI camera.
 */
#include "activity/particles/ConfettiCelebration.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {

void ConfettiCelebration::OnCreate() {
  mainCam = Camera::Main();
  StopAllConfetti();
}

void ConfettiCelebration::SetConfettiPosition() {
  constexpr float BeyondTheEdge = 0.5f;
  const Ref<Node> left = confettiLeft->GetNode(), center = confettiCenter->GetNode(), right = confettiRight->GetNode();
  left->SetPosition(Utils::ScreenLeftPosition(mainCam, left) + Left * BeyondTheEdge);
  center->SetPosition(Utils::ScreenTopPosition(mainCam, center) + Up * BeyondTheEdge);
  right->SetPosition(Utils::ScreenRightPosition(mainCam, right) + Right * BeyondTheEdge);
}

void ConfettiCelebration::PlayAllConfettiFor(float duration) {
  // One live emitter is enough to ignore the call, so a running celebration keeps its duration and
  // its timer.
  if (std::ranges::any_of(Emitters(), &ParticleSystem::IsAlive)) return;
  for (Ref<ParticleSystem> emitter : Emitters()) {
    emitter->duration = duration;
    emitter->Play();
  }
  // StopAllConfetti leaves this timer running. After a 5 second run stopped by hand at 2 and
  // played again at 3, the old timer would cut the new run off at 5.
  delayedStop.Stop();
  delayedStop = StartRoutine(Utils::DoAfter(duration, {this, &ConfettiCelebration::StopAllConfetti}));
}

void ConfettiCelebration::StopAllConfetti() {
  for (Ref<ParticleSystem> emitter : Emitters()) emitter->Stop();
}

void ConfettiCelebration::ForceStop() {
  delayedStop.Stop();
  for (Ref<ParticleSystem> emitter : Emitters()) emitter->StopAndClear();
}

bool ConfettiCelebration::IsPlaying() const { return std::ranges::any_of(Emitters(), &ParticleSystem::IsPlaying); }

void ConfettiCelebration::DebuggingPlayButton() {
  SetConfettiPosition();
  PlayAllConfetti();
}

void VeskoConfettiCelebration::SetConfettiPosition() {
  // While another activity is on show, the main camera's edges are not around this scene, so the
  // emitters stay where they are.
  if (activeSceneCheck->IsActiveScene()) ConfettiCelebration::SetConfettiPosition();
}

void UIConfettiCelebration::SetConfettiPosition() {
  // Using this node's distance along z puts the emitters at its depth: bottom left, top middle and
  // bottom right of the view.
  const float depth = Position().z - uiCamera->Position().z;
  confettiLeft->GetNode()->SetPosition(uiCamera->ViewportToWorld({0, 0, depth}));
  confettiCenter->GetNode()->SetPosition(uiCamera->ViewportToWorld({0.5f, 1, depth}));
  confettiRight->GetNode()->SetPosition(uiCamera->ViewportToWorld({1, 0, depth}));
}

}  // namespace KanvoVesko::Effects
