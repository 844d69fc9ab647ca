/*
 * Smooths the device tilt into a small camera offset, holding that offset during touches or key
 * presses, and re-aims the camera at its pivot on each tick.
 */
#include "activity/carousel/CameraGyroEffect.h"

#include "activity/carousel/SceneTransitionController.h"
#include "engine/input/Input.h"

namespace KanvoVesko {

void CameraGyroEffect::OnCreate() {
  const auto carousel = SceneTransitionController::Instance();
  isGyroEnabled = !carousel || carousel->GyroEffectEnabled();
}

void CameraGyroEffect::OnTick() {
  if (isGyroEnabled && Input::FingerCount() == 0 && !Input::IsAnyKeyHeld()) {
    smoothAcceleration = SmoothDamp(smoothAcceleration, Input::Tilt(), smoothAccVelocity, smoothTime);
    // x stays within -0.5 to 0.5 and y within -0.25 to 0.25; a smoothed tilt y of -0.5 gives 0.
    const Vec2 normalizedAcceleration{-Clamp(smoothAcceleration.x, -0.5f, 0.5f),
                                      Clamp01(-smoothAcceleration.y) / 2 - 0.25f};
    camWrapper->SetLocalPosition(ToVec3(gyroEffectExtent * normalizedAcceleration));
  }
  camWrapper->LookAt(camPivot->Position());
}

}  // namespace KanvoVesko
