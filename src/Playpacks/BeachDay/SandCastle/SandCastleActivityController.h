#pragma once

#include "Playpacks/BeachDay/SandCastle/SandCastleCameraController.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/activities/AbstractActivityController.h"

namespace Engine {
class Animator;
class UiRect;
}  // namespace Engine

namespace KanvoVesko {
class ReportingDataCollector;
}

namespace KanvoVesko::BeachDay {

class SandCastleBricksController;

// The sand castle's buttons: the start button floating over the castle, and the build screen's close, hoover and
// quarter-turn buttons. Shown means its node is active.
class SandCastleUIController final : public Component {
 public:
  Ref<UiButton> floatingStartButton, hooverButton, closeButton, rotateLeft, rotateRight;
  Ref<UiRect> rotateLeftRect, rotateRightRect;
  Ref<Animator> fullScreenConfettiAnimator;

  static inline const AnimatorId PlayTrigger{"Play"};

  // That of the scene on show. A second one destroys its own node; one whose node is gone counts as none.
  static Ref<SandCastleUIController> Instance() { return instance; }

  Ref<UiRect> RotateLeftRect() const { return rotateLeftRect; }
  Ref<UiRect> RotateRightRect() const { return rotateRightRect; }

  void ShowFloatingUIStartButton() { Show(floatingStartButton, true); }
  void HideFloatingUIStartButton() { Show(floatingStartButton, false); }
  void ShowCloseButton() { Show(closeButton, true); }
  void HideCloseButton() { Show(closeButton, false); }
  void ShowRotationButtons() { Show(rotateLeft, true), Show(rotateRight, true); }
  void HideRotationButtons() { Show(rotateLeft, false), Show(rotateRight, false); }
  void ShowHooverButton() { Show(hooverButton, true); }
  void HideHooverButton() { Show(hooverButton, false); }
  void SetHooverButtonInteractable(bool interactable) { hooverButton->SetInteractable(interactable); }
  // Fires "Play" on the full-screen confetti.
  void StartUIConfetti();

  template <class Target, class Method>
  void AddFloatingUIStartAction(Target owner, Method method) {
    floatingStartButton->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveFloatingUIStartAction(Target owner, Method method) {
    floatingStartButton->onClick.Remove(owner, method);
  }
  template <class Target, class Method>
  void AddCloseButtonAction(Target owner, Method method) {
    closeButton->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveCloseButtonAction(Target owner, Method method) {
    closeButton->onClick.Remove(owner, method);
  }
  template <class Target, class Method>
  void AddHooverAction(Target owner, Method method) {
    hooverButton->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveHooverAction(Target owner, Method method) {
    hooverButton->onClick.Remove(owner, method);
  }
  template <class Target, class Method>
  void AddLeftRotationAction(Target owner, Method method) {
    rotateLeft->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveLeftRotationAction(Target owner, Method method) {
    rotateLeft->onClick.Remove(owner, method);
  }
  template <class Target, class Method>
  void AddRightRotationAction(Target owner, Method method) {
    rotateRight->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveRightRotationAction(Target owner, Method method) {
    rotateRight->onClick.Remove(owner, method);
  }

 protected:
  void OnCreate() override;
  void OnStart() override { HideRotationButtons(); }

 private:
  static void Show(Ref<UiButton> button, bool value) {
    if (button) button->GetNode()->SetActive(value);
  }

  static inline Ref<SandCastleUIController> instance;
};

// Switches between the beach and building the castle: the start button glides the camera in to the castle, slides
// the list in and plays the castle's music in place of the beach's; the close button undoes it all.
class SandCastleActivityController final : public Tokkels::BaseActivityController {
 public:
  Ref<SandCastleCameraController> byoCameraController;
  Ref<SandCastleBricksController> bController;
  Ref<CameraInput::CameraController> mainCameraController;
  Ref<ReportingDataCollector> entranceAnalytics, exitAnalytics;

  static constexpr const char* stopTheBeachMusicLoop = "stopTheBeachMusicLoop";
  static constexpr const char* playTheBeachMusicLoop = "playTheBeachMusicLoop";
  static constexpr const char* stopSandCastleMusicLoop = "stopSandCastleMusicLoop";
  static constexpr const char* playSandCastleMusicLoop = "playSandCastleMusicLoop";

  bool IsGliding() const { return transitionCoroutine.IsRunning(); }

  void SetUpActivity();
  void CloseActivity();
  void EnterBuildMode();
  void ExitBuildMode();
  void EnterBuildModeCameraTransition();
  void ExitBuildModeCameraTransition();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static constexpr float GlideSeconds = 0.5f;

  // Glides the rig from one pose to the other, and then enables the controller that takes over.
  Routine CameraTransitionCoroutine(Pose start, Pose target, Ref<Component> next);

  RoutineHandle transitionCoroutine;
  MainCameraRef mainCamera;
};

}  // namespace KanvoVesko::BeachDay
