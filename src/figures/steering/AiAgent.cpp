/*
 * Turns the chosen behaviour into movement. The base class picks one behaviour an update, and the
 * steered agent's versions add to steeringForce instead of moving anything. Its update then adds
 * obstacle avoidance, limits the sum, turns it into a change of velocity and moves the node
 * through Advance. Fleeing from afar and flocking with no mate in sight both become wandering.
 */
#include "figures/steering/AiAgent.h"

namespace KanvoVesko::AI::Tokkels {

void AiAgent::UpdateBehavior() {
  switch (Behavior) {
    case SteeringBehavior::Seek: return Seek(SeekTarget->Position());
    case SteeringBehavior::Arrive: return Arrive(SeekTarget->Position());
    case SteeringBehavior::Flee: return Flee(FleeTarget->Position());
    case SteeringBehavior::Wander: return Wander();
    case SteeringBehavior::Flock: return Flock(flockingGroup);
    case SteeringBehavior::FollowPath: return FollowPath(Path);
    case SteeringBehavior::None: velocity = {};
  }
}

void AiAgent::AddFlockingTarget(Ref<AiAgent> agent) {
  // A duplicate would weigh twice in the flock's averages.
  if (!Contains(flockingGroup, agent)) flockingGroup.push_back(agent);
}

void AiAgent::AddFlockingTargets(std::span<const Ref<AiAgent>> agents) {
  for (Ref<AiAgent> agent : agents) AddFlockingTarget(agent);
}

void AiAgent::RemoveFlockingTargets(std::span<const Ref<AiAgent>> agents) {
  for (Ref<AiAgent> agent : agents) RemoveFlockingTarget(agent);
}

void AiAgent::FollowPath(const std::vector<Ref<Node>>& path) {
  // The index carries over from the last update, and at() throws if it lies outside the path, as
  // with an empty one.
  const Vec3 waypoint = path.at(pathIndex)->Position();
  const auto hasMoreAhead = [&] { return LoopPath || pathIndex < CountOf(path) - 1; };
  // With three waypoints, index 2 goes on to 0 when looping; otherwise it stays at 2.
  if (Distance(position, waypoint) < PathThreshold && hasMoreAhead()) pathIndex = (pathIndex + 1) % CountOf(path);
  hasMoreAhead() ? Seek(waypoint) : Arrive(waypoint);
}

bool AiAgent::IsInSight(Ref<AiAgent> agent) const {
  const Vec3 offset = agent->Position() - position;
  return Magnitude(offset) <= InSightDistance && Dot(Normalized(velocity), offset) >= 0;
}

void SteeredAiAgent::UpdateBehavior() {
  AiAgent::UpdateBehavior();
  if (!IgnoreObstacles) Avoid();
  // Avoidance is already in the sum, so it shares this limit with the behaviour. The exchange
  // below empties the force, which would otherwise pile up over the updates.
  SteeringUtils::TruncateVector(steeringForce, MaxSteeringForce);
  velocity += std::exchange(steeringForce, {}) / Mass;
  Advance(IgnoreBounds ? nullptr : Bounds, EdgeBehavior, TurnSpeed);
}

void SteeredAiAgent::AddObstacle(Ref<AgentObstacle> obstacle) {
  if (!HasObstacle(obstacle)) obstacles.push_back(obstacle);
}

void SteeredAiAgent::AddObstacles(std::span<const Ref<AgentObstacle>> list) {
  for (Ref<AgentObstacle> obstacle : list) AddObstacle(obstacle);
}

void SteeredAiAgent::RemoveObstacles(std::span<const Ref<AgentObstacle>> list) {
  for (Ref<AgentObstacle> obstacle : list) RemoveObstacle(obstacle);
}

void SteeredAiAgent::Arrive(Vec3 target) {
  const float distance = Distance(position, OnGround(target));
  // Within ArrivalThreshold the wanted speed falls with the distance: at 1 of 2 it is half of
  // MaxSpeed.
  steeringForce += ForceTowards(target, MaxSpeed * std::min(distance / ArrivalThreshold, 1.f));
}

void SteeredAiAgent::Flee(Vec3 target) {
  if (Distance(position, OnGround(target)) > FleeDistance) return Wander();
  steeringForce -= ForceTowards(target, MaxSpeed);
}

void SteeredAiAgent::Wander() {
  // By default the aim is a point on a circle of radius 0.5 centred 5 ahead, so even a large
  // change of angle bends the course only slightly.
  const Vec3 displacement = Vec3{std::cos(wanderAngle), 0, std::sin(wanderAngle)} * WanderRadius;
  steeringForce += Normalized(velocity) * WanderDistance + displacement;
  wanderAngle += (Random::Value() - 0.5f) * WanderRange;
}

void SteeredAiAgent::Flock(const std::vector<Ref<AiAgent>>& agents) {
  Vec3 velocities = velocity, positions;
  int count = 0;
  for (Ref<AiAgent> mate : agents) {
    if (!mate.Is<SteeredAiAgent>() || mate == this || !IsInSight(mate)) continue;
    if (IsTooClose(mate)) Flee(mate->Position());
    velocities += mate->Velocity();
    positions += mate->Position();
    ++count;
  }
  if (count == 0) return Wander();
  Seek(positions / count);
  steeringForce += velocities / count - velocity;
}

void SteeredAiAgent::Avoid() {
  UpdateObstacleData();
  if (!obstacleData.Obstacle) return;
  // Swerves away from the obstacle's centre: when heading along +x with the centre at (3, 0, 1),
  // Sign gives -1 and the push is towards -z.
  const Vec3 aside =
      SteeringExtensions::Perp(obstacleData.Heading) * SteeringExtensions::Sign(obstacleData.Difference, velocity);
  // Grows as the obstacle nears: 2 ahead on a feeler of 4 gives 1 - 4/16 = 0.75. The divisor is
  // not zero, since WillCollideWithObstacle demands a projection shorter than the feeler.
  const float urgency = 1 - SqrMagnitude(obstacleData.Projection) / SqrMagnitude(obstacleData.Feeler);
  steeringForce += aside * MaxSpeed * urgency;
}

void SteeredAiAgent::UpdateObstacleData() {
  obstacleData = {};
  const Vec3 heading = Normalized(velocity), here = OnGround(GetNode()->Position());
  for (Ref<AgentObstacle> obstacle : obstacles) {
    if (!obstacle || !obstacle->GetNode()->IsActive()) continue;
    const Vec3 difference = OnGround(obstacle->Position()) - here;
    const ObstacleData ahead{obstacle, difference, heading * AvoidDistance, heading * Dot(difference, heading),
                             heading};
    const bool isNearest = !obstacleData.Obstacle || SqrMagnitude(difference) < SqrMagnitude(obstacleData.Difference);
    if (isNearest && WillCollideWithObstacle(ahead)) obstacleData = ahead;
  }
}

bool SteeredAiAgent::WillCollideWithObstacle(const ObstacleData& ahead) const {
  // In the way means not behind, nearer to the line of travel than radius plus buffer (4 + 1.5 by
  // default), and with the centre short of the feeler's end.
  return Dot(ahead.Difference, ahead.Heading) >= 0 &&
         Distance(ahead.Projection, ahead.Difference) < ahead.Obstacle->radius + AvoidBuffer &&
         SqrMagnitude(ahead.Projection) < SqrMagnitude(ahead.Feeler);
}

}  // namespace KanvoVesko::AI::Tokkels
