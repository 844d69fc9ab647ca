#pragma once

#include "activity/carousel/IActiveSceneCheck.h"
#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace KanvoVesko::Effects {

// Confetti from the left, top and right edges of the main camera's view. It makes no sound: callers play their own.
class ConfettiCelebration : public Component {
 public:
  static constexpr float DefaultDuration = 3.5f;

  Ref<ParticleSystem> confettiLeft, confettiCenter, confettiRight;

  // Slides the emitters to just outside the view. Call it once the camera has arrived.
  virtual void SetConfettiPosition();
  // Does nothing while any confetti of the last time is left.
  virtual void PlayAllConfettiFor(float duration);
  void PlayAllConfetti() { PlayAllConfettiFor(DefaultDuration); }
  // What is in the air falls on.
  virtual void StopAllConfetti();
  virtual void ForceStop();
  // While it emits.
  bool IsPlaying() const;
  void DebuggingPlayButton();

 protected:
  void OnCreate() override;

  MainCameraRef mainCam;

 private:
  std::array<Ref<ParticleSystem>, 3> Emitters() const { return {confettiLeft, confettiCenter, confettiRight}; }

  RoutineHandle delayedStop;
};

// For an activity of a carousel: its emitters move only while it is the one on show.
class VeskoConfettiCelebration : public ConfettiCelebration {
 public:
  Ref<IActiveSceneCheck> activeSceneCheck;

  void SetConfettiPosition() override;
};

// In the view of a UI camera, at its own node's depth, with the side emitters in the bottom corners.
class UIConfettiCelebration : public ConfettiCelebration {
 public:
  Ref<Camera> uiCamera;

  void SetConfettiPosition() override;

 protected:
  void OnStart() override { mainCam = uiCamera; }
};

}  // namespace KanvoVesko::Effects
