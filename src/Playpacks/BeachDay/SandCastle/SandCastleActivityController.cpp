/*
 * Switches between the beach and the sand castle activity. The floating start button leads to
 * SetUpActivity and the close button to CloseActivity; each swaps the buttons, reports to
 * analytics and then changes camera, game and music. Both camera moves share one routine and one
 * handle, so a new move replaces the one still running. The camera controllers stay off during the
 * glide, and the one taking over is enabled at its end.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleActivityController.h"

#include "Playpacks/BeachDay/BeachDayUi.h"
#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBricksController.h"
#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/ReportingDataCollector.h"

namespace KanvoVesko::BeachDay {

// ---- The switchboard

void SandCastleUIController::OnCreate() {
  // The first controller created becomes the shared instance, and a later one removes its own
  // node.
  if (instance) {
    Destroy(GetNode());
  } else {
    instance = this;
  }
}

void SandCastleUIController::StartUIConfetti() { fullScreenConfettiAnimator->SetTrigger(PlayTrigger); }

// ---- The activity

namespace {

Pose PoseOf(Ref<Component> component) { return {component->Position(), component->GetNode()->Rotation()}; }

void TriggerMusic(const char* event, Ref<Node> source) {
  // Only starting music depends on the setting. The stop events are sent regardless, so music that
  // is already playing ends even if the setting has changed since.
  if (GlobalAudio::ShouldPlayBackgroundMusic()) SoundPlayer::Instance()->TriggerCustomEvent(event, source);
}

}  // namespace

void SandCastleActivityController::OnStart() {
  SandCastleUIController::Instance()->AddFloatingUIStartAction(this, &SandCastleActivityController::SetUpActivity);
  mainCamera = Camera::Main();
}

void SandCastleActivityController::OnDestroy() {
  transitionCoroutine.Stop();
  // The user interface may be destroyed before the activity, so the instance is checked first.
  if (const auto ui = SandCastleUIController::Instance())
    ui->RemoveFloatingUIStartAction(this, &SandCastleActivityController::SetUpActivity);
  BaseActivityController::OnDestroy();
}

void SandCastleActivityController::SetUpActivity() {
  const auto ui = SandCastleUIController::Instance();
  ui->HideFloatingUIStartButton();
  BeachDayUIController::Instance()->HideAllAreaButtons();
  BeachDayUIController::Instance()->HideHomeButton();
  ui->ShowCloseButton();
  ui->AddCloseButtonAction(this, &SandCastleActivityController::CloseActivity);
  entranceAnalytics->ReportActivityEntered();
  EnterBuildMode();
}

void SandCastleActivityController::CloseActivity() {
  BeachDayUIController::Instance()->ShowAllAreaButtons();
  BeachDayUIController::Instance()->ShowHomeButton();
  const auto ui = SandCastleUIController::Instance();
  // Paired with the registration in SetUpActivity; without it, each new visit would add another
  // call to CloseActivity.
  ui->RemoveCloseButtonAction(this, &SandCastleActivityController::CloseActivity);
  ui->HideCloseButton();
  ui->ShowFloatingUIStartButton();
  // As the beach's own reporter does, on the way out too.
  exitAnalytics->ReportActivityEntered();
  ExitBuildMode();
}

void SandCastleActivityController::EnterBuildMode() {
  EnterBuildModeCameraTransition();
  bController->HandleGameStarted();
  // The beach music is started and stopped on the camera's node and the castle music on this one.
  // Each stop has to name the same source as its start.
  SoundPlayer::Instance()->TriggerCustomEvent(stopTheBeachMusicLoop, mainCamera->GetNode());
  TriggerMusic(playSandCastleMusicLoop, GetNode());
  SoundPlayer::Instance()->PlaySound(BeachDay_AudioID::SFX::bd_sandcastle_activity_start);
}

void SandCastleActivityController::ExitBuildMode() {
  ExitBuildModeCameraTransition();
  bController->HandleGameEnded();
  SoundPlayer::Instance()->TriggerCustomEvent(stopSandCastleMusicLoop, GetNode());
  TriggerMusic(playTheBeachMusicLoop, mainCamera->GetNode());
}

void SandCastleActivityController::EnterBuildModeCameraTransition() {
  transitionCoroutine.Stop();
  // The beach's controller is off before the glide, so that it does not steer the rig at the same
  // time.
  mainCameraController->SetEnabled(false);
  transitionCoroutine = StartRoutine(CameraTransitionCoroutine(
      PoseOf(mainCameraController), byoCameraController->EvaluateTargetPosAndRotation(), byoCameraController));
}

void SandCastleActivityController::ExitBuildModeCameraTransition() {
  transitionCoroutine.Stop();
  byoCameraController->SetEnabled(false);
  byoCameraController->ResetDolly();
  // The start has to be read before the rig is moved below. That move only serves to work out the
  // target pose, and the glide still sets out from here.
  const Pose start = PoseOf(mainCameraController), onDolly = byoCameraController->EvaluateTargetPosAndRotation();
  // Where the beach's rig goes back to from the castle's default view.
  mainCameraController->GetNode()->SetPositionAndRotation(onDolly.position, onDolly.rotation);
  mainCameraController->ResetHeightAndOrientation();
  transitionCoroutine =
      StartRoutine(CameraTransitionCoroutine(start, PoseOf(mainCameraController), mainCameraController));
}

Routine SandCastleActivityController::CameraTransitionCoroutine(Pose start, Pose target, Ref<Component> next) {
  const Ref<Node> rig = mainCameraController->GetNode();
  const auto glide = [=](float t) {
    // The glide slows towards its end: halfway through the time, k is 0.75, so three quarters of
    // the way is done.
    const float k = Easing::Quadratic::Out(t);
    rig->SetPositionAndRotation(Lerp(start.position, target.position, Clamp01(k)),
                                LerpUnclamped(start.rotation, target.rotation, k));
  };
  co_await Utils::DoActionForDuration(GlideSeconds, {this, glide});
  // Reached only when the glide runs to its end. A move that was stopped leaves its controller
  // off, and the move replacing it enables its own.
  next->SetEnabled(true);
}

}  // namespace KanvoVesko::BeachDay
