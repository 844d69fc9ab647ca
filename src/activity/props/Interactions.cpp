/*
 * Plays short reactions by writing a whole pose for each moment of progress, then a rest pose at
 * the end. The moving interactions share Animate, which keeps one routine for each component. The
 * tap wobble leaves its motion to a tween instead, and the dizzy rings are timed by routines that
 * switch a node on and off.
 */
#include "activity/props/Interactions.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/utils/Utils.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko::Effects {
namespace {

void ShowHop(Ref<Node> node, float t, float height) { node->SetLocalPosition(Up * Utils::Sin(t, 1, height)); }

void ShowShake(Ref<Node> node, float t, int frequency, Vec3 degrees) {
  node->SetLocalEulerAngles(degrees * Utils::Sin(t, frequency));
}

}  // namespace

void AbstractInteraction::Animate(float duration, Callback<float> show, Callback<> rest) {
  if (!GetNode()->IsActive()) return;
  // The stopped run needs no undoing, since each show sets an absolute pose.
  animation.Stop();
  animation = StartRoutine(Utils::DoActionForDuration(duration, show, rest));
}

void HopInteraction::Play() {
  Animate(duration, {this, [this](float t) { ShowHop(GetNode(), t, hopMultiplier); }},
          {this, [this] { GetNode()->SetLocalPosition(Zero); }});
}

void PunchRotationInteraction::Play() {
  Animate(duration, {this, [this](float t) { ShowShake(GetNode(), t, frequency, rotation); }},
          {this, [this] { GetNode()->SetLocalRotation(Identity); }});
}

void SquishInteraction::Play() {
  const auto show = [this](float t) {
    // A curve value of -0.2 with a multiplier of 1 gives a scale of 0.8 on every axis.
    GetNode()->SetLocalScale(One * (1 + squishCurve.Evaluate(t) * squishMultiplier));
  };
  Animate(duration, {this, show}, {this, [this] { GetNode()->SetLocalScale(One); }});
}

void WobbleInteraction::Play() {
  const auto show = [this](float t) {
    ShowHop(GetNode(), t, hopMultiplier);
    ShowShake(GetNode(), t, frequency, rotation);
  };
  // At progress 0 both sines are zero, which is the rest pose.
  Animate(duration, {this, show}, {this, [show] { show(0); }});
}

void ParticleInteraction::Play() {
  // Checked here because this one does not go through Animate.
  if (!GetNode()->IsActive()) return;
  for (Ref<ParticleSystem> system : particleSystems) system->Play();
}

void TapWobble::OnCreate() { Get<TouchInput>()->onTap.Add(this, &TapWobble::HandleTap); }

void TapWobble::HandleTap() {
  // Without the kill and the reset, a quick second tap would rock about a tilted pose.
  Tweens::Kill(GetNode());
  GetNode()->SetRotation(Identity);
  Tweens::PunchRotation(GetNode(), wobbleAxis * wobbleAmount, additionalSettings.Duration,
                        {additionalSettings.Vibration, additionalSettings.Elasticity});
}

void DizzyHeadRings::Show(float delay, float duration, Callback<> onComplete) {
  StartRoutine(ShowRoutine(delay, duration, onComplete));
}

void DizzyHeadRings::Hide() {
  StopAllRoutines();
  effectSceneObject->SetActive(false);
}

Routine DizzyHeadRings::ShowRoutine(float delay, float duration, Callback<> onComplete) {
  co_await Utils::DoAfter(delay, {this, [this] { effectSceneObject->SetActive(true); }});
  co_await Utils::DoAfter(duration, onComplete);
  // Comes last because Hide also stops this routine. With a delay of 0.5 and a duration of 2
  // seconds, the callback and this come at about 2.5.
  Hide();
}

}  // namespace KanvoVesko::Effects
