/*
 * Moves ground agents: Advance limits the velocity, steps the agent's own position, holds it
 * inside the bounds, then writes it to the node and turns the node towards its travel. The vector
 * helpers rewrite a vector from a length and an angle.
 */
#include "figures/steering/BaseAgent.h"

namespace KanvoVesko::AI::SteeringBehaviors {
namespace {

void SetPolar(Vec3& v, float length, float angle) {
  v.x = length * std::cos(angle);
  v.z = length * std::sin(angle);
}

// At 2.7 with a maximum of 2.5, Wrap moves to the opposite edge and keeps the speed; Bounce
// returns to 2.5 and reverses it.
void KeepWithin(float& place, float& speed, float min, float max, AgentBounds::EdgeBehavior edge) {
  if (place >= min && place <= max) return;
  if (edge == AgentBounds::EdgeBehavior::Wrap) {
    place = place > max ? min : max;
  } else {
    place = Clamp(place, min, max);
    speed = -speed;
  }
}

}  // namespace

void SteeringUtils::TruncateVector(Vec3& v, float max) {
  if (SqrMagnitude(v) > max * max) SetVectorMagnitude(v, max);
}

void SteeringUtils::SetVectorAngle(Vec3& v, float angle) { SetPolar(v, Magnitude(v), angle); }

// A zero vector has angle 0, so it comes out along +x.
void SteeringUtils::SetVectorMagnitude(Vec3& v, float value) { SetPolar(v, value, SteeringExtensions::Angle(v)); }

void GroundMover::ResetVelocityAndPosition(Vec3 vel, Vec3 pos) {
  velocity = vel;
  SetPosition(pos);
}

void GroundMover::Advance(Ref<AgentBounds> bounds, AgentBounds::EdgeBehavior edge, float turnSpeed) {
  SteeringUtils::TruncateVector(velocity, MaxSpeed);
  position += velocity * Time::Delta();
  if (bounds) {
    KeepWithin(position.x, velocity.x, bounds->XMin(), bounds->XMax(), edge);
    KeepWithin(position.z, velocity.z, bounds->ZMin(), bounds->ZMax(), edge);
  }
  const Ref<Node> body = GetNode();
  body->SetPosition(position);
  // Without movement there is no direction to look in, so the rotation stays.
  if (Approximately(velocity, Zero)) return;
  body->SetRotation(Slerp(body->Rotation(), LookRotation(velocity), Time::Delta() * turnSpeed));
}

}  // namespace KanvoVesko::AI::SteeringBehaviors
