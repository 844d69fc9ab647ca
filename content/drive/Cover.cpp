/*
 * Composes the cover picture for a drive through the countryside and returns it as a sprite. The
 * scenery is placed on a portrait stage first, then a shade on the road and the car with two bears
 * in it. The car is put together as a separate model and then added as one.
 */
#include "content/drive/Cover.h"

#include "content/figures/Bear.h"
#include "content/scenery/Countryside.h"
#include "content/scenery/FarmModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/shell/home/CoverArt.h"

namespace Content {
namespace {

using namespace Palette;
using CoverArt::Place;

constexpr float CarScale = 0.66f, CarYaw = 128;
constexpr Vec3 CarPlace{0.1f, 0, -0.45f};

// Koshel at the wheel and Zorbin behind, both waving out of the open sides.
void AddFamilyInCar(Portrait& cover) {
  const Ref<Node> model = Node::CreateDormant("FamilyCar");
  const FamilyCarParts car = AddFamilyCar(model);
  // Removed at once, because the model is added to the cover a few lines on and must have no roof
  // by then.
  DestroyNow(car.roof);  // it would hide their faces
  AddPosedBear(car.frontSeat->AddChild("Koshel"), Bear::Koshel, BearPoses::Waving);
  AddPosedBear(car.rearSeat->AddChild("Zorbin"), Bear::Zorbin, BearPoses::Cheering);
  cover.Add(model, Trs(CarPlace, Euler(0, CarYaw, 0), Vec3(CarScale)));
  // The model served only to be added to the cover, and this function made it, so it is destroyed
  // here.
  DestroyNow(model);
}

}  // namespace

SpritePtr GoForADriveCover() {
  Portrait cover = CoverArt::Stage(Color::Hex(0x7cc8f2), Color::Hex(0x7ccb5a));
  Place(cover, Models::SmilingSun(), {1.45f, 3.25f, 2.8f}, 0, 0.6f);
  Place(cover, Models::Barn(), {-1.35f, 0, 2.45f}, 18, 0.26f);
  Place(cover, Models::Silo(), {-2.05f, 0, 2.55f}, 0, 0.24f);
  Place(cover, Models::Tree(), {1.9f, 0, 2.2f}, 0, 0.5f);
  Place(cover, Models::WheatField({6, 2.5f}), {0.7f, 0, 1.6f}, 0, 0.4f);
  Place(cover, Models::Hedge(8), {0, 0, 1.1f}, 0, 0.55f);
  Place(cover, Countryside::RoadModel(14), {0, 0, -0.3f}, 0, 0.42f);
  Place(cover, Models::Daisy(), {-1.6f, 0, -1.6f});
  Place(cover, Models::Tulip(Pink), {1.55f, 0, -1.55f});
  CoverArt::AddShade(cover, Color::Hex(0x707d99), CarPlace, 1.1f);  // on the tarmac
  AddFamilyInCar(cover);
  return cover.ToSprite();
}

}  // namespace Content
