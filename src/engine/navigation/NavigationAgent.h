#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

namespace Internal {
class Walker;
}

// Walks its node over the ground to a destination, round obstacles and other agents. Scripts may move the node too:
// the agent carries on from there. Disabling it forgets the destination and the velocity.
class NavigationAgent : public Component {
 public:
  static constexpr int Order = EngineOrder;
  NavigationAgent();
  ~NavigationAgent() override;

  // All of these may change at any time.
  float radius = 0.4f;
  float speed = 3.5f;
  float acceleration = 20;
  float turnSpeed = 540;  // degrees a second
  // It comes to rest just inside this distance from its goal.
  float stoppingDistance = 0;
  float baseOffset = 0;  // the node's height above the ground
  int areaMask = NavMesh::AllAreas;
  // An agent gives way to those with a lower number, and pushes aside those with a higher.
  int avoidancePriority = 1;
  bool turnsNode = true;

  // Heads for the reachable point nearest to it. Cheap to repeat in every step. False when disabled or off the ground.
  bool SetDestination(Vec3 destination);
  // Its own position when it has none.
  Vec3 Destination() const;
  void ClearDestination();
  // Puts the node on the ground nearest to `position`, at rest and with no destination. With no ground near, or when
  // disabled, it puts the node at `position` and gives false.
  bool Warp(Vec3 position);

  // A stopped agent brakes but keeps its destination, and can still be pushed.
  bool IsStopped() const { return stopped; }
  void SetStopped(bool value) { stopped = value; }

  bool IsOnGround() const;
  // Paths are found at once, so this only holds while an agent with a destination has no ground under it.
  bool IsPathPending() const;
  NavMesh::PathStatus GetPathStatus() const;
  // Along the path; 0 without a destination, infinite while pending.
  float RemainingDistance() const;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  // What it steered for in its last step.
  Vec3 DesiredVelocity() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool stopped = false;
  std::unique_ptr<Internal::Walker> walker;
};

}  // namespace Engine
