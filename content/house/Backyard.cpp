/*
 * Builds the yard's meshes from simple shapes and lays them out as a tree of named nodes.
 * AddBackyard puts down the scenery, fences and flowers first, then the props, many with child
 * nodes that mark where tools, figures and effects belong. Those children repeat coordinates from
 * the mesh functions, so a shape and its markers have to be changed together. The place constants
 * are shared in the same way by the nodes, the flower bed and the area kept free of meadow
 * flowers.
 */
#include "content/house/Backyard.h"

#include "content/scenery/FarmModels.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "engine/render/Renderer.h"

namespace Content::House {

using namespace Palette;
using Content::Models::Building::Painted;

namespace Models {

MeshPtr Xylophone() {
  return Model("House/Xylophone", [](MeshKit& kit) {
    // One wheel becomes four: Mirror gives the other side in x, and Repeat a second pair at z 0.42
    // - 0.84 = -0.42.
    kit.Add(Content::Models::ToyWheel())
        .Scale({0.12f, 0.16f, 0.16f})
        .At(0.85f, 0.16f, 0.42f)
        .Mirror()
        .Repeat(2, Backward * 0.84f);
    kit.Box({2.2f, 0.16f, 1.1f}, 0.07f).At(0, 0.34f, 0).Paint(Wood).Gloss(Painted);
    // The rails close in from 0.45 to 0.3 either side of the middle, following the bars, whose
    // half length falls from 0.55 to 0.34.
    kit.Capsule({-1, 0.5f, -0.45f}, {1, 0.5f, -0.3f}, 0.07f).Paint(Red);
    kit.Capsule({-1, 0.5f, 0.45f}, {1, 0.5f, 0.3f}, 0.07f).Paint(Red);
    constexpr std::array Bars{Red, Orange, Yellow, Lime, Green, Teal, Blue, Violet};
    for (std::size_t i = 0; i < Bars.size(); ++i) {
      const float length = 1.1f - i * 0.06f;
      // Eight bars 0.24 apart run from x -0.84 to 0.84. AddBackyard places the Bar nodes with the
      // same formula, at height 0.65, which is the top of a bar: 0.6 plus half of 0.1.
      kit.Box({0.2f, 0.1f, length}, 0.04f).At(-0.84f + i * 0.24f, 0.6f, 0).Paint(Bars[i]);
      kit.Ball(0.05f).At(-0.84f + i * 0.24f, 0.66f, length / 2 - 0.1f).Mirror().Paint(Ivory);
    }
    kit.Capsule({-1.1f, 0.3f, -0.55f}, {-1.5f, 0.05f, -1}, 0.025f).Paint(Ivory).Matte();
    // Two mallets, resting across the lowest bars.
    kit.Capsule({-0.9f, 0.72f, -0.7f}, {-0.3f, 0.72f, 0.2f}, 0.03f).Paint(Wood);
    kit.Ball(0.16f).At(-0.3f, 0.72f, 0.2f).Paint(Pink);
    kit.Capsule({0.8f, 0.72f, -0.7f}, {0.3f, 0.72f, 0.15f}, 0.03f).Paint(Wood);
    kit.Ball(0.16f).At(0.3f, 0.72f, 0.15f).Paint(Sky);
  });
}

MeshPtr HoseReel() {
  return Model("House/HoseReel", [](MeshKit& kit) {
    kit.Capsule({-0.55f, 0.06f, -0.3f}, {-0.5f, 1.2f, 0}, 0.06f).Mirror().Paint(Blue);
    kit.Capsule({-0.55f, 0.06f, 0.3f}, {-0.5f, 1.2f, 0}, 0.06f).Mirror().Paint(Blue);
    kit.Cylinder(0.5f, 0.08f, 0.03f).Turn(0, 0, 90).At(0.42f, 0.75f, 0).Mirror().Paint(Yellow);
    // Starts at x 0.45 and, laid over by the quarter turn, runs 0.9 back to -0.45, so the axle
    // passes through both side discs.
    kit.Cylinder(0.16f, 0.9f).Turn(0, 0, 90).At(0.45f, 0.75f, 0).Paint(Blue);
    for (int i = 0; i < 5; ++i) kit.Torus(0.32f, 0.07f).Turn(0, 0, 90).At(-0.28f + i * 0.14f, 0.75f, 0).Paint(Green);
    kit.Capsule({0.5f, 0.75f, 0}, {0.75f, 0.75f, -0.1f}, 0.04f).Paint(Blue);
    kit.Ball({0.12f, 0.24f, 0.12f}).At(0.78f, 0.75f, -0.1f).Paint(Yellow);
    // The hose ends at {0.9, 0.06, -0.5}, where AddBackyard puts HoseOutlet.
    kit.Sweep({{0, 0.45f, -0.1f}, {0.3f, 0.1f, -0.4f}, {0.9f, 0.06f, -0.5f}}, 0.07f).Paint(Green);
  });
}

MeshPtr ToolRack() {
  return Model("House/ToolRack", [](MeshKit& kit) {
    kit.Box({2.4f, 1.1f, 0.1f}, 0.05f).At(0, 1.3f, 0).Paint(Sky).Gloss(Painted);
    kit.Box({2.2f, 0.06f, 0.02f}, 0.02f).At(0, 0.95f, -0.05f).Repeat(3, Up * 0.35f).Paint(Lighter(Sky, 0.3f)).Matte();
    // The peg's tip is BrushPeg in AddBackyard. The shelf below has its top at 0.8 + 0.04 = 0.84,
    // the height of WateringCanSpot.
    kit.Capsule({-0.6f, 1.45f, -0.05f}, {-0.6f, 1.45f, -0.3f}, 0.05f).Paint(Wood);
    kit.Box({0.9f, 0.08f, 0.42f}, 0.04f).At(0.5f, 0.8f, -0.22f).Paint(Wood).Gloss(Painted);
    kit.Extrude(Outlines::Heart(0.24f), 0.05f, 0.02f).At(0, 1.62f, -0.06f).Paint(Rose);
    kit.Cylinder(0.06f, 1.9f).At(1.1f, 0, 0.08f).Mirror().Paint(White);
  });
}

MeshPtr Bucket() {
  return Model("House/Bucket", [](MeshKit& kit) {
    // The profile climbs the outside, crosses the rim and comes down inside to a floor at 0.06,
    // which leaves the bucket hollow. At y 0.5 the wall spans about 0.34 to 0.38 from the axis, so
    // the water's edge at 0.36 is buried in it and shows no gap.
    kit.Lathe({{0.3f, 0}, {0.4f, 0.62f}, {0.36f, 0.62f}, {0.27f, 0.06f}, {0, 0.06f}}, 0.04f).Paint(Pink);
    kit.Torus(0.38f, 0.03f, 180).Turn(90, 0, 0).At(0, 0.62f, 0).Paint(Yellow);
    kit.Disc(0.36f).At(0, 0.5f, 0).Paint(Water).Glow(0.2f);
    kit.Ball({0.26f, 0.2f, 0.26f}).At(0.14f, 0.58f, 0).Around(5).Paint(White).Gloss(0.6f);
  });
}

MeshPtr Puddle(float radius) {
  // The radius is part of the key, as each size is a mesh of its own.
  return Model(Key("House/Puddle", radius), [&](MeshKit& kit) {
    kit.Disc(1).Scale({radius, 1, radius * 0.72f}).At(0, 0.012f, 0).Paint(Lighter(Water, 0.1f)).Gloss(1).Glow(0.15f);
    // The two side lobes lie 0.001 below the main disc, so that overlapping parts do not share a
    // plane and flicker. At radius 1.4 this one has a radius of 0.56 around x 0.98, and so
    // stretches the outline from 1.4 to 1.54.
    kit.Disc(0.4f)
        .Scale({radius, 1, radius})
        .At(radius * 0.7f, 0.011f, radius * 0.3f)
        .Paint(Lighter(Water, 0.1f))
        .Glow(0.15f);
    kit.Disc(0.35f)
        .Scale({radius, 1, radius})
        .At(-radius * 0.75f, 0.011f, -radius * 0.2f)
        .Paint(Lighter(Water, 0.1f))
        .Glow(0.15f);
    kit.Ball({radius * 0.3f, 0.01f, radius * 0.12f}).At(-radius * 0.3f, 0.02f, radius * 0.25f).Paint(White).Glow(0.6f);
  });
}

MeshPtr MudPile() {
  return Model("House/MudPile", [](MeshKit& kit) {
    kit.Dome({1.4f, 0.5f, 1.1f}).Paint(Darker(Soil, 0.1f), Soil).Gloss(0.5f);
    kit.Ball({0.5f, 0.34f, 0.5f}).At(0.35f, 0.28f, 0.1f).Paint(Soil).Gloss(0.6f);
    kit.Ball({0.44f, 0.3f, 0.4f}).At(-0.3f, 0.26f, -0.15f).Paint(Lighter(Soil, 0.1f)).Gloss(0.6f);
    kit.Ball(0.18f).At(0.6f, 0.09f, -0.5f).Repeat(3, {-0.5f, 0, 0.1f}).Paint(Soil);
  });
}

MeshPtr SudsPile() {
  return Model("House/SudsPile", [](MeshKit& kit) {
    // A fixed seed gives the same heap on each build, as long as the draws stay in this order.
    RandomGenerator random(4);
    for (int i = 0; i < 11; ++i) {
      const float size = random.Range(0.3f, 0.55f), angle = random.Range(0, 2 * Pi), reach = random.Range(0, 0.45f);
      // Bubbles near the middle are lifted by up to 0.27 and those at reach 0.45 not at all, which
      // rounds the pile into a heap.
      kit.Ball(size)
          .At(std::cos(angle) * reach, size * 0.4f + (0.45f - reach) * 0.6f, std::sin(angle) * reach)
          .Paint(i % 3 ? White : Lilac)
          .Gloss(0.8f);
    }
  });
}

}  // namespace Models

namespace {

// CarAt and BucketAt serve as positions under the Drive node as well as in the yard, which agrees
// only while that node is built at the origin.
constexpr Vec3 CottageAt{0, 0, 8.5f}, CarAt{4.4f, 0, 1.8f}, XylophoneAt{-0.8f, 0, -0.6f}, FlowerBedAt{-4.6f, 0, 2.4f};
constexpr Vec3 RackAt{-6.3f, 0, 5.6f}, ReelAt{-4, 0, 5.2f}, BucketAt{2, 0, 0.2f};
constexpr Vec3 Puddle1At{-4.3f, 0, -0.5f}, Puddle2At{-0.4f, 0, -3.5f}, MudAt{-3.3f, 0, -2.8f}, SudsAt{2.6f, 0, -3.2f};

// The beds and stones in the middle of the lawn, in one model.
void LayBeds(MeshKit& kit) {
  for (int i = 0; i < 3; ++i)
    kit.Add(Content::Models::SteppingStone()).Turn(0, i * 31, 0).At(-1.6f - i * 0.6f, 0, 3.8f - i * 1.1f);
  kit.Add(Content::Models::FlowerBed(Red, Yellow)).At(FlowerBedAt + Vec3(0, 0, 0.7f));
  kit.Add(Content::Models::Sunflower()).At(-2.7f, 0, 5.1f);
  kit.Add(Content::Models::Sunflower()).Turn(0, 30, 0).At(-2.1f, 0, 5.5f);
  // Three mounds of soil, at the same offsets from FlowerBedAt that Flower1 to Flower3 have in
  // AddBackyard.
  for (int i = 0; i < 3; ++i)
    kit.Ball({0.3f, 0.08f, 0.3f}).At(FlowerBedAt + Vec3(i - 1.f, 0.3f, -0.4f)).Paint(Soil).Matte();
}

void LayCottage(MeshKit& kit) {
  kit.Add(Content::Models::Cottage());
  kit.Cylinder(1, 0.05f, 0.02f).Scale({4.4f, 1, 1.6f}).At(0, 0, -3.3f).Paint(Sand).Gloss(0.1f);
}

// The yard's scenery, each piece a model of its own: one model from the front of the lawn to the trees at its sides
// would be drawn throughout as finely as its nearest corner needs, and never left out at the view's edges.
Ref<Node> AddYard(Ref<Node> root) {
  const Ref<Node> yard = root->AddChild("Yard");
  AddModel(yard, Model("House/Cottage", LayCottage), CottageAt);
  // No position here: LayBeds already works in the yard's coordinates.
  AddModel(yard, Model("House/Beds", LayBeds));
  AddModel(yard, Content::Models::WashingLine(), {-7.8f, 0, 8.6f}, -8);
  AddModel(yard, Content::Models::Tree(), {-11.2f, 0, 4});
  AddModel(yard, Content::Models::FruitTree(Orange), {10.6f, 0, 6.5f}, 70);
  AddModel(yard, Content::Models::FloweringBush(Rose), {8.2f, 0, 4.2f});
  AddModel(yard, Content::Models::FloweringBush(Lilac), {-9.6f, 0, 1.3f});
  AddModel(yard, Content::Models::Bush(), {9.4f, 0, 0});
  AddModel(yard, Content::Models::Hedge(6), {12, 0, 8.4f});
  AddModel(yard, Content::Models::Toadstool(), {-10, 0, -3});
  return yard;
}

MeshPtr Drive() {
  return Model("House/Drive", [](MeshKit& kit) {
    kit.Extrude(Outlines::RoundedRect({4.6f, 13}, 1.2f), 0.05f, 0.02f)
        .Turn(90, 0, 0)
        .At(CarAt.x + 0.4f, 0.025f, 1)
        .Paint(Stone)
        .Gloss(0.1f);
    kit.Box({0.1f, 0.03f, 0.8f}, 0.01f).At(CarAt.x + 0.4f, 0.05f, -4).Repeat(5, Forward * 1.6f).Paint(White).Matte();
  });
}

Ref<Node> AddPart(Ref<Node> root, const char* name, MeshPtr mesh, Vec3 position, float yaw = 0) {
  const Ref<Node> part = AddModel(root, std::move(mesh), position, yaw);
  // BackyardMess.cpp finds several parts by these names.
  part->SetName(name);
  return part;
}

}  // namespace

Ref<Node> AddBackyard(Ref<Node> parent) {
  const Ref<Node> root = parent->AddChild("Backyard");
  AddYard(root);
  Outdoors::AddFence(root, {-14, 0, 6.2f}, {-4.6f, 0, 6.2f});
  Outdoors::AddFence(root, {6.6f, 0, 6.2f}, {14, 0, 6.2f});
  Outdoors::AddMeadowFlowers(root, {-13, -7, 26, 13}, 80, [](Vec3 at) {
    const auto near = [&](Vec3 place, float radius) { return Magnitude((at - place) * Vec3(1, 0, 1)) < radius; };
    // True keeps flowers off a spot. The first test clears x 2 to 7.6, half a unit more on each
    // side than the drive, which spans 2.5 to 7.1.
    return std::abs(at.x - CarAt.x - 0.4f) < 2.8f || near(XylophoneAt, 1.8f) || near(Puddle1At, 1.5f) ||
           near(Puddle2At, 2) || near(MudAt, 1.3f) || near(SudsAt, 1.3f) || near(BucketAt, 0.9f) ||
           near(FlowerBedAt + Vec3(0, 0, 0.5f), 2.2f) || (at.z > 1.5f && std::abs(at.x) < 5) || near(ReelAt, 1.2f);
  });

  // What stands on the drive moves in on narrow screens.
  const Ref<Node> drive = AddPart(root, "Drive", Drive(), {});
  drive->Get<MeshRenderer>()->castsShadows = false;
  root->AddChild("DriveOnNarrowScreens", NarrowScreenOffset);
  drive->AddChild("CarSpot", CarAt, Euler(0, 70, 0));
  const Ref<Node> xylophone = AddPart(root, "Xylophone", Models::Xylophone(), XylophoneAt);
  for (int i = 0; i < 8; ++i) xylophone->AddChild(fmt::format("Bar{}", i + 1), {-0.84f + i * 0.24f, 0.65f, 0});
  xylophone->AddChild("Sparkle", {0, 1.3f, 0});

  const Ref<Node> reel = AddPart(root, "HoseReel", Models::HoseReel(), ReelAt, -20);
  reel->AddChild("HoseHolder", {0.8f, 0.75f, -0.12f}, Euler(0, 90, 0));
  reel->AddChild("HoseOutlet", {0.9f, 0.06f, -0.5f});
  const Ref<Node> rack = AddPart(root, "ToolRack", Models::ToolRack(), RackAt);
  rack->AddChild("BrushPeg", {-0.6f, 1.45f, -0.3f});
  rack->AddChild("WateringCanSpot", {0.5f, 0.84f, -0.22f}, Euler(0, -90, 0));

  const Ref<Node> bed = root->AddChild("FlowerBed", FlowerBedAt);
  for (int i = 0; i < 3; ++i) bed->AddChild(fmt::format("Flower{}", i + 1), {-1.0f + i, 0.3f, -0.4f});
  const Ref<Node> bucket = AddPart(drive, "Bucket", Models::Bucket(), BucketAt);
  bucket->AddChild("Suds", {0, 0.62f, 0});
  for (std::size_t i = 0; i < PuddleRadius.size(); ++i) {
    // Index 0 is the small puddle, 1 the big one, turned by 30 degrees. The names and places allow
    // for just these two radii.
    const Ref<Node> puddle =
        AddPart(root, i ? "Puddle2" : "Puddle1", Models::Puddle(PuddleRadius[i]), i ? Puddle2At : Puddle1At, i * 30.f);
    puddle->Get<MeshRenderer>()->castsShadows = false;
  }
  AddPart(root, "MudPile", Models::MudPile(), MudAt);
  AddPart(root, "SudsPile", Models::SudsPile(), SudsAt);

  struct Place {
    Vec3 at, lookAt;
  };
  const std::array<Place, 5> places{{{CarAt + Vec3(-1.2f, 0, -2.4f), CarAt},
                                     {CarAt + Vec3(1.2f, 0, -2.6f), CarAt},
                                     {FlowerBedAt + Vec3(0.4f, 0, -1.5f), FlowerBedAt},
                                     {Puddle2At + Vec3(-2.1f, 0, 0.6f), Puddle2At},
                                     {XylophoneAt + Vec3(1.6f, 0, -0.8f), XylophoneAt}}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Vec3 toward = places[i].lookAt - places[i].at;
    // The height is dropped so that figures stand upright. The two points must differ in x or z,
    // or there is no direction to face.
    const Quat facing = LookRotation(Vec3(toward.x, 0, toward.z));
    // The first two places belong to the car and so move with the drive.
    const Ref<Node> place = (i < 2 ? drive : root)->AddChild(fmt::format("Place{}", i + 1), places[i].at, facing);
    // Turned back into the place's own axes, the target is straight ahead: for Place1 the offset
    // (1.2, 0, 2.4) becomes about (0, 1.2, 2.68).
    place->AddChild("LookTarget", Inverse(facing) * (toward + Up * 1.2f));
  }
  return root;
}

}  // namespace Content::House
