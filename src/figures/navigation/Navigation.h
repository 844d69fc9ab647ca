#pragma once

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "foundation/Prelude.h"
#include "foundation/geometry/NavAreaMask.h"

namespace KanvoVesko::Tokkels {

class Tokkel;

namespace Steering {

// Walks the figure on its node. On the way the figure is an agent; standing, it is an obstacle that others plan their
// paths round, unless that would shut a passage: then it stays an agent, which they can push aside.
class Navigation : public Component {
 public:
  // Before the figure, whose subclasses set the agent and the obstacle as they want them.
  static constexpr int Order = -10;

  float walkSpeed = 2.5f;
  float runSpeed = 5;
  NavAreaMask areaMask;

  Ref<NavigationAgent> NavAgent() const { return navAgent; }
  Ref<NavigationObstacle> NavObstacle() const { return navObstacle; }
  int AreaMask() const { return areaMask.AreaMask(); }
  float WalkSpeed() const { return walkSpeed; }
  float RunSpeed() const { return runSpeed; }
  void SetWalkSpeed(float value) { walkSpeed = value; }
  void SetRunSpeed(float value) { runSpeed = value; }

  // For a figure on the floor; Tokkel::GoToDestination also gets it down there.
  void GoToDestination(Vec3 destination, Callback<> callback, float minRunningDistance, float stoppingDistance);
  // Only keeps the walk under way from making the figure an obstacle when it ends.
  void Stop() { ++goToDestinationID; }
  // Puts the figure on a walkable point, as an agent.
  void PlaceAgent(Vec3 point, bool stopped) const;

 protected:
  void OnCreate() override;
  void OnTick() override;
  void OnDisable() override { Stop(); }

 private:
  Routine WalkRoutine(Vec3 destination, Callback<> callback, float minRunningDistance, float stoppingDistance);
  Routine TravelRoutine(int token, Vec3 goal, float minRunningDistance);
  Routine ObstacleModeRoutine(std::function<bool()> isWanted);
  bool CanObstacleBeAvoided(float radius) const;

  Ref<Tokkel> figure;
  Ref<NavigationAgent> navAgent;
  Ref<NavigationObstacle> navObstacle;
  int goToDestinationID = 0;
  Vec3 lastPushedCheckPos;
  RoutineHandle pushCheckRoutine;
};

}  // namespace Steering
}  // namespace KanvoVesko::Tokkels
