/*
 * Advances a progress along a path and places a node by it; the controller does both on each tick
 * while it is following.
 */
#include "figures/paths/PathFollower.h"

namespace KanvoVesko::Paths {

void PathFollower::Move(float amount) {
  Progress += amount;
  if (Progress > 1) {
    if (Mode < PathFollowMode::Once || Mode > PathFollowMode::PingPong) throw Error("The follow mode is out of range");
    // The excess is dropped: 1.05 becomes 0 in Loop and 1 otherwise, and PingPong heads back from
    // there.
    Progress = Mode == PathFollowMode::Loop ? 0 : 1;
    if (Mode == PathFollowMode::PingPong) isMovingForward = false;
    onComplete.Invoke(Follower);
  }
  if (Progress < 0) {
    // Here an overshoot is reflected instead, so -0.05 becomes 0.05.
    Progress = -Progress;
    isMovingForward = true;
    onComplete.Invoke(Follower);
  }
}

void PathFollower::SetProgress(float value) {
  Progress = value;
  UpdatePositionByProgress(Direction());
  if (isMovingForward ? Progress >= 1 : Progress <= 0) onComplete.Invoke(Follower);
}

void PathFollower::UpdatePositionByProgress(float direction) {
  const Vec3 point = Path->GetPoint(Progress);
  if (RotateToPath) SetRotation(point + Path->GetDirection(Progress) * direction);
  SetPosition(point);
}

void PathFollowerController::OnCreate() {
  SetFollower(pathFollower);
  SetWayPath(path);
  SetRotateToPath(rotateToPath);
  SetMode(mode);
  internalPathFollower->onComplete.Add(this, &PathFollowerController::HandlePathComplete);
}

void PathFollowerController::OnTick() {
  if (!doFollowPath) return;
  // Read before Move can flip it, so on the tick of a turn a rotating node still faces the way it
  // was going.
  const float direction = internalPathFollower->Direction();
  internalPathFollower->Move(direction * Time::Delta() / duration);
  internalPathFollower->UpdatePositionByProgress(direction);
}

}  // namespace KanvoVesko::Paths
