#pragma once

#include "content/Palette.h"
#include "content/toybox/BrickRig.h"
#include "engine/render/Resources.h"
#include "figures/accessories/HandAccessoryItem.h"
#include "figures/accessories/HeadAccessoryItem.h"
#include "figures/food/DrinkItem.h"
#include "figures/food/DrinkPourer.h"
#include "figures/food/FoodItem.h"

// Things that figures hold and wear, built on a dormant node. Any class and any model can be swapped:
//
//   MakeCup<MyDrink>(node, Palette::Red);
//   MakeHeldItem(node, {.model = Can(), .size = {0.5f, 0.6f, 0.9f}, .grip = {0, 0.4f, -0.4f}});
//   AddPourerRig<MyPourer>(node, /*spout=*/{0, 0.5f, 0.6f}, Palette::Water);
namespace Content {

// Items are carried on an upright plane at this depth. A scene whose floor reaches further forward moves their
// DragSettings' `dragPlanePoint`.
inline constexpr float ItemDragDepth = -3;

// An item stands on its origin, with its front or its spout towards +z and its handle towards -z.
struct ItemShape {
  MeshPtr model;  // shown on the child "Model", the brick's `meshesParent`
  Vec3 size = One / 2;
  Vec3 grip;        // where the paw, or the crown of the head, goes
  float yaw = 180;  // at which it is carried and comes to rest
  HandAlignment hands = HandAlignment::LeftOrRight;
  float holdingAngle = IHoldable::RestHandAngle;
};

// ---- Rigs

// Gives the item its model, connectivity, grip, collider, obstacle, SurfaceDropItem and BrickFeedback.
void RigAccessory(Ref<AccessoryItem> item, const ItemShape& shape);
// An ambidextrous item gets the mirror image of the grip for its right hand.
void RigHeldItem(Ref<HandAccessoryItem> item, const ItemShape& shape);
// `pourPoint` is where a stream lands.
void RigDrink(Ref<DrinkItem> drink, Vec3 pourPoint);
void RigPourer(Ref<DrinkPourer> pourer, Vec3 spout, Color liquid);
// A stream that leaves the new child along +z, for taps as well as jugs.
Ref<LiquidStream> AddLiquidStream(Ref<Node> parent, Vec3 position, Color liquid);
// The sound of pouring and drops where it lands, for a scene that has none of its own.
void AddPouringEffects(Ref<DrinkPourer> pourer);

template <std::derived_from<HandAccessoryItem> Item = HandAccessoryItem>
Ref<Item> MakeHeldItem(Ref<Node> node, const ItemShape& shape) {
  const Ref<Item> item = MakeDraggable<Item>(node);
  RigHeldItem(item, shape);
  return item;
}

template <std::derived_from<HeadAccessoryItem> Item = HeadAccessoryItem>
Ref<Item> MakeWornItem(Ref<Node> node, const ItemShape& shape) {
  const Ref<Item> item = MakeDraggable<Item>(node);
  RigAccessory(item, shape);
  return item;
}

// These four go on a node that is an item already. The first also takes any other, such as a plant's.
template <std::derived_from<DrinkItem> Drink = DrinkItem>
Ref<Drink> AddDrinkRig(Ref<Node> node, Vec3 pourPoint) {
  const Ref<Drink> drink = node->Add<Drink>();
  RigDrink(drink, pourPoint);
  return drink;
}

template <std::derived_from<DrinkPourer> Pourer = DrinkPourer>
Ref<Pourer> AddPourerRig(Ref<Node> node, Vec3 spout, Color liquid) {
  const Ref<Pourer> pourer = node->Add<Pourer>();
  RigPourer(pourer, spout, liquid);
  return pourer;
}

Ref<FoodItem> AddFoodRig(Ref<Node> node, float height, ParticleColors crumbs, int bites = 1);
Ref<FoodSnapTarget> AddPlateRig(Ref<Node> node, float height);

// ---- Finished things

enum class Snack { Cupcake, Apple, Doughnut };

namespace ItemShapes {

ItemShape Cup(Color color);
ItemShape Jug(Color color, Color liquid);
ItemShape Plate(Color rim);
ItemShape SauceBottle(Color sauce);
ItemShape Food(Snack snack);
ItemShape PartyHat(Color color);
ItemShape SunHat(Color ribbon);

inline constexpr float CupInnerRadius = 0.17f, CupFloor = 0.07f, CupBrim = 0.34f;
inline constexpr Vec3 JugSpout{0, 0.62f, 0.33f}, BottleNozzle{0, 0.76f, 0};
inline constexpr float PlateFloor = 0.05f;

}  // namespace ItemShapes

template <class Drink = DrinkItem, class Item = HandAccessoryItem>
Ref<Drink> MakeCup(Ref<Node> node, Color color) {
  MakeHeldItem<Item>(node, ItemShapes::Cup(color));
  return AddDrinkRig<Drink>(node, Up * (ItemShapes::CupFloor + ItemShapes::CupBrim) / 2);
}

template <class Pourer = DrinkPourer, class Item = HandAccessoryItem>
Ref<Pourer> MakeJug(Ref<Node> node, Color color, Color liquid) {
  MakeHeldItem<Item>(node, ItemShapes::Jug(color, liquid));
  return AddPourerRig<Pourer>(node, ItemShapes::JugSpout, liquid);
}

Ref<SaucePourer> MakeSauceBottle(Ref<Node> node, Color sauce);
Ref<FoodItem> MakeFood(Ref<Node> node, Snack snack, int bites = 1);
Ref<FoodSnapTarget> MakePlate(Ref<Node> node, Color rim);

}  // namespace Content
