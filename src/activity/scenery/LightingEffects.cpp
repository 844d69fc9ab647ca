/*
 * Three properties of the sun fade independently, yet each step writes the light from the current
 * values of all three, so overlapping fades combine. A separate component shifts a group at
 * creation, judged by the camera's aspect.
 */
#include "activity/scenery/LightingEffects.h"

#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {

void LightingEffects::OnCreate() {
  instance = this;
  color.original = color.current = directionalLight->lighting.sun;
  direction.original = direction.current = LookRotation(-directionalLight->lighting.toSun);
}

void LightingEffects::ResetLight() {
  constexpr float Seconds = 0.25f;
  ResetColor(Seconds);
  ResetIntensity(Seconds);
  ResetDirection(Seconds);
}

void LightingEffects::Run(RoutineHandle& fade, float duration, Callback<float> step) {
  const auto show = [=, this](float t) {
    step(t);
    // Intensity scales the alpha too, so the colour's own alpha is put back.
    directionalLight->lighting.sun = (color.current * intensity.current).WithAlpha(color.current.a);
    directionalLight->lighting.toSun = direction.current * Backward;
  };
  // Two fades of one property would both write its current value, so the older one is stopped.
  fade.Stop();
  fade = StartRoutine(Utils::DoActionForDuration(duration, {this, show}));
}

void ScreenAspectRatioOffset::OnCreate() {
  const auto camera = Camera::Main();
  if (camera && camera->Aspect() <= fourByThreeScreenRatio) group->SetPosition(offsetPosition->Position());
}

}  // namespace KanvoVesko::Effects
