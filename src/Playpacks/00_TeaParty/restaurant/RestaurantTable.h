#pragma once

#include "Playpacks/00_TeaParty/restaurant/RestaurantFood.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/render/Resources.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko::TeaParty {

// A garden gnome: a brick that sits by its first hole, and can carry another on its first peg.
class RestaurantGuest : public Component {
 public:
  FoodItemType DesiredFood = FoodItemType::Mudpie;
  Ref<Peg> TargetTablePeg;  // its place at the table

  Ref<BrickConnectivity> GetBrickConnectivity() const { return Get<BrickConnectivity>(); }
  void PickRandomWish();
  // What stands at its place, if anything.
  Ref<BrickConnectivity> Dish() const;
  // It has a wish, and its place is empty or has the wrong food.
  bool IsWaiting() const;
  // It is not waiting, and its food has come to rest.
  bool IsServed() const;
};

// A table with its seats, and the bubble that shows what its guests are waiting for.
class RestaurantTable : public Component {
 public:
  Ref<BrickConnectivity> tableBrick;  // its pegs are the places
  BrickList benchesBricks;            // their pegs are the seats: four or more
  Ref<Node> servingPointsRef;
  Ref<Utilities::VisibilityChangeHandler> visibilityChangeHandler;
  Ref<Node> orderSumFloatingUI;   // has a TouchInput, and a UiRing below it
  Ref<ParticleSystem> particles;  // optional

  Ref<BrickConnectivity> TableBrick() const { return tableBrick; }
  const BrickList& BenchesBricks() const { return benchesBricks; }
  Ref<Node> ServingPointsRef() const { return servingPointsRef; }
  Ref<Utilities::VisibilityChangeHandler> GetVisibilityChangeHandler() const { return visibilityChangeHandler; }
  Ref<Node> OrderSumFloatingUI() const { return orderSumFloatingUI; }

  std::vector<Ref<Peg>> Seats() const;
  // In the order of the seats.
  std::vector<Ref<RestaurantGuest>> GetGuests() const;
  Ref<Peg> GetClosestTablePeg(Vec3 position) const;
  // Lays the pictures out in the bubble, and sizes it to them. It neither shows nor hides it.
  void ShowOrder(const std::vector<SpritePtr>& pictures);
  void PlayParticles();
};

}  // namespace KanvoVesko::TeaParty
