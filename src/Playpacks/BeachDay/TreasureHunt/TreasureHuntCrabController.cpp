/*
 * Steers the crab at two paces: a routine chooses between fleeing, following and standing every
 * 0.1 seconds, while OnTick turns the node smoothly as it moves. SetTarget supplies the figure and
 * starts the routine, which ends once StopFollowing clears the flag or the target is gone.
 * StartFollowing merely raises the flag, so after such an end it must come before the SetTarget or
 * the enabling that starts the routine again. Flee and Follow share the agent and report whether
 * they set a new course; only then does the figure's remembered position move on.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntCrabController.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::BeachDay {
namespace {

Vec3 UnitOrZero(Vec3 v) { return Magnitude(v) > 0 ? Normalized(v) : Zero; }

}  // namespace

void TreasureHuntCrabController::OnCreate() {
  navAgent = Get<NavigationAgent>();
  cam = Camera::Main();
}

void TreasureHuntCrabController::OnEnable() {
  if (targetTransform) RestartUpdate();
}

void TreasureHuntCrabController::SetTarget(Ref<Node> tokkelTransform) {
  targetTransform = tokkelTransform;
  // Starting from the present position makes the first move zero, so the first pass cannot take
  // the figure for an approaching one.
  lastTokkelPos = tokkelTransform->Position();
  lastCrabPos = GetNode()->Position();
  if (GetNode()->IsActive()) RestartUpdate();
}

void TreasureHuntCrabController::RestartUpdate() {
  // Two routines at once would both steer the agent and overwrite the remembered positions.
  update.Stop();
  update = StartRoutine(UpdateRoutine());
}

void TreasureHuntCrabController::DigOut() { animator->SetTrigger(DigOutTrigger); }

void TreasureHuntCrabController::StopFollowing() {
  // The routine notices the flag only when it next wakes, so the path and the walk are ended here
  // at once.
  isFollowing = false;
  navAgent->ClearDestination();
  SetWalking(false);
}

void TreasureHuntCrabController::SetWalking(bool walking) { animator->SetBool(WalkParam, walking); }

void TreasureHuntCrabController::HandleTapped() {
  if (!targetTransform) return;
  const Vec3 figure = targetTransform->Position();
  Flee(figure, UnitOrZero(GetNode()->Position() - figure));
}

Routine TreasureHuntCrabController::UpdateRoutine() {
  while (isFollowing && targetTransform) {
    const Vec3 figure = targetTransform->Position(), crab = GetNode()->Position();
    const Vec3 move = UnitOrZero(figure - lastTokkelPos), away = UnitOrZero(crab - figure);
    const float distance = Distance(crab, figure);
    bool newCourse = false;
    // The move is taken since the last new course, not since the last pass. A dot above 0.3 means
    // the figure heads within about 72 degrees of straight at the crab.
    if (Dot(move, away) > 0.3f && distance < fleeDistance) {
      newCourse = Flee(figure, away);
    } else {
      isFleeing = false;
      // The extra half unit keeps a crab that has arrived from setting out at every small step:
      // with a distance of 4 it starts beyond 4.5.
      if (distance > followDistance + 0.5f) {
        newCourse = Follow(figure, crab, move);
      } else if (Distance(crab, lastCrabPos) < 0.05f) {
        SetWalking(false);
      }
    }
    // Kept unchanged otherwise, so that slow steps add up: 0.04 a pass exceeds a threshold of 0.1
    // on the third pass.
    if (newCourse) lastTokkelPos = figure;
    lastCrabPos = crab;
    co_await WaitForSeconds(UpdateSeconds);
  }
  SetWalking(false);
  isFleeing = false;
}

bool TreasureHuntCrabController::Flee(Vec3 figure, Vec3 away) {
  const auto point = NavMesh::NearestPoint(figure + away * fleeDistance, fleeDistance);
  if (!point) return false;
  // One panic for each flight; later passes only shift the goal, until UpdateRoutine finds the
  // figure no longer coming close.
  if (!isFleeing) {
    animator->SetTrigger(PanicTrigger);
    isFleeing = true;
  }
  navAgent->speed = fleeSpeed;
  navAgent->SetDestination(*point);
  SetWalking(true);
  movingBackwards = false;
  return true;
}

bool TreasureHuntCrabController::Follow(Vec3 figure, Vec3 crab, Vec3 move) {
  // The old course stands while at least destinationUpdateDistance of it is left and the figure
  // has hardly moved; either one failing brings a new plan.
  if (navAgent->RemainingDistance() >= destinationUpdateDistance &&
      Distance(figure, lastTokkelPos) <= minDistanceToUpdate) {
    return false;
  }
  // Behind a moving figure, or on the crab's own side of a still one. A figure at x = 10 walking
  // towards +x with a distance of 4 gives a goal near x = 6.
  const Vec3 side = Magnitude(move) > 0.1f ? -move : UnitOrZero(crab - figure);
  const auto point = NavMesh::NearestPoint(figure + side * followDistance, followDistance);
  if (!point) return false;
  const Vec3 facing = FacingAcross(UnitOrZero(*point - crab));
  navAgent->speed = followSpeed;
  // Below -0.95 the crab would have to turn by more than about 162 degrees. It moves against its
  // forward direction instead, and movingBackwards keeps OnTick from turning it.
  if (Dot(facing, GetNode()->Forward()) < -0.95f) {
    navAgent->turnsNode = false;
    navAgent->SetVelocity(-GetNode()->Forward() * followSpeed);
    movingBackwards = true;
  } else {
    navAgent->turnsNode = false;
    navAgent->SetDestination(*point);
    movingBackwards = false;
  }
  SetWalking(true);
  return true;
}

Vec3 TreasureHuntCrabController::FacingAcross(Vec3 heading) const {
  const Vec3 toCamera = cam ? UnitOrZero(cam->GetNode()->Position() - GetNode()->Position()) : Zero;
  // The heading turned a quarter either way about the vertical: (1, 0, 0) gives (0, 0, -1) and (0,
  // 0, 1). Without a camera both score zero and the second is taken.
  const Vec3 a{heading.z, heading.y, -heading.x}, b{-heading.z, heading.y, heading.x};
  return Dot(a, toCamera) > Dot(b, toCamera) ? a : b;
}

void TreasureHuntCrabController::OnTick() {
  const Vec3 velocity = navAgent->Velocity();
  // At a speed below about 0.32 the direction means little, so the crab keeps its facing.
  if (SqrMagnitude(velocity) <= 0.1f || movingBackwards) return;
  const Vec3 facing = FacingAcross(Normalized(velocity));
  if (SqrMagnitude(WithY(facing, 0)) < 1e-6f) return;
  GetNode()->SetRotation(Slerp(GetNode()->Rotation(), LookRotation(facing), rotationSpeed * Time::Delta()));
}

}  // namespace KanvoVesko::BeachDay
