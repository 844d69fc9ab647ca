/*
 * Ties the component to its walker, which keeps the destination and both velocities. Queries about
 * the ground or the path run the walker's Update before they read from it, and enabling or
 * disabling changes the walker's membership before the carried obstacles are refreshed.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/core/Node.h"
#include "engine/navigation/internal/Walker.h"

namespace Engine {
namespace {

// They have no effect while the agent is enabled.
void RefreshCarriedObstacles(const NavigationAgent& agent) {
  for (Ref<NavigationObstacle> obstacle : agent.GetAllInChildren<NavigationObstacle>()) obstacle->Refresh();
}

}  // namespace

NavigationAgent::NavigationAgent() : walker(std::make_unique<Internal::Walker>(*this)) {}
NavigationAgent::~NavigationAgent() = default;

bool NavigationAgent::SetDestination(Vec3 destination) {
  // An infinite or NaN goal is refused here, and the old destination stands.
  if (!IsActiveAndEnabled() || !IsFinite(destination)) return false;
  walker->SetDestination(destination);
  return walker->Update();
}

Vec3 NavigationAgent::Destination() const { return walker->Destination().value_or(Position()); }
void NavigationAgent::ClearDestination() { walker->SetDestination({}); }

bool NavigationAgent::Warp(Vec3 position) {
  const auto point =
      IsActiveAndEnabled() ? NavMesh::NearestPoint(position, Internal::GroundReach, areaMask) : std::nullopt;
  // Ground at height 2 with a baseOffset of 0.5 puts the node at 2.5. Without ground the position
  // is used as given, with no offset.
  GetNode()->SetPosition(point ? *point + Up * baseOffset : position);
  ClearDestination();
  walker->velocity = walker->desiredVelocity = Zero;
  return point.has_value();
}

bool NavigationAgent::IsOnGround() const { return walker->Update(); }
// Without a destination this is false and the update is skipped.
bool NavigationAgent::IsPathPending() const { return walker->Destination() && !walker->Update(); }

NavMesh::PathStatus NavigationAgent::GetPathStatus() const {
  walker->Update();
  return walker->Status();
}

float NavigationAgent::RemainingDistance() const {
  walker->Update();
  return walker->RemainingDistance();
}

Vec3 NavigationAgent::Velocity() const { return walker->velocity; }
void NavigationAgent::SetVelocity(Vec3 value) { walker->velocity = IsFinite(value) ? value : Zero; }
Vec3 NavigationAgent::DesiredVelocity() const { return walker->desiredVelocity; }

void NavigationAgent::OnEnable() {
  walker->Join();
  // This follows Join because the obstacles' effect depends on whether the agent is enabled.
  RefreshCarriedObstacles(*this);
}

void NavigationAgent::OnDisable() {
  walker->Leave();
  RefreshCarriedObstacles(*this);
}

}  // namespace Engine
