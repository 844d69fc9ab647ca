/*
 * Composes the cover picture: a stage, scenery placed from back to front, the house with two bears
 * in it, and two more on the lawn, all rendered to one sprite at the end. AddHouse first poses the
 * house as a dormant node tree, then adds that tree to the portrait.
 */
#include "content/house/Cover.h"

#include "content/figures/Bear.h"
#include "content/scenery/HouseFront.h"
#include "content/scenery/Outdoors.h"
#include "content/shell/home/CoverArt.h"

namespace Content {
namespace {

using namespace Palette;
using CoverArt::Place;

constexpr float HouseScale = 0.37f;
constexpr Vec3 HousePlace{0, 0, 2.3f};

// The house with its door and a window open: Ramsa in the doorway and Tuvva waving from upstairs.
void AddHouse(Portrait& cover) {
  const Ref<Node> model = Node::CreateDormant("House");
  const HouseFrontParts house = AddHouseFront(model);
  house.door->SetLocalEulerAngles({0, DoorOpenYaw, 0});
  const Ref<Node> upstairs = house.windows.at(1);
  SetShuttersOpen(upstairs, true);
  // Tuvva is a child of the window, so this place is in the window's own space.
  const Vec3 behind = upstairs->Find("HidingPlace")->LocalPosition() + HiddenFigureOffset;
  AddPosedBear(upstairs->AddChild("Tuvva", behind, Euler(0, 180, 0)), Bear::Tuvva, BearPoses::Waving);
  AddPosedBear(house.doorstep->AddChild("Ramsa", {0, 0, 0.6f}), Bear::Ramsa, BearPoses::Waving);
  cover.Add(model, Trs(HousePlace, Identity, Vec3(HouseScale)));
  // The tree serves only to pose the house, and goes once it has been added.
  DestroyNow(model);
}

}  // namespace

SpritePtr AroundTheHouseCover() {
  Portrait cover = CoverArt::Stage(Color::Hex(0x8fd3f7), Grass);
  Place(cover, Models::SmilingSun(), {1.45f, 3.4f, 2.9f}, 0, 0.5f);
  Place(cover, Models::Tree(), {-2.25f, 0, 2.5f}, 0, 0.55f);
  Place(cover, Models::FruitTree(), {2.3f, 0, 2.5f}, 0, 0.5f);
  AddHouse(cover);
  Place(cover, Models::Daisy(), {-1.65f, 0, -1.7f});
  Place(cover, Models::Tulip(Pink), {1.6f, 0, -1.6f});
  // Each shade takes the place of the bear added after it; move the two together.
  CoverArt::AddShade(cover, Grass, {-1.25f, 0, -0.5f}, 0.6f);
  AddToPortrait(cover, Bear::Koshel, BearPoses::Waving, {-1.25f, 0, -0.5f}, 160);
  CoverArt::AddShade(cover, Grass, {1.2f, 0, -0.8f}, 0.45f);
  AddToPortrait(cover, Bear::Zorbin, BearPoses::Cheering, {1.2f, 0, -0.8f}, 200);
  return cover.ToSprite();
}

}  // namespace Content
