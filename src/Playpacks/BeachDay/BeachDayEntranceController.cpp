/*
 * Starts the beach's sounds and the camera's opening glide. OnCreate fetches the main camera's
 * node first, as OnStart hands it to the music event; the ambience goes to this component's own
 * node.
 */
#include "Playpacks/BeachDay/BeachDayEntranceController.h"

#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "input/camera/CameraController.h"
#include "services/analytics/ReportingDataCollector.h"

namespace KanvoVesko::BeachDay {

void BeachDayEntranceController::OnCreate() {
  if (const auto camera = Camera::Main()) mainCameraTransform = camera->GetNode();
}

void BeachDayEntranceController::OnStart() {
  analytics->ReportActivityEntered();
  SoundPlayer::Instance()->TriggerCustomEvent("playBeachAmbienceLoop", GetNode());
  if (GlobalAudio::ShouldPlayBackgroundMusic())
    SoundPlayer::Instance()->TriggerCustomEvent("playTheBeachMusicLoop", mainCameraTransform);

  const auto rig = CameraInput::CameraController::Instance();
  // The rig's present position is read as the goal, so anything that moves the rig before this
  // call also moves the glide's end.
  rig->AnimateCameraPosition(cameraIntroStartPoint->Position(), rig->Position(), CameraGlideSpeed);
}

}  // namespace KanvoVesko::BeachDay
