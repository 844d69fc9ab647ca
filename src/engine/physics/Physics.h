#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

// Questions about the enabled colliders, triggers included, as they stand this moment. Ties go to the older collider.
namespace Engine::Physics {

inline constexpr LayerMask DefaultMask = Layers::Everything & ~Layers::Bit(Layers::IgnoreRaycast);

// Casts ignore the shapes that they start in.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask mask = DefaultMask);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = DefaultMask);
// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, LayerMask mask = DefaultMask);

// In creation order.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = Layers::Everything);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = Identity,
                                      LayerMask mask = Layers::Everything);

// Moving the first shape by `direction * depth` parts the two.
struct Overlap {
  Vec3 direction;
  float depth = 0;
};

// Would the two overlap if their nodes had these world poses? Touching is not overlapping, and a collider that is
// switched off or gone overlaps nothing.
std::optional<Overlap> Penetration(Ref<Collider> a, const Pose& poseOfA, Ref<Collider> b, const Pose& poseOfB);
// With b where it is.
std::optional<Overlap> Penetration(Ref<Collider> a, const Pose& poseOfA, Ref<Collider> b);

// An ignored pair neither collides nor triggers. It stays ignored until either is destroyed.
void IgnorePair(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
// The same for all pairs of two layers; for setting up a scene.
void IgnoreLayers(int a, int b, bool ignore = true);

// Starts at 9.81 downwards.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

}  // namespace Engine::Physics
