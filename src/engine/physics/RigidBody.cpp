/*
 * Hands a body's settings and motion to its BodyState, on which the Simulation singleton acts.
 * Enabling adds that state to the simulation, disabling removes it, and a moved node is noted
 * there. Changes to gravity, locks or velocities also wake the body, or one at rest would not
 * respond to them.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/internal/Simulation.h"

namespace Engine {

using Internal::Simulation;

namespace {

// The kinematic test comes first, so such a body neither takes the value nor wakes. A value that
// is not finite is logged and the old motion kept.
void SetMotion(Internal::BodyState& state, Vec3& motion, Vec3 value) {
  if (state.kinematic) return;
  if (!IsFinite(value)) return Log::Error("A velocity for {} is not finite", state.component.GetNode()->Path());
  motion = value;
  Simulation::Get().Wake(state);
}

}  // namespace

RigidBody::RigidBody() : state(std::make_unique<Internal::BodyState>(*this)) {}
RigidBody::~RigidBody() = default;

Ref<RigidBody> RigidBody::On(Ref<Node> node) {
  Ref<RigidBody> newest;
  for (Ref<RigidBody> body : node->GetAll<RigidBody>()) {
    // No early exit: the last enabled body in the list wins.
    if (body->state->enabled) newest = body;
  }
  return newest;
}

bool RigidBody::IsKinematic() const { return state->kinematic; }
void RigidBody::SetKinematic(bool value) { Simulation::Get().SetKinematic(*state, value); }

bool RigidBody::UsesGravity() const { return state->usesGravity; }
void RigidBody::SetUsesGravity(bool value) {
  state->usesGravity = value;
  WakeUp();
}

AxisLocks RigidBody::Locks() const { return state->locks; }
void RigidBody::SetLocks(AxisLocks locks) {
  state->locks = locks;
  WakeUp();
}

Vec3 RigidBody::Velocity() const { return state->velocity; }
void RigidBody::SetVelocity(Vec3 value) { SetMotion(*state, state->velocity, value); }
Vec3 RigidBody::AngularVelocity() const { return state->angularVelocity; }
void RigidBody::SetAngularVelocity(Vec3 value) { SetMotion(*state, state->angularVelocity, value); }
// An impulse of 6 on a mass of 2 adds 3 to the velocity, under the same checks as SetVelocity.
void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / mass); }

bool RigidBody::IsSleeping() const { return state->kinematic || !(state->disturbed || state->IsAwake()); }
void RigidBody::WakeUp() { Simulation::Get().Wake(*state); }

void RigidBody::OnEnable() { Simulation::Get().Add(*state); }
void RigidBody::OnDisable() { Simulation::Get().Remove(*state); }
void RigidBody::OnMoved() { Simulation::Get().NoteMoved(*state); }

}  // namespace Engine
