#pragma once

#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "input/camera/CameraController.h"

namespace Engine {
class SpriteRenderer;
class UiButton;
}  // namespace Engine

namespace KanvoVesko::TeaParty {

// The finale of the restaurant and of the obstacle course: the figures gather and dance under confetti, and are then
// released from every activity. The child cannot start or stop it.
class DanceCelebrationActivityController : public BaseActivityController {
 public:
  Ref<CameraInput::CameraController> cameraController;
  Ref<TouchInput> inputInterceptor;  // covers the screen
  Ref<Camera> focusVignetteCam;
  Ref<Node> focusVignetteUI;
  Ref<SpriteRenderer> focusVignetteSprite;
  Ref<Animator> fullScreenConfettiAnimator;
  Ref<Node> homeButton;
  std::vector<Ref<UiButton>> activityButtonsToHide;
  Event<bool> onSpotlightChanged;  // it is on while they dance

  // The figures must have entered this activity already.
  void StartDanceCelebration(Ref<Tokkel> focusTokkel, Vec3 targetSpot, const std::string& musicEventID);
  void HandleActivityExit(Ref<Tokkel> figure) override;

 protected:
  void OnStart() override;

 private:
  void TakeOverScreen(bool taken);
  void ShowVignette(bool shown);
  void Gather(Ref<Tokkel> figure, Vec3 spot, bool leads);
  void BeginDance(Ref<Tokkel> lead);
  Routine DanceRoutine(Ref<Tokkel> lead);

  MainCameraRef mainCam;
  float originalCamYPos = 0;
  RoutineHandle dance, patience;
};

}  // namespace KanvoVesko::TeaParty
