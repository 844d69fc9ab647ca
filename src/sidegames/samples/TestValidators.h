#pragma once

#include "bricks/blueprints/Blueprint.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::Scratch {

// Makes a figure cheer when bricks form the blueprint's model, and is then deaf for a moment: a stack that is put down
// reports each of its bricks.
class CheeringValidator : public Component {
 public:
  BlueprintText blueprintJson;
  Ref<Tokkel> tokkel;
  Event<> onBuildComplete;

 protected:
  void Check(const BrickList& bricks, float restSeconds);

 private:
  bool isBuildComplete = false;
};

// For a model that is made of all of a fixed set of bricks.
class TestValidator : public CheeringValidator {
 public:
  BrickList buildingBricks;

 protected:
  void OnStart() override;

 private:
  void HandleBrickConnected();
};

// For a model of any bricks, all joined to each other. Its owner feeds it their events.
class TestValidatorGeneric : public CheeringValidator {
 public:
  void HandleBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>) { CheckCompletion(brick); }
  void HandleBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) { CheckCompletion(other); }

 private:
  void CheckCompletion(Ref<BrickConnectivity> brick);
};

}  // namespace KanvoVesko::Scratch
