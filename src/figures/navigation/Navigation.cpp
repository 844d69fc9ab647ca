#include "figures/navigation/Navigation.h"

#include <numbers>

#include "figures/Tokkel.h"

namespace KanvoVesko::Tokkels::Steering {
namespace {

constexpr float MinStoppingDistance = 0.1f, ArrivalDistance = 0.1f;
constexpr float FinalWalkDistance = 2;
// It is stuck when it gets less far than this in that time.
constexpr float ProgressSqrDistance = 0.1f, ProgressSeconds = 1;
constexpr int MovingPriority = 0, StandingPriority = 1;
constexpr float PushCheckSqrThreshold = 0.6f;

// The ring round a standing figure on which another one would pass it.
constexpr float PasserRadius = 0.4f, RingMargin = 1.2f;
constexpr int RingProbes = 24;
constexpr float ProbeSqrTolerance = 0.0025f;

}  // namespace

void Navigation::OnCreate() {
  figure = Get<Tokkel>();
  navAgent = Get<NavigationAgent>();
  navObstacle = Get<NavigationObstacle>();
  navObstacle->SetEnabled(false);
  navObstacle->SetCarves(true);
  navObstacle->SetCarvesOnlyWhenStill(false);
}

// A standing agent that has been pushed or put somewhere else may have room to be an obstacle there.
void Navigation::OnTick() {
  if (!navAgent->IsEnabled() || !navAgent->IsStopped() || pushCheckRoutine.IsRunning()) return;
  if (SqrMagnitude(Position() - lastPushedCheckPos) <= PushCheckSqrThreshold) return;
  lastPushedCheckPos = Position();
  pushCheckRoutine = StartRoutine(ObstacleModeRoutine([this, id = goToDestinationID] {
    return id == goToDestinationID && !figure->GetBrickConnectivity()->HasHoleConnections();
  }));
}

void Navigation::PlaceAgent(Vec3 point, bool stopped) const {
  GetNode()->SetPosition(point);
  navAgent->SetEnabled(true);
  navAgent->Warp(point);
  navAgent->SetStopped(stopped);
}

void Navigation::GoToDestination(Vec3 destination, Callback<> callback, float minRunningDistance,
                                 float stoppingDistance) {
  StartRoutine(WalkRoutine(destination, callback, minRunningDistance, stoppingDistance));
}

Routine Navigation::WalkRoutine(Vec3 destination, Callback<> callback, float minRunningDistance,
                                float stoppingDistance) {
  const int token = goToDestinationID = figure->SetupNewAction();
  const Vec3 goal = MoveTowards(destination, Position(), std::max(stoppingDistance, MinStoppingDistance));
  if (Distance(Position(), goal) >= ArrivalDistance) co_await TravelRoutine(token, goal, minRunningDistance);

  if (goToDestinationID == token && navAgent->IsEnabled()) {
    navAgent->SetVelocity(Zero);
    navAgent->SetStopped(true);
    co_await ObstacleModeRoutine([this, token] { return figure->IsPerformingAction(token); });
  }
  navAgent->avoidancePriority = StandingPriority;
  if (figure->IsPerformingAction(token)) callback();
}

// Ends on arrival, when it is stuck, or when another action starts.
Routine Navigation::TravelRoutine(int token, Vec3 goal, float minRunningDistance) {
  if (navObstacle->IsEnabled()) {
    navObstacle->SetEnabled(false);
    co_await NextFrame();
  }
  if (!figure->IsPerformingAction(token)) co_return;
  navAgent->SetEnabled(true);
  navAgent->SetStopped(false);
  navAgent->SetDestination(goal);

  Vec3 progressPosition = Position();
  float progressTime = Time::Now();
  std::optional<bool> runs;
  for (bool destinationReached = false; !destinationReached && figure->IsPerformingAction(token);) {
    const float remaining = navAgent->RemainingDistance();
    const bool hasPath = !navAgent->IsPathPending();
    if (!runs.has_value() && hasPath) runs = remaining > minRunningDistance;
    const bool isRunning = runs.value_or(false) && remaining > std::min(minRunningDistance, FinalWalkDistance);
    navAgent->speed = isRunning ? runSpeed : walkSpeed;
    destinationReached = hasPath && remaining < ArrivalDistance;

    if (Time::Now() - progressTime >= ProgressSeconds) {
      if (SqrMagnitude(Position() - progressPosition) < ProgressSqrDistance) co_return;
      progressPosition = Position();
      progressTime = Time::Now();
    }
    navAgent->avoidancePriority = MovingPriority;
    co_await NextFrame();
  }
}

// Becomes an obstacle, and an agent again if that turns out to block the way. Carving takes a frame each time.
Routine Navigation::ObstacleModeRoutine(std::function<bool()> isWanted) {
  navAgent->SetEnabled(false);
  navObstacle->SetEnabled(true);
  co_await NextFrame();
  if (!isWanted() || CanObstacleBeAvoided((navObstacle->radius + PasserRadius) * RingMargin)) co_return;

  navObstacle->SetEnabled(false);
  co_await NextFrame();
  if (!isWanted()) co_return;
  navAgent->SetEnabled(true);
  navAgent->SetStopped(true);
  lastPushedCheckPos = Position();
}

// Goes round a ring: where it is first interrupted, there must be a short way from one side to the other.
bool Navigation::CanObstacleBeAvoided(float radius) const {
  std::optional<Vec3> lastFree;
  bool wasBlocked = false;
  for (int i = 0; i < RingProbes; ++i) {
    const Vec3 probe = Position() + AngleAxis(360.f * i / RingProbes, Up) * Forward * radius;
    const auto ground = NavMesh::NearestPoint(probe, radius, AreaMask());
    const bool isFree = ground && SqrMagnitude(XZ(*ground - probe)) < ProbeSqrTolerance;
    if (isFree && wasBlocked && lastFree) {
      const NavMesh::Route route = NavMesh::FindPath(*ground, *lastFree, AreaMask());
      return route.status == NavMesh::PathStatus::Complete && route.Length() < 2 * std::numbers::pi_v<float> * radius;
    }
    if (isFree) lastFree = ground;
    wasBlocked = !isFree;
  }
  return true;
}

}  // namespace KanvoVesko::Tokkels::Steering
