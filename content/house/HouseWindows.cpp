/*
 * Assembles the front garden: scenery, fences, flowers, the house front and a spinner with a
 * turntable. What does not move is laid into one model, while the turntable is a node of its own
 * under the spinner's stand, so it can turn alone. Empty named children mark where figures belong,
 * and callers find them by path, as in "Spinner/Turntable/SeatPeg".
 */
#include "content/house/HouseWindows.h"

#include "content/kit/Shapes.h"
#include "content/scenery/FarmModels.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"

namespace Content::House {
namespace {

using namespace Palette;

constexpr Vec3 HouseAt{0, 0, 4}, SpinnerAt{0, 0, -2.2f};
constexpr float TurntableRadius = 1.5f, TurntableTop = 0.55f;

MeshPtr SpinnerStand() {
  return Model("House/SpinnerStand", [](MeshKit& kit) {
    kit.Lathe({{TurntableRadius + 0.2f, 0}, {TurntableRadius + 0.1f, 0.3f}, {0, 0.34f}}, 0.12f).Paint(Navy).Gloss(0.5f);
    kit.Ball(0.16f).At(TurntableRadius + 0.05f, 0.16f, 0).Around(12).Paint(Yellow);
  });
}

// Three boards a third of the way round, and their arrows.
MeshPtr Turntable() {
  return Model("House/Turntable", [](MeshKit& kit) {
    kit.Cylinder(TurntableRadius, 0.2f, 0.08f).At(0, 0.3f, 0).Paint(White);
    constexpr std::array Boards{Red, Yellow, Blue};
    for (int i = 0; i < 3; ++i) {
      // Board 0 covers 0 to 120 degrees, board 1 covers 120 to 240 and board 2 covers 240 to 360.
      // Each outline is the centre and nine points on the rim, 15 degrees apart, at radius 1.5 -
      // 0.1 = 1.4.
      const float from = (i * 120 + 0.f) * Deg2Rad, to = (i * 120 + 120.f) * Deg2Rad;
      Outline wedge{{0, 0}};
      for (int k = 0; k <= 8; ++k)
        wedge.push_back(Shapes::OnCircle(from + (to - from) * k / 8) * (TurntableRadius - 0.1f));
      // An extruded outline stands upright, so the quarter turn about x lays it flat as a board.
      kit.Extrude(wedge, 0.06f, 0.02f).Turn(90, 0, 0).At(0, TurntableTop, 0).Paint(Boards[i]).Gloss(0.4f);
    }
    kit.Torus(TurntableRadius - 0.05f, 0.07f).At(0, TurntableTop, 0).Paint(Butter);
    kit.Cylinder(0.4f, 0.14f, 0.05f).At(0, TurntableTop, 0).Paint(Butter);
    kit.Extrude(Outlines::Star(5, 0.22f, 0.11f), 0.06f, 0.02f)
        .Turn(90, 0, 0)
        .At(1, TurntableTop + 0.03f, 0)
        .Around(3)
        .Paint(White);
  });
}

void LayGarden(MeshKit& kit) {
  // A path of stepping stones to the door, a patch of lawn for the spinner and beds along the house.
  for (int i = 0; i < 4; ++i)
    kit.Add(Models::SteppingStone()).Turn(0, i * 23, 0).At(i % 2 ? 0.25f : -0.25f, 0, 1.8f - i * 0.9f);
  // Lifted by 0.01 so that it does not share the plane y = 0 with the ground. It is an ellipse
  // reaching 2.6 sideways and 2.2 in depth, wider than the spinner's base of radius 1.7.
  kit.Disc(1).Scale({2.6f, 1, 2.2f}).At(SpinnerAt + Vec3(0, 0.01f, 0)).Paint(Lighter(Grass, 0.15f)).Matte();
  kit.Add(Models::FlowerBed(Rose, Yellow)).At(-3.5f, 0, 2.7f);
  kit.Add(Models::FlowerBed(Lilac, White)).At(3.5f, 0, 2.7f);
  kit.Add(Models::Tree()).Turn(0, 40, 0).At(-9.5f, 0, 6);
  kit.Add(Models::FruitTree()).At(9.8f, 0, 5.5f);
  kit.Add(Models::FloweringBush(Rose)).At(-6.6f, 0, 3.4f);
  kit.Add(Models::FloweringBush(Butter)).At(6.7f, 0, 3.3f);
  kit.Add(Models::Bush()).At(-7.4f, 0, 1.2f);
  kit.Add(Models::Hedge(8)).At(-13, 0, 8.5f);
  kit.Add(Models::Hedge(8)).At(13, 0, 8.5f);
  kit.Add(Models::Birdhouse()).At(7.8f, 0, 0.8f);
  kit.Add(Models::Sunflower()).At(-5.6f, 0, 1.9f);
  kit.Add(Models::Sunflower()).Turn(0, 20, 0).At(5.4f, 0, 2);
  kit.Add(Models::Toadstool()).At(-8.2f, 0, -2.2f);
  kit.Add(Models::Boulder()).At(8.6f, 0, -2.6f);
}

}  // namespace

Ref<Node> AddFrontGarden(Ref<Node> parent) {
  const Ref<Node> root = parent->AddChild("FrontGarden");
  AddModel(root, Model("House/FrontGarden", LayGarden))->SetName("Garden");
  Outdoors::AddFence(root, {-14, 0, 7.5f}, {-5.4f, 0, 7.5f});
  Outdoors::AddFence(root, {5.4f, 0, 7.5f}, {14, 0, 7.5f});
  // The test names the spots to keep clear of flowers: the front of the house, the spinner, the
  // stepping stones and the bushes at the sides. Stretching z by 1.2 makes the spinner's zone an
  // ellipse, 3 wide to each side and 3 / 1.2 = 2.5 deep, just beyond its lawn. Whoever moves one
  // of these things has to change the matching range here.
  Outdoors::AddMeadowFlowers(root, {-13, -6, 26, 12}, 70, [](Vec3 at) {
    return (std::abs(at.x) < 5.5f && at.z > -0.5f) || Magnitude((at - SpinnerAt) * Vec3(1, 0, 1.2f)) < 3 ||
           (std::abs(at.x) < 1.2f && at.z > -1) || (std::abs(at.x) > 5 && std::abs(at.x) < 8.5f && at.z > 0);
  });
  AddHouseFront(root, HouseAt);

  const Ref<Node> spinner = AddModel(root, SpinnerStand(), SpinnerAt);
  spinner->SetName("Spinner");
  const Ref<Node> turntable = AddModel(spinner, Turntable());
  turntable->SetName("Turntable");
  // As a child of the turntable the peg turns with it. It sits at 0.55 + 0.14 = 0.69, above the
  // boards and the hub.
  turntable->AddChild("SeatPeg", {0, TurntableTop + 0.14f, 0}, Euler(0, 180, 0));

  constexpr std::array<Vec3, 4> Homes{{{-4.8f, 0, -2.4f}, {-2.8f, 0, -3.4f}, {2.8f, 0, -3.4f}, {4.8f, 0, -2.4f}}};
  for (std::size_t i = 0; i < Homes.size(); ++i) {
    // Names count from 1. The yaw fans out around 180 degrees by 4 degrees per unit of x: Home1,
    // at -4.8, gets 199.2 and Home4, at 4.8, gets 160.8.
    root->AddChild(fmt::format("Home{}", i + 1), Homes[i], Euler(0, 180 - Homes[i].x * 4, 0));
  }
  // Belongs to the garden and not to the turntable, so it stays put while that turns. It lies
  // about 2.3 from the spinner's middle, clear of the base.
  root->AddChild("SpinnerExit", SpinnerAt + Vec3(1.2f, 0, -2), Euler(0, 180, 0));
  return root;
}

}  // namespace Content::House
