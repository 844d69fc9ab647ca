/*
 * Sky objects that answer a tap with animation and sound. The sun and the moon ignore taps while a
 * reaction is running, whereas the cloud restarts its puff and toggles its rain on every tap.
 * Delays run as routines on the component, so losing focus, which stops them on the sun and the
 * cloud, also cancels what they had pending. A tether records its offset once in Tie, and Pull
 * applies it each late tick.
 */
#include "activity/scenery/TappableSky.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

constexpr char IsAnimating[] = "IsAnimating";

}  // namespace

void CameraTether::Tie(Ref<Node> node) {
  mainCam = Camera::MainEvenIfOff()->GetNode();
  basePosition = node->Position();
  baseCameraOffset = basePosition - mainCam->Position();
}

void CameraTether::Pull(Ref<Node> node) const {
  // Height comes from the node's first position, so the camera's vertical movement is not
  // followed.
  if (mainCam) node->SetPosition(WithY(mainCam->Position() + baseCameraOffset, basePosition.y));
}

void ImmobileSun::HandleTap(PointerEvent) {
  if (raysAnimator->GetBool(IsAnimating)) return;
  raysAnimator->SetBool(IsAnimating, true);
  audioVarriables.Play();
  StartRoutine(Utils::DoAfter(SunClip().Length(), {this, [this] { raysAnimator->SetBool(IsAnimating, false); }}));
}

void ImmobileSun::OnFocusChanged(bool focused) {
  if (focused) return;
  // This also cancels the delayed reset of the flag, so it is cleared here by hand; left set, it
  // would make HandleTap refuse every later tap.
  StopAllRoutines();
  raysAnimator->SetBool(IsAnimating, false);
}

void SpriteMoon2022::HandleTap(PointerEvent) {
  if (bounce.IsRunning()) return;
  animator->SetTrigger("Bounce");
  audioVarriables.Play();
  // The routine has nothing to do at its end; it serves as a timer that blocks taps for 2.4
  // seconds.
  bounce = StartRoutine(Utils::DoAfter(animationDuration, {}));
}

void Cloud2022::OnCreate() {
  baseScale = GetNode()->LocalScale();
  if (const auto picture = Get<Renderer>()) rainParticleSystem->sortingOrder = picture->sortingOrder - 1;
  rainParticleSystem->rate = 0;
  Get<TouchInput>()->onTap.Add(this, &Cloud2022::HandleTap);
}

void Cloud2022::OnTick() {
  float x = Position().x + cloudSpeed * Time::Delta();
  // Only the edge ahead is tested, so a cloud placed beyond the other one can still drift in. At
  // -0.3 and the default range, passing -75 puts it at 75.
  if (cloudSpeed < 0 && x < xMinMax.x) x = xMinMax.y;
  if (cloudSpeed > 0 && x > xMinMax.y) x = xMinMax.x;
  GetNode()->SetPosition(WithX(Position(), x));
}

void Cloud2022::OnFocusChanged(bool focused) {
  if (!focused) StopAllRoutines();
}

void Cloud2022::HandleTap() {
  constexpr float PuffSeconds = 0.65f;
  ToggleRainfall();
  puff.Stop();
  puff = StartRoutine(Utils::DoActionForDuration(
      PuffSeconds, {this, [this](float t) { GetNode()->SetLocalScale(baseScale * wobbleCurve.Evaluate(t)); }},
      {this, [this] { GetNode()->SetLocalScale(baseScale); }}));
  audioVarriables.Play();
}

void Cloud2022::ToggleRainfall() {
  isRainActive = !isRainActive;
  rainParticleSystem->rate = isRainActive ? baseRateOverTime : 0;
  // A timer from an earlier shower would otherwise cut short rain that was switched off and on
  // again.
  toggleOff.Stop();
  if (isRainActive) toggleOff = StartRoutine(Utils::DoAfter(toggleOffDelay, {this, &Cloud2022::ToggleRainfall}));
}

}  // namespace KanvoVesko::Effects
