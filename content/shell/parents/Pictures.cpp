#include "content/shell/parents/Pictures.h"

#include "content/drive/PackingModels.h"
#include "content/figures/Bear.h"
#include "content/kit/MeshKit.h"
#include "content/scenery/Countryside.h"
#include "content/scenery/FarmAnimals.h"
#include "content/scenery/FarmModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/shell/home/CoverArt.h"
#include "content/toybox/BrickKind.h"
#include "content/toybox/Holdables.h"

namespace Content::Parents::Pictures {
namespace {

using namespace Palette;
using CoverArt::Place;

constexpr float BearScale = 1.55f;

// One bear, close up, on the lawn.
Portrait Lawn(Color sky, Bear bear, BearPose pose, Vec3 position, float yaw) {
  Portrait picture = CoverArt::Stage(sky, Grass);
  CoverArt::AddShade(picture, Grass, {position.x, 0, position.z}, 0.9f);
  Portrait figure;
  AddToPortrait(figure, bear, pose, {}, yaw);
  for (Portrait::Subject subject : figure.subjects) {
    subject.pose = Trs(position, Identity, Vec3(BearScale)) * subject.pose;
    picture.subjects.push_back(std::move(subject));
  }
  return picture;
}

SpritePtr DrawFamily() {
  Portrait picture{.width = 1000, .height = 400, .angles = {6, 0}, .zoom = 0.98f};
  AddToPortrait(picture, Bear::Quorrin, BearPoses::Standing, {-2.3f, 0, 0.3f}, 165);
  AddToPortrait(picture, Bear::Zorbin, BearPoses::Waving, {-1.15f, 0, -0.4f}, 172);
  AddToPortrait(picture, Bear::Koshel, BearPoses::Standing, {0, 0, 0.4f});
  AddToPortrait(picture, Bear::Tuvva, BearPoses::Waving, {1.15f, 0, -0.4f}, 188);
  AddToPortrait(picture, Bear::Ramsa, BearPoses::Standing, {2.3f, 0, 0.3f}, 195);
  return picture.ToSprite();
}

SpritePtr DrawTeaTime() {
  Portrait picture = Lawn(Blue, Bear::Ramsa, BearPoses::Waving, {0.3f, 0, 1}, 190);
  Place(picture, ItemShapes::Jug(Red, Honey).model, {-1, 0, -1.3f}, 90, 2.1f);
  Place(picture, ItemShapes::Cup(Yellow).model, {1, 0, -1.5f}, -90, 2.2f);
  return picture.ToSprite();
}

SpritePtr DrawObstacleCourse() {
  Portrait picture = Lawn(Teal, Bear::Zorbin, BearPoses::Leaping, {0, 0.7f, 0.4f}, 160);
  MeshKit hurdle;
  hurdle.Cone(0.42f, 0.1f, 1).At(1.4f, 0, 0).Mirror().Paint(Orange);
  hurdle.Cone(0.28f, 0.22f, 0.2f).At(1.4f, 0.48f, 0).Mirror().Paint(Ivory);
  hurdle.Capsule({-1.4f, 0.4f, 0}, {1.4f, 0.4f, 0}, 0.08f).Paint(Yellow);
  Place(picture, hurdle.Build(), {0, 0, -1});
  return picture.ToSprite();
}

SpritePtr DrawRestaurant() {
  Portrait picture = Lawn(Coral, Bear::Zorbin, BearPoses::Laughing, {-0.5f, 0, 0.8f}, 165);
  Place(picture, ItemShapes::Plate(Blue).model, {0.6f, 0, -1.3f}, 0, 2.6f);
  Place(picture, ItemShapes::Food(Snack::Cupcake).model, {0.6f, 0.12f, -1.3f}, 0, 2.4f);
  Place(picture, Models::Tulip(Pink), {1.4f, 0, 0.6f}, 0, 3);
  return picture.ToSprite();
}

SpritePtr DrawBigTree() {
  Portrait picture = CoverArt::Stage(Violet, Grass);
  Place(picture, Models::Tree(), {0, 0, 1.2f}, 0, 0.92f);
  const std::array<Vec3, 5> places{
      {{-1, 0, -1.2f}, {0.9f, 0, -1.3f}, {-0.8f, 0.58f, -1.2f}, {0.75f, 2.1f, -0.4f}, {-0.7f, 2.7f, -0.3f}}};
  for (int i = 0; i < CountOf(places); ++i) {
    picture.Add(BrickKind{{2, 2}}.WholeMesh(), Trs(places[i], Euler(0, 20.f - 14 * i, 0), Vec3(1.2f)), Toys[i]);
  }
  return picture.ToSprite();
}

// A model built on nodes, as the scenes have it.
void PlaceBuilt(Portrait& picture, const std::function<void(Ref<Node>)>& build, Vec3 position, float yaw, float scale) {
  const Ref<Node> model = Node::CreateDormant("Model");
  build(model);
  picture.Add(model, Trs(position, Euler(0, yaw, 0), Vec3(scale)));
  DestroyNow(model);
}

SpritePtr DrawPacking() {
  Portrait picture = Lawn(Teal, Bear::Koshel, BearPoses::Cheering, {-0.75f, 0, 0.9f}, 165);
  CoverArt::AddShade(picture, Grass, {0.95f, 0, -0.9f}, 0.8f);
  Place(picture, Drive::PackingModels::Suitcase(Red), {0.95f, 0, -0.9f}, -15, 1.5f);
  Place(picture, Drive::PackingModels::TeddyHoldall(Yellow), {0.9f, 0.75f, -0.95f}, 10, 1.4f);
  Place(picture, Drive::PackingModels::PicnicBasket(), {-1.3f, 0, -1.3f}, 20, 1.4f);
  return picture.ToSprite();
}

SpritePtr DrawOnTheRoad() {
  Portrait picture = CoverArt::Stage(Blue, Grass);
  Place(picture, Models::FuelPump(), {-1.35f, 0, 1.9f}, 0, 0.75f);
  Place(picture, Models::Hedge(8), {0.6f, 0, 1.7f}, 0, 0.5f);
  Place(picture, Countryside::RoadModel(14), {0, 0, 0.2f}, 0, 0.36f);
  CoverArt::AddShade(picture, Color::Hex(0x707d99), {0.1f, 0, 0.2f}, 1.1f);  // on the tarmac
  PlaceBuilt(picture, [](Ref<Node> model) { AddCamperVan(model); }, {0.1f, 0, 0.2f}, 110, 0.48f);
  Place(picture, Models::TrafficCone(), {1.55f, 0, -1.3f}, 0, 0.8f);
  AddToPortrait(picture, Bear::Zorbin, BearPoses::Waving, {-1.2f, 0, -1.1f}, 160);
  return picture.ToSprite();
}

SpritePtr DrawWindowGame() {
  Portrait picture = Lawn(Coral, Bear::Zorbin, BearPoses::Leaping, {-0.6f, 0.9f, 0.2f}, 160);
  PlaceBuilt(picture, [](Ref<Node> model) { AddCow(model); }, {0.95f, 0, 0.7f}, -120, 0.75f);
  MeshKit star;
  star.Extrude(Outlines::Rounded(Outlines::Star(5, 0.42f, 0.2f), 0.06f), 0.14f, 0.05f).Paint(Yellow).Glow(0.4f);
  Place(picture, star.Build(), {0.2f, 2.9f, 0.2f});
  return picture.ToSprite();
}

SpritePtr DrawGiantStatue() {
  Portrait picture = Lawn(Violet, Bear::Koshel, BearPoses::Waving, {1.05f, 0, -0.6f}, 200);
  const Color peanut = Color::Hex(0xd9a066);
  const std::array<Vec3, 7> places{{{-0.9f, 0, 0.6f},
                                    {-0.1f, 0, 0.6f},
                                    {-0.5f, 0.48f, 0.6f},
                                    {-0.5f, 0.96f, 0.6f},
                                    {-0.9f, 1.44f, 0.6f},
                                    {-0.1f, 1.44f, 0.6f},
                                    {-0.5f, 1.92f, 0.6f}}};
  for (const Vec3& place : places) picture.Add(BrickKind{{2, 2}}.WholeMesh(), Trs(place, Identity, Vec3(1.2f)), peanut);
  picture.Add(BrickKind{{2, 2}}.WholeMesh(), Trs({-1.3f, 0, -1.2f}, Euler(0, 25, 0), Vec3(1.2f)), Red);
  return picture.ToSprite();
}

template <SpritePtr (*Draw)()>
SpritePtr Once() {
  static const SpritePtr picture = Draw();
  return picture;
}

}  // namespace

SpritePtr Family() { return Once<DrawFamily>(); }
SpritePtr TeaTime() { return Once<DrawTeaTime>(); }
SpritePtr ObstacleCourse() { return Once<DrawObstacleCourse>(); }
SpritePtr Restaurant() { return Once<DrawRestaurant>(); }
SpritePtr BigTree() { return Once<DrawBigTree>(); }
SpritePtr Packing() { return Once<DrawPacking>(); }
SpritePtr OnTheRoad() { return Once<DrawOnTheRoad>(); }
SpritePtr WindowGame() { return Once<DrawWindowGame>(); }
SpritePtr GiantStatue() { return Once<DrawGiantStatue>(); }

}  // namespace Content::Parents::Pictures
