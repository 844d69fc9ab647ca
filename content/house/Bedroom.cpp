/*
 * Builds the bedroom as a tree of nodes: the shell from AddRoom, two merged furniture models, bare
 * nodes that only mark places, and the sign and the toy chest. The mesh helpers above AddBedroom
 * make the shapes, and AddBedroom places them and names the nodes. The bedroom scene looks its
 * places up by these names, "Sign/Picture" among them, so a node renamed or moved to another
 * parent here is no longer found there.
 */
#include "content/house/Bedroom.h"

#include "content/house/HouseRoom.h"
#include "content/scenery/Furniture.h"
#include "content/scenery/GardenModels.h"

namespace Content::House {
namespace {

using namespace Palette;

constexpr Vec3 SignAt{3.1f, 1.85f, BackWall - 0.1f}, ChestAt{9.3f, 0, 1.6f};

MeshPtr Sign() {
  return Model("House/BedroomSign", [](MeshKit& kit) {
    // The board is 1.6 + 0.5 = 2.1 square, a margin of 0.25 on each side of the picture. The
    // scene's tap box for the sign adds the same 0.5, so change both together.
    constexpr float Size = SignPictureSize + 0.5f;
    kit.Extrude(Outlines::RoundedRect({Size, Size}, 0.3f), 0.14f, 0.05f).At(0, 0, -0.07f).Paint(Yellow).Gloss(0.3f);
    kit.Extrude(Outlines::RoundedRect({SignPictureSize + 0.1f, SignPictureSize + 0.1f}, 0.16f), 0.04f, 0.01f)
        .At(0, 0, -0.15f)
        .Paint(White)
        .Matte();
    kit.Extrude(Outlines::Star(5, 0.26f, 0.12f), 0.08f, 0.03f)
        .At(-Size / 2 + 0.05f, Size / 2 - 0.05f, -0.16f)
        .Paint(Orange);
    kit.Ball(0.2f).At(0, Size / 2 + 0.2f, -0.1f).Paint(Red);
    kit.Sweep({{-0.5f, Size / 2 - 0.1f, -0.05f}, {0, Size / 2 + 0.2f, -0.08f}, {0.5f, Size / 2 - 0.1f, -0.05f}}, 0.025f)
        .Paint(Wood);
  });
}

// Everything that stands still, in two models: what stands along the back wall, and what lies on the floor in front,
// so that the back is drawn only as finely as its own distance needs.
void LayFurnitureAtTheBack(MeshKit& kit) {
  kit.Add(Models::Bookcase()).At(-4.1f, 0, BackWall - 0.35f);
  kit.Add(Models::PottedPlant(Yellow)).At(-5.8f, 0, BackWall - 0.5f);
  kit.Add(Models::FloorLamp(Rose)).At(5.2f, 0, BackWall - 0.6f);
  kit.Add(Models::ChestOfDrawers(Lilac)).At(8, 0, BackWall - 0.5f);
  // The drawer is a model of its own, set at the chest's place plus its slot: move the chest and
  // this line must move with it.
  kit.Add(Models::Drawer(Lilac)).At(Vec3(8, 0, BackWall - 0.5f) + Models::DrawerSlot);
  kit.Add(Models::Picture(Sky)).At(8, 3.5f, BackWall);
  kit.Add(Models::Picture(Coral)).Scale(0.7f).At(-8.6f, 3.5f, BackWall);
}

void LayFurnitureInFront(MeshKit& kit) {
  kit.Add(Models::Rug(Mint, Teal)).Scale(1.25f).At(0, 0, 0.3f);
  kit.Add(Models::Bed(Sky)).Turn(0, 0, 0).At(-8.5f, 0, 3.9f);
  kit.Add(Models::Pouf(Pink)).At(-5.6f, 0, -1.5f);
  // A ball and a rocket left on the floor.
  kit.Ball(0.7f).At(-7.2f, 0.35f, -2.6f).Paint(Red);
  // The ring's radius of 0.35 is half the ball's 0.7 and both have one centre, so it shows as a
  // band round the ball.
  kit.Torus(0.35f, 0.05f).Turn(0, 0, 90).At(-7.2f, 0.35f, -2.6f).Paint(White);
  kit.Cylinder(0.26f, 0.9f, 0.1f).At(6.6f, 0, -2.4f).Paint(White);
  // The nose starts at 0.9, the height of the body under it.
  kit.Cone(0.26f, 0, 0.5f, 0.06f).At(6.6f, 0.9f, -2.4f).Paint(Red);
  kit.Cone(0.4f, 0.25f, 0.3f, 0.05f).At(6.6f, 0, -2.4f).Paint(Blue);
  kit.Ball({0.22f, 0.22f, 0.06f}).At(6.6f, 0.55f, -2.66f).Paint(Sky).Glow(0.4f);
}

}  // namespace

Ref<Node> AddBedroom(Ref<Node> parent) {
  const Ref<Node> root = parent->AddChild("Bedroom");
  AddRoom(root, {.wall = Color::Hex(0xf0e2ff), .stripe = Color::Hex(0xdfcbfb), .floor = Wood, .curtains = Yellow});
  const Ref<Node> furniture = root->AddChild("Furniture");
  AddModel(furniture, Model("House/BedroomFurnitureAtTheBack", LayFurnitureAtTheBack));
  AddModel(furniture, Model("House/BedroomFurnitureInFront", LayFurnitureInFront));
  root->AddChild("Plinth", {0, 0, 0.6f});
  root->AddChild("CentreStage", {0, 0, -1.6f}, Euler(0, 180, 0));
  root->AddChild("EntryLeft", {-10.5f, 0, -0.5f}, Euler(0, 90, 0));
  root->AddChild("EntryRight", {10.5f, 0, -0.5f}, Euler(0, -90, 0));
  root->AddChild("WallLeft", {-12.5f, 0, 0});
  root->AddChild("WallRight", {12.5f, 0, 0});
  const Ref<Node> sign = AddModel(root, Sign(), SignAt);
  sign->SetName("Sign");
  // Nearer the viewer than the white panel at -0.15, or the panel would cover the picture.
  sign->AddChild("Picture", {0, 0, -0.18f});
  const Ref<Node> chest = AddModel(root, Models::ToyChest(Orange), ChestAt, -20);
  chest->SetName("Dispenser");
  return root;
}

}  // namespace Content::House
