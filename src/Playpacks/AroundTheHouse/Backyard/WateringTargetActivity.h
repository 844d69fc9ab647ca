#pragma once

#include <functional>

#include "Playpacks/AroundTheHouse/Backyard/BackyardInterfaces.h"
#include "activity/water/PouringProp.h"
#include "figures/AnimationId.h"
#include "figures/actions/AbstractAction.h"

namespace KanvoVesko::AroundTheHouse {

namespace BackyardAnimationId {
inline const AnimatorId IsBrushing{"isBrushing"}, IsWashing{"isWashing"}, IsWatering{"isWatering"};
}

// A chore done with a tool: a figure that joins takes the tool into its right hand, walks to one of the chore's
// targets, turns to it and uses the tool there. The child can tap a target to send the figure there, tap the tool,
// or hand the tool to a figure by dragging it into its hand.
class WateringTargetActivity : public AbstractActivityController {
 public:
  static constexpr float minRunDistance = 3.5f;
  static constexpr float NavMeshReach = 5;

  struct WateringTargets {
    Ref<TouchInput> TouchInput;  // a tap sends the figure there
    Ref<Node> TargetPosition;    // where the figure stands
    Ref<Node> LookTarget;        // what it faces while it works
  };

  Ref<PouringProp> pouringProp;
  std::vector<WateringTargets> wateringTargets;

  Ref<BaseDraggableBrick> DraggableBrick() const { return draggableBrick; }

  static bool IsHeld(Ref<BaseDraggableBrick> brick);
  bool IsHoldingWateringProp(Ref<Tokkel> figure) const;
  // The figure of the chore that holds the tool, if any.
  Ref<Tokkel> GetRandomTokkel() const;
  const WateringTargets* GetRandomTarget() const;

  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelDragBegin(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTimeOut() override;
  void ResetActivity() override {}

  virtual void HandlePropTapped(Ref<ITappable> tappable, PointerEvent pointer);
  virtual void HandleWateringTargetTapped(PointerEvent pointer, const WateringTargets* target);
  virtual void HandleWateringPropAttached(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick);
  virtual void HandleWateringPropDetached(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick);
  virtual void HandleWateringPropAttachedOnDragReleased(Ref<BrickConnectivity> brick,
                                                        Ref<BrickConnectivity> otherBrick);
  virtual void GoToTargetDestination(Ref<Tokkel> figure, Vec3 targetPosition, Vec3 lookPosition);
  virtual void TurnToWateringTarget(Ref<Tokkel> figure, Vec3 targetPosition);
  virtual void GoToProp(Ref<Tokkel> figure);
  virtual void PickUpProp(Ref<Tokkel> figure);
  virtual void StartWatering(Ref<Tokkel> figure);
  virtual void StopWatering(Ref<Tokkel> figure);
  virtual void UnableToEnterActivity(Ref<Tokkel> figure);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void GoToRandomTarget(Ref<Tokkel> figure);

  Ref<BaseDraggableBrick> draggableBrick;

 private:
  void HandleToolTap(Ref<ITappable> tappable, PointerEvent pointer) { HandlePropTapped(tappable, pointer); }
};

// The use of a tool for a while: the animator's flag is up until the time is over, another action starts or the
// cancel condition holds.
class WateringToolAction : public Tokkels::AbstractAction {
 public:
  WateringToolAction(AnimatorId animation, float duration, bool interruptCurrentAction,
                     std::function<bool()> cancelCondition)
      : duration(duration),
        interruptCurrentAction(interruptCurrentAction),
        cancelCondition(std::move(cancelCondition)),
        animation(animation) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

  const float duration;
  const bool interruptCurrentAction;
  const std::function<bool()> cancelCondition;
  const AnimatorId animation;

 private:
  static Routine Use(Ref<Tokkel> figure, AnimatorId animation, float duration, std::function<bool()> cancelCondition,
                     Callback<> onComplete);
};

class BrushWashingAction : public WateringToolAction {
 public:
  BrushWashingAction(float duration, bool interruptCurrentAction, std::function<bool()> cancelCondition)
      : WateringToolAction(BackyardAnimationId::IsBrushing, duration, interruptCurrentAction,
                           std::move(cancelCondition)) {}
};

class HoseWashingAction : public WateringToolAction {
 public:
  HoseWashingAction(float duration, bool interruptCurrentAction, std::function<bool()> cancelCondition)
      : WateringToolAction(BackyardAnimationId::IsWashing, duration, interruptCurrentAction,
                           std::move(cancelCondition)) {}
};

class WateringFlowerAction : public WateringToolAction {
 public:
  WateringFlowerAction(float duration, bool interruptCurrentAction, std::function<bool()> cancelCondition)
      : WateringToolAction(BackyardAnimationId::IsWatering, duration, interruptCurrentAction,
                           std::move(cancelCondition)) {}
};

}  // namespace KanvoVesko::AroundTheHouse
