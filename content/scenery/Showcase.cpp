/*
 * Sets out a still picnic scene with a camera, countryside, a planted border and toy bricks. Build
 * puts everything under the stage it is given; the picnic and the border are each gathered into
 * one mesh, while every brick is a node of its own. Register offers the scene under its address,
 * with no extra bricks.
 */
#include "content/scenery/Showcase.h"

#include "content/scenery/Outdoors.h"
#include "content/toybox/ToyBricks.h"

namespace Content::Showcase {
namespace {

using namespace Palette;

// The size of one stud and one layer, which turns brick cells into scene units.
constexpr Vec3 BrickCell{StudPitch, LayerHeight, StudPitch};
// The picnic mesh is placed at Clearing, its sand is shaped by the radii, and the meadow's flowers
// are tested against both, so the three stay together.
constexpr Vec3 Clearing{0.6f, 0, -0.9f}, ClearingRadii{3.1f, 1, 2.1f};

// By its front left corner, in studs and layers.
Ref<BrickConnectivity> AddBrick(Ref<Node> stage, Vec3 cell, int wide, int deep, Color color) {
  // The pivot is the middle of the brick's footprint, at its bottom. A 4 by 2 brick at cell (-12,
  // 0, 2) has its pivot at (-10, 0, 3) before scaling.
  const Vec3 pivot = (cell + Vec3(wide, 0, deep) / 2) * BrickCell;
  return MakeFixedBrick(stage->AddChild("Brick", pivot), {{wide, deep}, color});
}

void AddWall(Ref<Node> stage, int count) {
  constexpr int Across = 6, Deep = 5, PerLayer = Across * Deep;
  BrickList wall;
  for (int i = 0; i < count; ++i) {
    // Every cell names layer 0; bricks past the first thirty are related to the one beneath by
    // StartSeated below. Brick 37 gets x = -8 and z = 4, and is seated on brick 7, which has the
    // same x and z.
    const Vec3 cell(-12 + i % Across * 4, 0, 2 + i / Across % Deep * 2);
    wall.push_back(AddBrick(stage, cell, 4, 2, Toys[(i + i / Across) % Toys.size()]));
    if (i >= PerLayer) StartSeated(wall[i], wall[i - PerLayer]);
  }
}

MeshPtr Teddy(Color fur, Color shirt) {
  // Both colours are part of the key, so each pairing has a name of its own.
  return Model(Key("Showcase/Teddy", fur, shirt), [&](MeshKit& kit) {
    MeshKit head;
    head.Ball({1.08f, 0.94f, 0.94f}).Paint(fur);
    head.Ball({0.46f, 0.36f, 0.3f}).At(0, -0.15f, -0.37f).Paint(Muzzle);
    head.Ball({0.15f, 0.1f, 0.1f}).At(0, -0.07f, -0.51f).Paint(Ink);
    head.Sweep({{-0.1f, -0.17f, -0.5f}, {0, -0.22f, -0.508f}, {0.1f, -0.17f, -0.5f}}, 0.014f).Paint(Berry);
    head.Ball({0.36f, 0.36f, 0.2f}).At(0.38f, 0.4f, 0).Mirror().Paint(fur);
    head.Ball({0.2f, 0.2f, 0.12f}).At(0.38f, 0.4f, -0.06f).Mirror().Paint(Blush);
    head.Ball({0.13f, 0.17f, 0.08f}).At(0.2f, 0.1f, -0.41f).Mirror().Paint(Ink);
    // The glints are repeated, not mirrored: at -0.22 and 0.18 they sit to the same side of the
    // eyes at -0.2 and 0.2.
    head.Ball(0.045f).At(-0.22f, 0.14f, -0.44f).Repeat(2, Right * 0.4f).Glow();
    head.Ball({0.16f, 0.11f, 0.06f}).Turn(-10, -35, 0).At(0.34f, -0.1f, -0.345f).Mirror().Paint(Rose).Matte();
    kit.Add(head).Turn(8, 0, 5).At(0, 1.42f, 0);
    kit.Ball({0.8f, 0.86f, 0.68f}).At(0, 0.66f, 0).Paint(shirt);
    kit.Box({0.32f, 0.36f, 0.44f}, 0.15f).At(0.19f, 0.18f, -0.04f).Mirror().Paint(fur);
    // One arm is raised and the other hangs, so each has its own sweep.
    kit.Sweep({{0.3f, 0.88f, 0}, {0.55f, 0.98f, -0.08f}, {0.68f, 1.18f, -0.14f}}, 0.11f, 0.125f).Paint(fur);
    kit.Sweep({{-0.3f, 0.88f, 0}, {-0.5f, 0.58f, -0.08f}}, 0.11f, 0.125f).Paint(fur);
    kit.Extrude(Outlines::Heart(0.26f), 0.08f, 0.025f).At(0, 0.66f, -0.33f);
  });
}

MeshPtr Cup(Color color) {
  return Model(Key("Showcase/Cup", color), [&](MeshKit& kit) {
    // The profile climbs the outside, crosses the rim and comes down inside to the middle, which
    // leaves the cup hollow.
    kit.Lathe({{0.07f, 0}, {0.15f, 0.06f}, {0.16f, 0.24f}, {0.13f, 0.24f}, {0.125f, 0.1f}, {0, 0.06f}}, 0.1f)
        .Paint(color);
    kit.Torus(0.06f, 0.02f).Turn(90, 0, 0).At(0.19f, 0.14f, 0).Paint(color);
    kit.Cone(0.13f, 0.22f, 0.035f, 0.012f);
  });
}

MeshPtr Teapot() {
  return Model("Showcase/Teapot", [](MeshKit& kit) {
    kit.Ball({0.56f, 0.46f, 0.56f}).At(0, 0.22f, 0).Paint(Sky);
    kit.Dome({0.3f, 0.08f, 0.3f}).At(0, 0.41f, 0).Paint(Blue);
    kit.Ball(0.1f).At(0, 0.52f, 0).Paint(Yellow);
    kit.Sweep({{-0.22f, 0.16f, 0}, {-0.36f, 0.24f, 0}, {-0.44f, 0.4f, 0}}, 0.07f, 0.04f).Paint(Sky);
    kit.Torus(0.12f, 0.032f, 220).Turn(0, 110, 0).Turn(90, 0, 0).At(0.29f, 0.25f, 0).Paint(Blue);
    kit.Extrude(Outlines::Star(5, 0.12f, 0.06f), 0.05f, 0.012f).At(0, 0.24f, -0.275f).Paint(Yellow);
  });
}

void LayPicnic(MeshKit& kit) {
  // A disc of radius 1 stretched to the clearing's ellipse. The y radius of 1 keeps its thickness
  // as given.
  kit.Cylinder(1, 0.02f, 0.01f).Scale(ClearingRadii).Paint(Sand).Matte();
  kit.Lathe({{0.5f, 0}, {0.48f, 0.1f}, {0.18f, 0.16f}, {0.2f, 0.6f}}, 0.2f).Paint(Ivory);
  kit.Cylinder(0.98f, 0.15f, 0.07f).At(0, 0.58f, 0).Paint(Red);
  // The table's top is at 0.58 + 0.15 = 0.73, where the tea things stand. The spots lie 0.003
  // higher so that they show.
  kit.Disc(0.06f).At(0.8f, 0.733f, 0).Around(14);
  kit.Add(Teapot()).At(0.05f, 0.73f, 0.1f);
  kit.Add(Cup(Yellow)).Turn(0, 170, 0).At(-0.5f, 0.73f, -0.35f);
  kit.Add(Cup(Green)).At(0.45f, 0.73f, -0.42f);
  kit.Add(Teddy(Honey, Teal)).Scale(0.95f).Turn(0, -22, 0).At(-1.7f, 0, -0.2f);
  kit.Add(Teddy(Cream, Pink)).Scale(0.85f).Turn(0, 25, 0).At(1.7f, 0, 0.1f);
  kit.Add(Teddy(Brown, Yellow)).Scale(1.2f).Turn(0, 5, 0).At(0.4f, 0, 1.9f);
}

// All of it stands about equally far off, so one level of detail suits it.
void PlantBorder(MeshKit& kit) {
  kit.Add(Models::FruitTree()).At(-5.8f, 0, 4);
  kit.Add(Models::Tree()).Turn(0, 15, 0).At(6.3f, 0, 4.4f);
  for (int i = -2; i <= 2; ++i) {
    // In C++ -1 % 2 is -1, which counts as true, so the bushes at -1 and 1 flower, in Butter and
    // Rose, and those at -2, 0 and 2 are plain.
    const MeshPtr bush = i % 2 ? Models::FloweringBush(i > 0 ? Rose : Butter) : Models::Bush();
    kit.Add(bush).Turn(0, i * 7, 0).At(i * 4.2f - 0.6f, 0, 5.6f);
  }
  kit.Add(Models::Toadstool()).Scale(1.3f).At(5.4f, 0, 3.1f);
  kit.Add(Models::Boulder()).At(5.3f, 0, 2);
}

void AddGarden(Ref<Node> stage) {
  Outdoors::AddFence(stage, {-22, 0, 6.6f}, {22, 0, 6.6f});
  AddModel(stage, Model("Showcase/Border", PlantBorder));
  AddModel(stage, Models::PineTree(), {-11.5f, 0, 11});
  AddModel(stage, Models::PineTree(), {5, 0, 15}, 0, 0.8f);
  Outdoors::AddMeadowFlowers(stage, {-9, -3, 18, 8}, 80, [](Vec3 place) {
    // Dividing by the radii makes the clearing's edge 1, so this picks out the ellipse and a tenth
    // beyond it, along with the strip in front of the camera.
    return Magnitude((place - Clearing) / ClearingRadii) < 1.1f || (std::abs(place.x) < 5 && place.z < 2);
  });
}

}  // namespace

void Build(Ref<Node> stage, int extraBricks) {
  Outdoors::AddCamera(stage, Eye, LookAt);
  Outdoors::AddCountryside(stage);
  AddGarden(stage);
  AddModel(stage, Model("Showcase/Picnic", LayPicnic), Clearing);

  AddWall(stage, extraBricks);
  for (int y = 0; y < 4; ++y) {
    // A stepped triangle of 4, 3, 2 and 1 bricks. Each layer starts one stud further along, so its
    // bricks straddle the joints below.
    for (int x = 0; x < 4 - y; ++x) AddBrick(stage, Vec3(-12 + y + 2 * x, y, 2), 2, 2, Toys[(x + 2 * y) % 6]);
  }
  AddBrick(stage, {-10, 0, -5}, 4, 2, Blue);
  AddBrick(stage, {-9, 1, -5}, 2, 2, Yellow);
  AddBrick(stage, {9, 0, -5}, 2, 2, Violet);
}

void Register() {
  // The lambda supplies Build's default of no extra bricks, which a plain pointer to Build would
  // not carry.
  Scenes::Register({.address = Address, .build = [](Ref<Node> stage) { Build(stage); }});
}

}  // namespace Content::Showcase
