#pragma once

#include "foundation/Prelude.h"

// Steering on the ground plane, without the navigation mesh. Angles are radians, from +x towards +z.
namespace KanvoVesko::AI::SteeringBehaviors {

// These change x and z only.
namespace SteeringUtils {

void TruncateVector(Vec3& v, float max);
void SetVectorAngle(Vec3& v, float angle);
void SetVectorMagnitude(Vec3& v, float value);

}  // namespace SteeringUtils

namespace SteeringExtensions {

inline float Angle(Vec3 v) { return std::atan2(v.z, v.x); }
inline Vec3 Perp(Vec3 v) { return {-v.z, 0, v.x}; }
// -1 when `other` lies clockwise of v.
inline int Sign(Vec3 v, Vec3 other) { return Dot(Perp(v), other) < 0 ? -1 : 1; }

}  // namespace SteeringExtensions

// A rectangle on the ground, centred on its node.
class AgentBounds : public Component {
 public:
  enum class EdgeBehavior { Bounce, Wrap };

  float width = 5;
  float depth = 5;

  float XMin() const { return Position().x - width / 2; }
  float XMax() const { return Position().x + width / 2; }
  float ZMin() const { return Position().z - depth / 2; }
  float ZMax() const { return Position().z + depth / 2; }
  bool Contains(Vec3 point) const { return Rect::FromCorners({XMin(), ZMin()}, {XMax(), ZMax()}).Contains(XZ(point)); }
};

// A circle on the ground.
class AgentObstacle : public Component {
 public:
  float radius = 4;
};

// What the agents share: a position and velocity of their own, written to the node at each update. None moves by
// itself; its owner calls UpdateBehavior once a step.
class GroundMover : public Component {
 public:
  float MaxSpeed;
  float GroundY = 0;

  virtual void UpdateBehavior() = 0;
  Vec3 Velocity() const { return velocity; }
  Vec3 Position() const { return position; }
  void SetPosition(Vec3 value) { position = OnGround(value); }
  void ResetVelocityAndPosition(Vec3 vel, Vec3 pos);

 protected:
  explicit GroundMover(float maxSpeed) : MaxSpeed(maxSpeed) {}
  void OnStart() override { SetPosition(GetNode()->Position()); }

  Vec3 OnGround(Vec3 point) const { return {point.x, GroundY, point.z}; }
  // One step at the limited velocity, kept inside the bounds if there are any.
  void Advance(Ref<AgentBounds> bounds, AgentBounds::EdgeBehavior edge, float turnSpeed);

  Vec3 velocity;
  Vec3 position;
};

// Keeps its velocity, inside a rectangle.
class BaseAgent : public GroundMover {
 public:
  BaseAgent() : GroundMover(2) {}

  Ref<AgentBounds> Bounds;
  AgentBounds::EdgeBehavior edgeBehavior = AgentBounds::EdgeBehavior::Bounce;
  float Mass = 1;
  float TurnSpeed = 5;
  bool IgnoreBounds = false;

  void UpdateBehavior() override { Advance(IgnoreBounds ? nullptr : Bounds, edgeBehavior, TurnSpeed); }
};

}  // namespace KanvoVesko::AI::SteeringBehaviors
