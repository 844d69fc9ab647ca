/*
 * Turns the line between two nodes into a row of footprints, each dropped onto the ground by a
 * ray. New trails add to activeFootprints, so earlier ones stay until
 * ClearActiveFootprintsImmediately destroys them together.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntFootprintSystem.h"

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"

namespace KanvoVesko::BeachDay {

void TreasureHuntFootprintSystem::CreateFootprintPath(Ref<Node> sourceTransform, Ref<Node> targetTransform) {
  // The footprints belong to the scene of the trails, whichever is active.
  if (const Ref<Scene> scene = GetNode()->GetScene(); Contains(Scenes::Loaded(), scene)) Scenes::SetActive(scene);
  SpawnFootprints(sourceTransform->Position(), targetTransform->Position());
}

void TreasureHuntFootprintSystem::ClearActiveFootprintsImmediately() {
  for (const Ref<Node>& footprint : activeFootprints)
    if (footprint) Destroy(footprint);
  activeFootprints.clear();
}

void TreasureHuntFootprintSystem::SpawnFootprints(Vec3 source, Vec3 target) {
  constexpr float RayLift = 1, RayLength = 3;
  // Rounded down: 2.3 units give 4 prints, at 0, 0.5, 1 and 1.5. A way shorter than half a unit
  // gets none, which also keeps a zero length from being normalized.
  const int count = FloorToInt(Distance(source, target) / FootprintDistance);
  if (count < 1) return;
  const Vec3 dir = Normalized(target - source);
  const Vec3 side = Normalized(Cross(dir, Up));
  float offset = SideOffset, yaw = -ToeOutDegrees;
  for (int k = 0; k < count; ++k, offset = -offset) {
    const float along = k * FootprintDistance;
    // The sway is a sine over the distance walked, one full wave in about 12.6 units.
    const Vec3 walk = source + dir * along + side * (SwayAmplitude * std::sin(0.5f * along)) - side * offset;
    // From 1 above the path to 2 below it; where nothing is hit, that print is left out.
    const auto hit = Physics::Raycast(Ray(walk + Up * RayLift, Down), RayLength, layerMask);
    if (!hit) continue;
    const Quat rotation = AngleAxis(yaw, hit->normal) * LookRotation(dir, hit->normal);
    const Ref<Node> footprint =
        footprintTemplate.Instantiate({hit->point.x, FootprintOffset, hit->point.z}, rotation, GetNode());
    activeFootprints.push_back(footprint);
    yaw = -yaw;
  }
}

}  // namespace KanvoVesko::BeachDay
