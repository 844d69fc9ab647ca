/*
 * Wraps each request to a figure in an action object and passes it to PerformAction, which leaves
 * the work and the callback to that action. The rest deals with actions that overlap:
 * currentActionID serves as a token, by which a delayed callback or the lowering of a flag is
 * dropped once a later action has taken over.
 */
#include "figures/Tokkel.h"
#include "figures/actions/Gestures.h"
#include "figures/actions/Moves.h"

namespace KanvoVesko::Tokkels {

void Tokkel::PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback) {
  action->Perform(this, callback);
}

void Tokkel::Turn(Quat targetRotation, Callback<> callback) {
  PerformAction(std::make_shared<TurnAction>(targetRotation), callback);
}

void Tokkel::TurnTo(Vec3 targetPosition, Callback<> callback) {
  // The direction is fixed at the time of the call, so a target that moves later is not followed.
  Turn(LevelLookRotation(targetPosition - Position()), callback);
}

void Tokkel::GoToDestination(Vec3 destination, Callback<> callback, float minRunningDistance) {
  GoToDestination(destination, callback, minRunningDistance, NavAgent()->stoppingDistance);
}

void Tokkel::GoToDestination(Vec3 destination, Callback<> callback, float minRunningDistance, float stoppingDistance) {
  PerformAction(std::make_shared<GotoDestinationAction>(destination, minRunningDistance, stoppingDistance), callback);
}

void Tokkel::JumpTo(Vec3 targetPos, Quat targetRotation, Callback<> callback) {
  PerformAction(std::make_shared<JumpAction>(targetPos, targetRotation), callback);
}

void Tokkel::FallToPosition(Vec3 fallPos, Callback<> callback) {
  PerformAction(std::make_shared<FallToPositionAction>(fallPos), callback);
}

void Tokkel::PerformDefaultTapReaction(Callback<> callback) {
  PerformAction(std::make_shared<DefaultTapAction>(), callback);
}

void Tokkel::WaveAt(Ref<Node> target, Callback<> callback) {
  PerformAction(std::make_shared<WaveAction>(target), callback);
}

void Tokkel::Cheer(bool interruptCurrentAction, Callback<> callback) {
  PerformAction(std::make_shared<CheerAction>(interruptCurrentAction), callback);
}

void Tokkel::Laugh(bool interruptCurrentAction, Callback<> callback) {
  PerformAction(std::make_shared<LaughAction>(interruptCurrentAction), callback);
}

void Tokkel::FreakOut(bool interruptCurrentAction, Callback<> callback) {
  FreakOut(FreakOutAction::Seconds, interruptCurrentAction, callback);
}

void Tokkel::FreakOut(float timeUntilCallback, bool interruptCurrentAction, Callback<> callback) {
  // Thrown before the action is made, so the current one is left alone. Zero is allowed.
  if (timeUntilCallback < 0) throw Error(fmt::format("timeUntilCallback is out of range: {}", timeUntilCallback));
  PerformAction(std::make_shared<FreakOutAction>(interruptCurrentAction, timeUntilCallback), callback);
}

// Keeps one entry for each flag, with the token of its latest setter.
void Tokkel::SetActionFlag(AnimatorId flag, bool value, int token) {
  AnimationDriver()->SetBool(flag, value);
  const auto setter = std::ranges::find(actionFlagSetters, flag, &std::pair<AnimatorId, int>::first);
  if (setter == actionFlagSetters.end()) {
    actionFlagSetters.emplace_back(flag, token);
  } else {
    setter->second = token;
  }
}

void Tokkel::LowerActionFlag(AnimatorId flag, int token) {
  const auto setter = std::ranges::find(actionFlagSetters, flag, &std::pair<AnimatorId, int>::first);
  // If action 4 raised the flag and action 5 raised it again, lowering it with token 4 does
  // nothing and it stays up for 5. A flag without a recorded setter is simply lowered.
  if (setter == actionFlagSetters.end() || setter->second == token) AnimationDriver()->SetBool(flag, false);
}

void Tokkel::Land(int flight) {
  // Ignores a landing from an earlier flight, and a second one from the same flight.
  if (flight != flightID || !isInFlight) return;
  isInFlight = false;
  landingToken = currentActionID;
}

void Tokkel::DoAfter(float delay, Callback<> callback, bool interruptCurrentAction) {
  // Comes first, because the routine takes its token when it starts and needs the one that holds
  // after the interruption.
  if (interruptCurrentAction) InterruptCurrentAction();
  StartRoutine(DoAfterRoutine(delay, callback));
}

Routine Tokkel::DoAfterRoutine(float delay, Callback<> callback) {
  const int token = currentActionID;
  if (delay > 0) co_await WaitForSeconds(delay);
  // If another action has taken over during the delay, the callback is dropped.
  if (IsPerformingAction(token)) callback();
}

void Tokkel::DoWhenCanWalk(Callback<> callback) { StartRoutine(DoWhenCanWalkRoutine(callback)); }

Routine Tokkel::DoWhenCanWalkRoutine(Callback<> callback) {
  const int token = currentActionID;
  // Looks again each frame while the layer's state is tagged Immobile; if it is not, no frame is
  // waited.
  while (IsPerformingAction(token) &&
         AnimationDriver()->CurrentState(AnimationId::ImmobileLayer).tag == AnimationId::Immobile) {
    co_await NextFrame();
  }
  // The loop also ends when the action is replaced, hence the second test.
  if (IsPerformingAction(token)) callback();
}

}  // namespace KanvoVesko::Tokkels
