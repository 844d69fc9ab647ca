#pragma once

#include "content/Content.h"

// Three small gardens to play in, which show how bricks, figures and held things go together.
namespace Content::Samples {

inline constexpr const char* DispenserScene = "SCN_Sample_Dispenser";
inline constexpr const char* FixedBricksScene = "SCN_Sample_FixedBricks";
inline constexpr const char* HoldingScene = "SCN_Sample_Holding";
// The small sample components, each at its one thing.
inline constexpr const char* ComponentsScene = "SCN_Sample_Components";
// Photos taken with a brick camera, by a bear that holds it or with a tap on the camera.
inline constexpr const char* SnapHappyScene = "SCN_Sample_SnapHappy";

void BuildDispenserScene(Ref<Node> stage);
void BuildFixedBricksScene(Ref<Node> stage);
void BuildHoldingScene(Ref<Node> stage);
void BuildComponentsScene(Ref<Node> stage);
void BuildSnapHappyScene(Ref<Node> stage);

void Register();

}  // namespace Content::Samples
