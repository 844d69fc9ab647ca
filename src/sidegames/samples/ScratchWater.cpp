/*
 * Moves the brick water of a sample scene. Each tick the body of water samples one running sine
 * per wave, and the wave snaps that height to whole bricks, stretches its column, lifts its pegs
 * and tints them. Two separate components swing the shader's ripple angle and set a figure's drag
 * plane at the start.
 */
#include "sidegames/samples/ScratchWater.h"

#include "engine/render/Renderer.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::Scratch {

// ---- ScratchSurfWave

void ScratchSurfWave::OnCreate() {
  originalPegY = pegs->LocalPosition().y;
  pegMaterials = pegs->GetAllInChildren<KanvoBrickMaterial>();
}

// A value of 1 is 5.88 bricks, rounds to 6 and gives 1.02.
float ScratchSurfWave::ClampToNearestBrickHeight(float value) { return Round(value / BrickHeight) * BrickHeight; }

void ScratchSurfWave::SetHeight(float value) {
  // The colour takes the unsnapped value, so it shades smoothly while the height jumps by bricks.
  const Color color = Lerp(waterColor, waveColor, Clamp01(value));
  for (Ref<KanvoBrickMaterial> material : pegMaterials) material->SetColor(color);
  const float h = ClampToNearestBrickHeight(value);
  waveTransform->SetLocalScale(WithY(waveTransform->LocalScale(), h));
  pegs->SetLocalPosition(WithY(pegs->LocalPosition(), h * originalPegY));
}

// ---- ScratchBrickBodyOfWater

void ScratchBrickBodyOfWater::OnTick() {
  for (Ref<ScratchSurfWave> wave : waves) {
    const Vec3 at = wave->Position();
    wave->SetHeight(baseHeight + amplitude * std::sin(frequency * (time + 0.1f * at.x + at.z)));
  }
  // Advanced after the loop, so that all waves of a tick share one time.
  time += Time::Delta() * speed;
}

// ---- ScratchWaterController

void ScratchWaterController::OnStart() { waterMaterial = waterRenderer->OwnMaterial(); }

void ScratchWaterController::OnTick() {
  static const PropertyId RippleAngle = "_Angle";
  angle = std::fmod(angle + Time::Delta() * rippleSpeed, 360.f);
  // A triangle wave: an angle of 0 gives 10, 75 gives 85 and 150 gives 10 again.
  waterMaterial->SetFloat(RippleAngle, 75 - std::abs(std::fmod(angle, 150.f) - 75) + 10);
}

// ---- ScratchTestWaterController

void ScratchTestWaterController::OnStart() {
  const Vec3 forward = Normalized(zorbin->GetNode()->Forward());
  zorbin->GetDragSettings()->SetDraggingPlane(forward, zorbin->Position() + forward * 2);
}

}  // namespace KanvoVesko::Scratch
