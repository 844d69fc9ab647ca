#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/TweenHandle.h"

// Tweens of a node's pose. Those of UI, materials and sound are in PropertyTweens.h.
namespace Engine::Tweens {

TweenHandle Move(Ref<Node> node, Vec3 to, float seconds);
TweenHandle MoveX(Ref<Node> node, float to, float seconds);
TweenHandle MoveY(Ref<Node> node, float to, float seconds);
TweenHandle MoveZ(Ref<Node> node, float to, float seconds);
TweenHandle MoveLocal(Ref<Node> node, Vec3 to, float seconds);
TweenHandle MoveLocalX(Ref<Node> node, float to, float seconds);
TweenHandle MoveLocalY(Ref<Node> node, float to, float seconds);
TweenHandle MoveLocalZ(Ref<Node> node, float to, float seconds);
// From where it is through the world points, in straight lines, evenly by distance.
TweenHandle MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds);
// In `hops` arcs, each `height` above the straight way. Its ease starts as Linear.
TweenHandle Jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds);
TweenHandle JumpLocal(Ref<Node> node, Vec3 to, float height, int hops, float seconds);

// The short way round.
TweenHandle Rotate(Ref<Node> node, Quat to, float seconds);
TweenHandle RotateLocal(Ref<Node> node, Quat to, float seconds);
// From its Euler angles (read as 0..360) to these, through the whole difference: 720 is two full turns.
TweenHandle Spin(Ref<Node> node, Vec3 toDegrees, float seconds);
TweenHandle SpinLocal(Ref<Node> node, Vec3 toDegrees, float seconds);

TweenHandle Scale(Ref<Node> node, Vec3 to, float seconds);
inline TweenHandle Scale(Ref<Node> node, float to, float seconds) { return Scale(node, One * to, seconds); }

// A punch swings out by `offset`, rings, and ends where it began. Punches and shakes act on the local pose.
struct Punch {
  int vibrato = 10;       // swings a second
  float elasticity = 1;   // how far it swings back past the start, 0..1
  bool additive = false;  // on top of whatever else moves the node
};
TweenHandle PunchPosition(Ref<Node> node, Vec3 offset, float seconds, Punch punch = {});
TweenHandle PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, Punch punch = {});
TweenHandle PunchScale(Ref<Node> node, Vec3 offset, float seconds, Punch punch = {});

// A shake jerks to and fro, up to `strength` on each axis, and ends where it began.
struct Shake {
  int vibrato = 10;
  float randomness = 90;  // degrees by which a jerk may miss the opposite of the last
  bool fadeOut = true;
};
TweenHandle ShakePosition(Ref<Node> node, Vec3 strength, float seconds, Shake shake = {});
TweenHandle ShakeRotation(Ref<Node> node, Vec3 degrees, float seconds, Shake shake = {});

}  // namespace Engine::Tweens
