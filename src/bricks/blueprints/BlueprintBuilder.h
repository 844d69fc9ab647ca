#pragma once

#include "bricks/blueprints/Blueprint.h"

namespace KanvoVesko::Connectivity::Blueprints {

// Puts loose bricks together as a blueprint says, without connection events.
class BlueprintBuilder : public Component {
 public:
  BlueprintText blueprintJson;
  BrickList plinthBricks;
  BrickList buildingBricks;  // of several alike, the earliest is used first
  bool autoBuildInStart = true;

  void Build() { BuildWithDelay(0, {}, {}); }
  // One brick every `delay` seconds, with `doOnDelay` after each. At a brick that cannot be placed the build stops,
  // with a logged error and without `doOnComplete`.
  void BuildWithDelay(float delay, Callback<> doOnDelay, Callback<> doOnComplete);

  // The lists hold any component that is on a brick's node.
  template <class List>
  void SetNewBuild(const List& newBuildingBricks, BlueprintText newBlueprintJson) {
    buildingBricks = BricksOf(newBuildingBricks);
    blueprintJson = std::move(newBlueprintJson);
  }
  template <class Plinths, class List>
  void SetNewBuild(const Plinths& newPlinthBricks, const List& newBuildingBricks, BlueprintText newBlueprintJson) {
    plinthBricks = BricksOf(newPlinthBricks);
    SetNewBuild(newBuildingBricks, std::move(newBlueprintJson));
  }

 protected:
  void OnStart() override;

 private:
  template <class List>
  static BrickList BricksOf(const List& components) {
    BrickList bricks;
    for (const auto& component : components) bricks.push_back(component->template Get<BrickConnectivity>());
    return bricks;
  }

  Routine BuildRoutine(float delay, Callback<> doOnDelay, Callback<> doOnComplete);
  bool Place(Ref<BrickConnectivity> brick, const BlueprintBrickElement& element, const BrickList& placed) const;
};

// Marks a model for an authoring tool, and does nothing in the app. Scenes write blueprints with Content::BlueprintOf.
class BlueprintCreator : public Component {
 public:
  BrickList plinthBricks, buildingBricks;

  void GenerateBlueprint() {}
};

}  // namespace KanvoVesko::Connectivity::Blueprints
