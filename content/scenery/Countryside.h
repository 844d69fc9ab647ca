#pragma once

#include "content/kit/MeshKit.h"

// A country road through farmland, seen from its near side: the road runs along x, the camera stands at -z and
// looks along +z. Pieces of road are laid end to end and moved along x; the distance and the sky stay put.
namespace Content::Countryside {

// A road piece spans x from -TileLength / 2 to TileLength / 2 about its origin, and meets the next one seamlessly.
inline constexpr float TileLength = 24;
// A stop is as long as two pieces.
inline constexpr float StopLength = 2 * TileLength;
// The lanes' middles, first the farthest.
inline constexpr std::array<float, 3> LaneZ{2.5f, 0, -2.5f};
inline constexpr float RoadHalfWidth = 3.75f;  // to the kerbs
// The roadside behind the road reaches this far; the farmland of AddDistance lies beyond it.
inline constexpr float RoadsideDepth = 24;
// So many kinds of roadside take turns along the road.
inline constexpr int RoadsideKinds = 3;

// The tarmac, its lines and kerbs, the verges, the fence and the fields behind, in the roadside of that kind. Its
// children "Lane0" to "Lane2" stand in the lanes' middles, and "Start" and "End" at its two ends.
Ref<Node> AddRoadPiece(Ref<Node> parent, float x, int roadside = 0);
// The road alone, with a gap in the far kerb between those two xs for a lay-by.
MeshPtr RoadModel(float length, float layByFrom = 0, float layByTo = 0);

// Rolling hills, a patchwork of fields with a farm and a windmill, and the ground under all, about the road's middle.
Ref<Node> AddDistance(Ref<Node> parent);
// That distance along x without its ring of hills, which would stand in a neighbour's view: `count` copies `period`
// apart from `fromX`, each with its row of hills behind. Two places `period` apart look the same.
Ref<Node> AddDistanceRow(Ref<Node> parent, float fromX, int count, float period);
// Soft clouds high over the distance, each a node "SkyCloud" of its own that a sky can drift along x.
std::vector<Ref<Node>> AddClouds(Ref<Node> parent, float fromX = -90, float toX = 90);
// Daylight, the distance and the clouds.
Ref<Node> AddLandscape(Ref<Node> parent);

// A strip of farm seen side on, as from a car window: its origin is on the ground at its middle, its front edge at
// z = 0, and it repeats seamlessly every BandLength along x.
inline constexpr float BandLength = 40;
MeshPtr FarmBand();

}  // namespace Content::Countryside
