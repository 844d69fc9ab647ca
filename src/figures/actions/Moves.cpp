#include "figures/actions/Moves.h"

#include "engine/navigation/NavMesh.h"
#include "figures/Tokkel.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels::Actions {
namespace {

constexpr float Gravity = 40;

constexpr float TurnDegreesPerSecond = 120;
// With some slack, so that rounding does not make a hop of exactly 60 degrees.
constexpr float WidestShuffleDegrees = 60.001f;
constexpr float HopWindUpSeconds = 0.29f, HopSeconds = 0.42f;

constexpr float JumpHeightMultiplier = 0.33f;
constexpr float LandingSeconds = 0.1f;
constexpr float JumpOffAhead = 0.5f, JumpOffSearchRadius = 3;

// Moves of a playpack's own show themselves by the same flags as these.
bool IsJumpingOrFalling(Ref<Tokkel> figure) {
  const Ref<Animator> animator = figure->AnimationDriver();
  return figure->IsJumpingOrFalling() || animator->GetBool(AnimationId::IsJumping) ||
         animator->GetBool(AnimationId::IsFalling);
}

// Lets the jump or fall under way land, and its completion run, before it calls back, unless a newer action cuts in
// meanwhile, or a newer walk that waits for the same landing: both would have the landing's token, and the first would
// set off in place of the second. The jump's flag is lowered for its landing a moment before it ends, and a walk that
// set off then cut the jump short before its completion could seat her. One whom the landing has handed to another
// activity, such as a ride that sets off once she is in her seat, is that activity's to send anywhere.
Routine OnceLanded(Ref<Tokkel> figure, Callback<> then) {
  int token = figure->ContinueCurrentAction();
  const int ticket = figure->WaitToWalkOnceLanded();
  const Ref<AbstractActivityController> activity = figure->CurrentActivity();
  const auto isWanted = [&] {
    return figure && figure->IsPerformingAction(token) && figure->IsLatestWalkAwaitingLanding(ticket) &&
           figure->CurrentActivity() == activity;
  };
  while (isWanted() && IsJumpingOrFalling(figure)) {
    co_await NextFrame();
    // What the completion went on to do, such as a turn to the camera, the walk asked for meanwhile takes over.
    if (figure && figure->HasLandedDuring(token)) token = figure->ContinueCurrentAction();
  }
  if (isWanted()) then();
}

// A jump or fall of the figure's, from its take-off until it lands or its routine ends, however that comes about.
class Flight {
 public:
  explicit Flight(Ref<Tokkel> figure) : figure(figure), id(figure->TakeOff()) {}
  Flight(const Flight&) = delete;
  Flight& operator=(const Flight&) = delete;
  ~Flight() {
    if (figure) figure->Land(id);
  }
  int Id() const { return id; }

 private:
  const Ref<Tokkel> figure;
  const int id;
};

// Not once a finger holds her, she is put on something, something else has moved her or a newer jump or fall has
// taken off: each of those has the say over where she is.
bool IsFreeToComeDown(Ref<Tokkel> figure, int flight, Vec3 placed) {
  constexpr float Slack = 1e-6f;
  return figure && figure->IsLatestFlight(flight) && !figure->IsDragging() &&
         !figure->GetBrickConnectivity()->HasHoleConnections() && SqrMagnitude(figure->Position() - placed) < Slack;
}

// Brings down a figure whose jump or fall another action cut short, which would otherwise hang where it was, out of
// every finger's reach. It takes no token and never calls back, so that the newer action goes on meanwhile: a turn or
// the answer to a tap plays as she comes down.
Routine ComeDown(Ref<Tokkel> figure, int flight, Vec3 landing) {
  const Vec3 start = figure->Position();
  const float duration = Utils::CalculateFallDuration(std::abs(landing.y - start.y), Gravity);
  Vec3 placed = start;
  for (float t = Time::Delta(); t < duration; t += Time::Delta()) {
    if (!IsFreeToComeDown(figure, flight, placed)) co_return;
    const float progress = t / duration;
    placed = WithY(Lerp(start, landing, progress), Lerp(start.y, landing.y, progress * progress));
    figure->GetNode()->SetPosition(placed);
    co_await NextFrame();
  }
  if (!IsFreeToComeDown(figure, flight, placed)) co_return;
  figure->GetNavigation()->PlaceAgent(landing, true);
  figure->ResetLocalVelocity();
  figure->AnimationDriver()->SetTrigger(AnimationId::Land);
}

}  // namespace

Quat LevelLookRotation(Vec3 direction) { return LookRotation(WithY(direction, 0)); }

void TurnAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  figure->StartRoutine(TurnRoutine(figure, onComplete));
}

Routine TurnAction::TurnRoutine(Ref<Tokkel> figure, Callback<> onComplete) {
  const int token = figure->SetupNewAction();
  const Ref<Node> node = figure->GetNode();
  const float angle = Angle(node->Rotation(), targetRotation);
  float duration = angle / TurnDegreesPerSecond;
  if (angle > WidestShuffleDegrees) {
    figure->AnimationDriver()->SetTrigger(AnimationId::JumpOnSpot);
    duration = HopSeconds;
    co_await WaitForSeconds(HopWindUpSeconds);
  } else {
    figure->SetActionFlag(AnimationId::IsTurning, true, token);
  }

  const Quat start = node->Rotation();
  for (float t = Time::Delta(); t < duration && figure->IsPerformingAction(token); t += Time::Delta()) {
    node->SetRotation(Slerp(start, targetRotation, t / duration));
    co_await NextFrame();
  }
  figure->LowerActionFlag(AnimationId::IsTurning, token);
  if (figure->IsPerformingAction(token)) onComplete();
}

void GotoDestinationAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  // A walk cut a fall or jump short and left the figure hanging in the air.
  if (IsJumpingOrFalling(figure)) {
    figure->StartRoutine(OnceLanded(figure, {this, [this, figure, onComplete] { Perform(figure, onComplete); }}));
    return;
  }
  const auto walk = [this, figure, onComplete] {
    figure->GetNavigation()->GoToDestination(destination, onComplete, minRunningDistance, stoppingDistance);
  };
  if (!figure->GetBrickConnectivity()->HasHoleConnections()) return walk();

  figure->GetBrickConnectivity()->Disconnect();
  const Vec3 way = destination - figure->Position();
  const Vec3 aim = figure->Position() + figure->GetNode()->Forward() * JumpOffAhead + Normalized(way);
  const int areas = figure->GetNavigation()->AreaMask();
  auto floor = NavMesh::NearestPoint(aim, JumpOffSearchRadius, areas);
  // High up on a stack nothing walkable is that near, and she would jump into the air and walk off from there.
  if (!floor) floor = NavMesh::NearestPoint(WithY(aim, 0), Infinity, areas);
  figure->JumpTo(floor.value_or(aim), LevelLookRotation(way), {this, walk});
}

void JumpAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  figure->StartRoutine(JumpRoutine(figure, onComplete));
}

Routine JumpAction::JumpRoutine(Ref<Tokkel> figure, Callback<> onComplete) {
  const int token = figure->SetupNewAction();
  const Flight flight(figure);
  const Ref<Node> node = figure->GetNode();
  const Ref<Animator> animator = figure->AnimationDriver();
  const JumpCurve curve(node->Position(), targetPosition, JumpHeightMultiplier);
  const float duration = curve.CalculateTotalJumpDuration(Gravity);
  const Quat startRotation = node->Rotation();
  figure->NavAgent()->SetEnabled(false);

  bool hasBegunLanding = false;
  for (float t = 0; t < duration && figure->IsPerformingAction(token); t += Time::Delta()) {
    node->SetPositionAndRotation(curve.Evaluate(t / duration), Slerp(startRotation, targetRotation, t / duration));
    const bool isLanding = duration - t <= LandingSeconds;
    figure->SetActionFlag(AnimationId::IsJumping, !isLanding, token);
    if (isLanding && !std::exchange(hasBegunLanding, true)) animator->SetTrigger(AnimationId::Land);
    co_await NextFrame();
  }
  figure->LowerActionFlag(AnimationId::IsJumping, token);
  if (!figure->IsPerformingAction(token)) {
    // Bound for a seat or a stone, she comes down on the ground nearest it.
    const auto ground = NavMesh::NearestPoint(targetPosition, Infinity, figure->GetNavigation()->AreaMask());
    co_await ComeDown(figure, flight.Id(), ground.value_or(targetPosition));
    co_return;
  }
  node->SetPositionAndRotation(targetPosition, targetRotation);
  figure->Land(flight.Id());
  onComplete();
}

void FallToPositionAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  figure->StartRoutine(FallRoutine(figure, onComplete));
}

Routine FallToPositionAction::FallRoutine(Ref<Tokkel> figure, Callback<> onComplete) {
  const int token = figure->SetupNewAction();
  const Flight flight(figure);
  const Ref<Animator> animator = figure->AnimationDriver();
  const Vec3 start = figure->Position();
  const float duration = Utils::CalculateFallDuration(std::abs(targetFallPosition.y - start.y), Gravity);
  figure->NavAgent()->SetEnabled(false);
  figure->SetActionFlag(AnimationId::IsFalling, true, token);

  for (float t = 0; t < duration && figure->IsPerformingAction(token); t += Time::Delta()) {
    const float progress = t / duration;
    const float height = Lerp(start.y, targetFallPosition.y, progress * progress);
    figure->GetNode()->SetPosition(WithY(Lerp(start, targetFallPosition, progress), height));
    co_await NextFrame();
  }
  figure->LowerActionFlag(AnimationId::IsFalling, token);
  if (!figure->IsPerformingAction(token)) {
    co_await ComeDown(figure, flight.Id(), targetFallPosition);
    co_return;
  }
  animator->SetTrigger(AnimationId::Fall);
  figure->GetNavigation()->PlaceAgent(targetFallPosition, true);
  figure->ResetLocalVelocity();
  figure->Land(flight.Id());
  onComplete();
}

}  // namespace KanvoVesko::Tokkels::Actions
