#pragma once

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/internal/Terrain.h"

namespace Engine::Internal {

// Where an agent stands on the ground and the way it is going.
class Walker {
 public:
  explicit Walker(NavigationAgent& agent) : agent(agent) {}

  // Agents walk, in creation order, from joining until they leave.
  void Join();
  void Leave();

  // Catches up with scripts, obstacles and the destination. False when there is no ground near.
  bool Update();
  void SetDestination(std::optional<Vec3> value);
  const std::optional<Vec3>& Destination() const { return destination; }
  // These two as of the last Update.
  NavMesh::PathStatus Status() const { return trail.route.status; }
  float RemainingDistance() const;

  Vec3 velocity, desiredVelocity;

 private:
  using Crowd = std::vector<Walker*>;

  static void StepAll();

  void Plan(const Ground& ground);
  bool IsTrailStale(const Ground& ground) const;
  void Steer();
  Vec3 Dodge(const Crowd& crowd) const;
  Vec3 ShoveFrom(const Crowd& crowd) const;
  bool IsLevelWith(const Walker& other) const;
  void Move(Vec3 shove);
  void PassCorners();
  void Turn();

  NavigationAgent& agent;
  std::optional<Location> location;
  Vec3 nodePosition;      // when last seen or set
  bool scripted = false;  // a script moved the node in this step
  int groundVersion = 0, areaMask = 0;

  std::optional<Vec3> destination;
  Trail trail;  // its first corner is the one last passed
  Vec3 plannedFor;
  bool mustPlan = false;
};

}  // namespace Engine::Internal
