/*
 * Converts vectors and poses to and from Bullet's types, and carries points and poses into and out
 * of a pose's own frame.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Rotation.h"

// Between the engine's maths and Bullet's. Handedness makes no difference to either.
namespace Engine::Internal {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  // Bullet takes w last, whereas Quat takes it first.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

inline Vec3 Apply(const Pose& pose, Vec3 local) { return pose.position + pose.rotation * local; }
// The reverse of Apply, so the position goes before the turn. For an unturned pose at x = 5, world
// x = 7 becomes local 2.
inline Vec3 Unapply(const Pose& pose, Vec3 world) { return Inverse(pose.rotation) * (world - pose.position); }
inline Pose Apply(const Pose& pose, const Pose& local) {
  return {Apply(pose, local.position), pose.rotation * local.rotation};
}
inline Pose Unapply(const Pose& pose, const Pose& world) {
  return {Unapply(pose, world.position), Inverse(pose.rotation) * world.rotation};
}

// Equal but for rounding.
inline bool IsSamePose(const Pose& a, const Pose& b) {
  constexpr float Tolerance = 1e-4f;
  // The vector part is the sine of half the angle between them, and is near 0 for q and -q alike,
  // which are the same rotation.
  const Quat turn = Inverse(a.rotation) * b.rotation;
  return Distance(a.position, b.position) < Tolerance && Magnitude(Vec3{turn.x, turn.y, turn.z}) < Tolerance;
}

}  // namespace Engine::Internal
