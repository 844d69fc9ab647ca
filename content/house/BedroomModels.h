#pragma once

#include "content/toybox/BrickModel.h"

// The bedroom's models, each a thing a child knows, built on the plinth of `PlinthStuds` by `PlinthRows` from big
// bricks of one kit, which the dispenser hands out.
namespace Content::House {

inline constexpr int PlinthStuds = 10, PlinthRows = 4;

struct BedroomModel {
  std::string name;
  BrickModel bricks;
};

std::vector<BedroomModel> BedroomModels();
// Every kind of brick that the models are made of, once each.
std::vector<BrickKind> BedroomKit();

// The name of the dispenser's item, and of the brick it hands out: "Sky Block 6x2x3", "Yellow Block 4x2x3 window".
std::string BedroomBrickName(const BrickKind& kind);

}  // namespace Content::House
