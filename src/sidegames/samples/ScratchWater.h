#pragma once

#include "bricks/materials/KanvoBrickMaterial.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::Scratch {

// A column of water that rises and falls in whole brick heights, bluer at the trough and paler at the crest.
class ScratchSurfWave : public Component {
 public:
  static constexpr float BrickHeight = 0.17f;

  Ref<Node> waveTransform;  // scaled upright to the height
  Ref<Node> pegs;           // carried on top
  Color waterColor = Color::Hex(0x0062AF, 0.25f);
  Color waveColor = Color::Hex(0x53B7F1, 0.1f);

  // Half a brick goes to the even neighbour.
  static float ClampToNearestBrickHeight(float value);
  void SetHeight(float value);

 protected:
  void OnCreate() override;

 private:
  float originalPegY = 0;
  std::vector<Ref<KanvoBrickMaterial>> pegMaterials;
};

// Drives its waves along a sine that travels across the water.
class ScratchBrickBodyOfWater : public Component {
 public:
  std::vector<Ref<ScratchSurfWave>> waves;
  float amplitude = 1, baseHeight = 1, frequency = 1, speed = 1;
  float time = 0;

 protected:
  void OnTick() override;
};

// Turns the ripples of the water shader ("_Angle"), to and fro between 10 and 85.
class ScratchWaterController : public Component {
 public:
  Ref<Renderer> waterRenderer;
  float rippleSpeed = 1;
  float angle = 10;

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  MaterialPtr waterMaterial;
};

// Zorbin is dragged in the upright plane two units in front of him, as over the water.
class ScratchTestWaterController : public Component {
 public:
  Ref<Tokkel> zorbin;

 protected:
  void OnStart() override;
};

}  // namespace KanvoVesko::Scratch
