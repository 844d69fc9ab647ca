#pragma once

#include "figures/AnimationId.h"
#include "figures/actions/AbstractAction.h"

// The actions that only animate a figure. They take no token, so a walk goes on under them.
namespace KanvoVesko::Tokkels::Actions {

// Fires a trigger, and completes a fixed time later.
class GestureAction : public AbstractAction {
 public:
  GestureAction(AnimatorId trigger, float seconds, bool interruptCurrentAction)
      : trigger(trigger), seconds(seconds), interruptCurrentAction(interruptCurrentAction) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  const AnimatorId trigger;
  const float seconds;
  const bool interruptCurrentAction;
};

class CheerAction : public GestureAction {
 public:
  static constexpr float Seconds = 1.25f;
  explicit CheerAction(bool interruptCurrentAction)
      : GestureAction(AnimationId::Cheer, Seconds, interruptCurrentAction) {}
};

class LaughAction : public GestureAction {
 public:
  static constexpr float Seconds = 2.15f;
  explicit LaughAction(bool interruptCurrentAction)
      : GestureAction(AnimationId::Laugh, Seconds, interruptCurrentAction) {}
};

class FreakOutAction : public GestureAction {
 public:
  static constexpr float Seconds = 2.3f;
  explicit FreakOutAction(bool interruptCurrentAction, float timeToFreakOut = Seconds)
      : GestureAction(AnimationId::FreakOut, timeToFreakOut, interruptCurrentAction) {}
};

// Topples over on the spot.
class MagicXylophoneBasicFallAction : public GestureAction {
 public:
  static constexpr float Seconds = 1.25f;
  explicit MagicXylophoneBasicFallAction(bool interruptCurrentAction)
      : GestureAction(AnimationId::Fall, Seconds, interruptCurrentAction) {}
};

// Looks at something and waves. The figure needs a LookingController.
class WaveAction : public GestureAction {
 public:
  static constexpr float Seconds = 1.2f;
  explicit WaveAction(Ref<Node> targetTransform)
      : GestureAction(AnimationId::Wave, Seconds, false), targetTransform(targetTransform) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  const Ref<Node> targetTransform;
};

// Turns to the camera if it is free to and not facing it; otherwise waves at it.
class DefaultTapAction : public AbstractAction {
 public:
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;
};

// Waves from a car's seat, and then looks back at the road. The figure needs a LookingController.
class DriveTimeDrivingWave : public AbstractAction {
 public:
  DriveTimeDrivingWave(Ref<Node> targetTransform, Ref<Node> resetTargetTransform)
      : targetTransform(targetTransform), resetTargetTransform(resetTargetTransform) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  void LookBack(Ref<Tokkel> figure) const;

  const Ref<Node> targetTransform, resetTargetTransform;
  const AnimatorId isWaving{"isWaving"};
};

}  // namespace KanvoVesko::Tokkels::Actions
