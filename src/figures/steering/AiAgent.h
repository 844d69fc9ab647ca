/*
 * Defines agents that steer on the ground in two layers. The base holds the settings, the flocking
 * group and the progress along a path, and hands each update to one behaviour; the subclass
 * answers with forces. An owner sets a behaviour together with the target or path that it needs,
 * then calls UpdateBehavior once a step.
 */
#pragma once

#include <span>

#include "figures/steering/BaseAgent.h"

namespace KanvoVesko::AI::Tokkels {

using namespace SteeringBehaviors;

// Chooses one steering behaviour for each update. How each of them steers is up to the subclass.
class AiAgent : public GroundMover {
 public:
  enum class SteeringBehavior { None, Seek, Arrive, Flee, Wander, Flock, FollowPath };

  SteeringBehavior Behavior = SteeringBehavior::Wander;
  float stoppingDistance = 1;
  Ref<Node> SeekTarget;  // also of Arrive
  Ref<Node> FleeTarget;
  // Beyond this a steered agent wanders instead of fleeing.
  float FleeDistance = 6;
  float InSightDistance = 6;
  float TooCloseDistance = 2;
  std::vector<Ref<Node>> Path;
  float PathThreshold = 1;
  // When false, the path ends at its last waypoint, which is approached with Arrive instead of
  // Seek.
  bool LoopPath = true;

  virtual void Setup() {}
  virtual void Teardown() {}
  void UpdateBehavior() override;

  void AddFlockingTarget(Ref<AiAgent> agent);
  void RemoveFlockingTarget(Ref<AiAgent> agent) { std::erase(flockingGroup, agent); }
  void AddFlockingTargets(std::span<const Ref<AiAgent>> agents);
  void RemoveFlockingTargets(std::span<const Ref<AiAgent>> agents);

 protected:
  AiAgent() : GroundMover(5) {}

  virtual void Seek(Vec3 target) = 0;
  virtual void Arrive(Vec3 target) = 0;
  virtual void Flee(Vec3 target) = 0;
  virtual void Wander() = 0;
  virtual void Flock(const std::vector<Ref<AiAgent>>& agents) = 0;
  virtual void FollowPath(const std::vector<Ref<Node>>& path);

  // Near, and not behind. One that stands still sees all round.
  bool IsInSight(Ref<AiAgent> agent) const;
  bool IsTooClose(Ref<AiAgent> agent) const { return Distance(position, agent->Position()) < TooCloseDistance; }

  std::vector<Ref<AiAgent>> flockingGroup;
  // Kept between updates; it must stay below the length of Path.
  int pathIndex = 0;
};

// Steers by summing forces, and swerves round obstacles.
class SteeredAiAgent : public AiAgent {
 public:
  Ref<AgentBounds> Bounds;
  AgentBounds::EdgeBehavior EdgeBehavior = AgentBounds::EdgeBehavior::Bounce;
  float Mass = 5;
  float TurnSpeed = 5;
  // Limits the summed force of an update: 5 with a Mass of 5 changes the velocity by at most 1.
  // Time does not enter into it, so the rate of updates matters.
  float MaxSteeringForce = 5;
  float AvoidDistance = 4;  // the length of the feeler
  // Added to an obstacle's radius when testing whether it is in the way.
  float AvoidBuffer = 1.5f;
  float ArrivalThreshold = 2;
  float WanderDistance = 5;
  float WanderRadius = 0.5f;
  float WanderRange = 5;  // radians an update
  bool IgnoreBounds = false;
  bool IgnoreObstacles = false;

  void UpdateBehavior() override;

  bool HasObstacle(Ref<AgentObstacle> obstacle) const { return Contains(obstacles, obstacle); }
  void AddObstacle(Ref<AgentObstacle> obstacle);
  void RemoveObstacle(Ref<AgentObstacle> obstacle) { std::erase(obstacles, obstacle); }
  void AddObstacles(std::span<const Ref<AgentObstacle>> list);
  void RemoveObstacles(std::span<const Ref<AgentObstacle>> list);

 protected:
  void Seek(Vec3 target) override { steeringForce += ForceTowards(target, MaxSpeed); }
  void Arrive(Vec3 target) override;
  void Flee(Vec3 target) override;
  void Wander() override;
  void Flock(const std::vector<Ref<AiAgent>>& agents) override;

  // The sum of the current update's forces, emptied when UpdateBehavior applies it.
  Vec3 steeringForce;
  float wanderAngle = 0;

 private:
  // The vectors start at the agent: Difference ends at the obstacle's centre, Feeler points
  // straight ahead, and Projection is the part of Difference along Heading.
  struct ObstacleData {
    Ref<AgentObstacle> Obstacle;
    Vec3 Difference, Feeler, Projection, Heading;
  };

  // The change from the present velocity to the wanted one, so it fades as the agent reaches that
  // velocity.
  Vec3 ForceTowards(Vec3 target, float speed) const {
    return Normalized(OnGround(target) - position) * speed - velocity;
  }
  void Avoid();
  void UpdateObstacleData();
  bool WillCollideWithObstacle(const ObstacleData& ahead) const;

  std::vector<Ref<AgentObstacle>> obstacles;
  ObstacleData obstacleData;  // the nearest in the way
};

}  // namespace KanvoVesko::AI::Tokkels
