/*
 * Plays two timed figure actions, one as a tween sequence on the arm angle and one as a routine
 * that moves the figure along a path. Both report through onComplete at their end.
 */
#include "Playpacks/AroundTheHouse/Bedroom/BedroomActions.h"

#include "engine/tween/TweenHandle.h"
#include "figures/paths/PathFollower.h"
#include "foundation/curves/Easing.h"

namespace KanvoVesko::AroundTheHouse {

void BedroomTossAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  // The last run left the angle at 0, so a repeated action has to set it again.
  armAngle = StartAngle;
  const auto get = [this] { return armAngle; };
  const auto set = [this](float angle) { armAngle = angle; };
  const Ref<Animator> animator = figure->AnimationDriver();
  Tweens::Sequence()
      .Append(Tweens::To(figure, get, set, TopAngle, RaiseSeconds))
      .AppendCall({this, [this, figure] { onToss(figure); }})
      .Append(Tweens::To(figure, get, set, 0.f, LowerSeconds))
      .OnUpdate({this,
                 [this, animator] {
                   if (!animator) return;
                   animator->SetFloat(AnimationId::HandAngle_Left, armAngle);
                   animator->SetFloat(AnimationId::HandAngle_Right, armAngle);
                 }})
      .OnComplete({this, [onComplete] { onComplete(); }});
}

void BedroomSlideAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  figure->StartRoutine(SlideRoutine(figure, onComplete));
}

Routine BedroomSlideAction::SlideRoutine(Ref<Tokkel> figure, Callback<> onComplete) {
  figure->AnimationDriver()->SetTrigger(AnimationId::Cheer);
  const auto follower = std::make_shared<Paths::PathFollower>(figure->GetNode(), path, true);
  const int token = figure->SetupNewAction();
  for (float elapsed = 0; elapsed < Seconds && figure->IsPerformingAction(token); elapsed += Time::Delta()) {
    follower->SetProgress(Easing::Quadratic::InOut(elapsed / Seconds));
    co_await NextFrame();
  }
  if (!figure->IsPerformingAction(token)) co_return;
  // The loop can stop short of the end: with frames of 0.2 the last step drawn is at 0.6 of 0.75,
  // and 0.8 ends it. This puts the figure exactly at the path's end.
  follower->SetProgress(1);
  onComplete();
}

}  // namespace KanvoVesko::AroundTheHouse
