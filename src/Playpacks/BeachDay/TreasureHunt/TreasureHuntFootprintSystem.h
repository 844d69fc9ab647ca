#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::BeachDay {

// Lays trails of footprints on the sand, two to a unit, swaying gently and alternately left and right of the way.
class TreasureHuntFootprintSystem : public Component {
 public:
  static constexpr float FootprintDistance = 0.5f;
  static constexpr float FootprintOffset = 0.1f;  // above the ground
  static constexpr float SideOffset = 0.15f;
  static constexpr float SwayAmplitude = 0.5f;
  static constexpr float ToeOutDegrees = 10;

  Template<Node> footprintTemplate;
  LayerMask layerMask;  // what the footprints land on

  const std::vector<Ref<Node>>& ActiveFootprints() const { return activeFootprints; }
  void CreateFootprintPath(Ref<Node> sourceTransform, Ref<Node> targetTransform);
  void ClearActiveFootprintsImmediately();

 private:
  void SpawnFootprints(Vec3 source, Vec3 target);

  std::vector<Ref<Node>> activeFootprints;
};

}  // namespace KanvoVesko::BeachDay
