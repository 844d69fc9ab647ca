#pragma once

#include "figures/actions/AbstractAction.h"

// The actions that move a figure. Each takes a new token, and when it loses it stops where it is; a jump or a fall cut
// short still brings her down to the ground, unless a finger takes her, she is put on something or moved elsewhere.
namespace KanvoVesko::Tokkels::Actions {

// The rotation that looks along a direction, held level.
Quat LevelLookRotation(Vec3 direction);

// Shuffles round, or hops round if it is far. It ends a frame short of the target.
class TurnAction : public AbstractAction {
 public:
  explicit TurnAction(Quat targetRotation) : targetRotation(targetRotation) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  Routine TurnRoutine(Ref<Tokkel> figure, Callback<> onComplete);

  const Quat targetRotation;
};

// Walks, once a jump or fall under way has landed, after jumping off whatever the figure stands on.
class GotoDestinationAction : public AbstractAction {
 public:
  GotoDestinationAction(Vec3 destination, float minRunningDistance, float stoppingDistance)
      : destination(destination), minRunningDistance(minRunningDistance), stoppingDistance(stoppingDistance) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  const Vec3 destination;
  const float minRunningDistance, stoppingDistance;
};

// Leaves the navigation agent disabled.
class JumpAction : public AbstractAction {
 public:
  JumpAction(Vec3 targetPosition, Quat targetRotation)
      : targetPosition(targetPosition), targetRotation(targetRotation) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  Routine JumpRoutine(Ref<Tokkel> figure, Callback<> onComplete);

  const Vec3 targetPosition;
  const Quat targetRotation;
};

// Ends with the figure standing on the floor as an agent.
class FallToPositionAction : public AbstractAction {
 public:
  explicit FallToPositionAction(Vec3 targetFallPosition) : targetFallPosition(targetFallPosition) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  Routine FallRoutine(Ref<Tokkel> figure, Callback<> onComplete);

  const Vec3 targetFallPosition;
};

}  // namespace KanvoVesko::Tokkels::Actions
