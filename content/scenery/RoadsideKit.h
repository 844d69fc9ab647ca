#pragma once

#include "content/kit/MeshKit.h"

// What the road's pieces and stops lay alike, so that they meet.
namespace Content::Countryside::Roadside {

// The far fence, with its posts on the odd metres of x so that pieces meet at a post's gap.
inline constexpr float FenceZ = 5;
inline constexpr float KerbWidth = 0.45f;
// Flowers, tufts and a bush or two on the near verge of a piece TileLength long.
MeshPtr Verge(int kind);
void LayFence(MeshKit& kit, float fromX, float toX, float z = FenceZ);
// Tufts and flowers along the foot of that fence.
void LayFenceFlowers(MeshKit& kit, float fromX, float toX, int seed, float z = FenceZ - 0.6f);
// "Lane0" to "Lane2", "Start" and "End".
void AddLaneAnchors(Ref<Node> piece, float length);

}  // namespace Content::Countryside::Roadside
