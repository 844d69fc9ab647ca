#pragma once

#include "content/kit/MeshKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

// The outdoors that scenes share. Nothing here has a collider, and nothing draws on the simulation's random numbers.
namespace Content::Outdoors {

Lighting Day();
Lighting Evening();
Lighting Night();
Ref<SceneLighting> AddLighting(Ref<Node> parent, const Lighting& lighting = Day());

// The main camera, with the long lens that makes things look like toys.
Ref<Camera> AddCamera(Ref<Node> parent, Vec3 position, Vec3 lookAt, float fieldOfView = 36);

// Softly mottled ground at y = 0 that runs on into the haze.
Ref<Node> AddGround(Ref<Node> parent, Color color = Palette::Grass);
// Rolling, wooded hills all round the parent, none of them nearer than `clearRadius`.
Ref<Node> AddHills(Ref<Node> parent, float clearRadius = 26);
// The same knolls in two rows along x, the nearer along z, over `length` about the origin. Each such row is alike,
// so that rows laid end to end repeat.
Ref<Node> AddHillRow(Ref<Node> parent, float length, float z);
Ref<Node> AddClouds(Ref<Node> parent);
// One cloud, "SkyCloud", which a sky can move about.
Ref<Node> AddCloud(Ref<Node> parent, Vec3 position, float yaw = 0, float scale = 1);
// Daylight, grass, hills and clouds.
Ref<SceneLighting> AddCountryside(Ref<Node> parent, float clearRadius = 26);

// A picket fence between two points of the ground.
Ref<Node> AddFence(Ref<Node> parent, Vec3 from, Vec3 to, Color color = Palette::Ivory);
// Flowers and tufts of grass over an area of x and z, but for where `keepClear(position)` says so.
Ref<Node> AddMeadowFlowers(Ref<Node> parent, Rect area, int count, const std::function<bool(Vec3)>& keepClear = {});

}  // namespace Content::Outdoors

// Each stands on its origin and shows its best side to -z. The figures are heights.
namespace Content::Models {

MeshPtr Tree(Color leaves = Palette::Leaf);            // 4.3
MeshPtr FruitTree(Color fruit = Palette::Red);         // 4.3
MeshPtr PineTree();                                    // 4.2
MeshPtr Bush(Color leaves = Palette::Hedge);           // 1
MeshPtr FloweringBush(Color blossom = Palette::Rose);  // 1
MeshPtr Daisy(Color petals = Palette::White);          // 0.45
MeshPtr Tulip(Color petals = Palette::Red);            // 0.6
MeshPtr GrassTuft();                                   // 0.25
MeshPtr Toadstool();                                   // 0.5
MeshPtr Boulder();                                     // 0.45
MeshPtr Cloud();                                       // 2, and 5 wide

}  // namespace Content::Models
