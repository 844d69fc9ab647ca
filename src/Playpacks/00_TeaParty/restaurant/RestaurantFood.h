#pragma once

#include "bricks/connectivity/BrickConnectivity.h"

namespace KanvoVesko::TeaParty {

enum class FoodItemType {
  Mudpie,
  Flower,
  Water,
  Salad,  // not on the menu
  None,   // the wish of a guest who has eaten
};

// Marks a brick as something to serve. Its first hole is the logical one that it stands on.
class RestaurantFoodItem : public Component {
 public:
  FoodItemType foodItemType = FoodItemType::Mudpie;

  // Empty for no brick, and for one that is not food.
  static Ref<RestaurantFoodItem> Of(Ref<BrickConnectivity> brick);
  static bool IsOfType(Ref<BrickConnectivity> brick, FoodItemType type);
};

// The waiter's plate. Every item hangs on the same logical peg, which is freed again at once: it is the plate's list,
// and not its brick's, that knows what it carries.
class DishPlate : public Component {
 public:
  Ref<Peg> foodPeg;
  BrickList AttachedBricksList;  // oldest first
  int maxCapacity = 5;           // one more pushes the oldest off

  Ref<Peg> FoodPeg() const { return foodPeg; }
  Ref<BrickConnectivity> GetBrickConnectivity() const { return Get<BrickConnectivity>(); }

  void HandleOtherConnected(Ref<BrickConnectivity> other);
  void HandleOtherDisconnected(Ref<BrickConnectivity> other);
  void ArrangeAttachedBricks();
  // Empty when there is none.
  Ref<BrickConnectivity> GetFirstFoodItemBrickOfType(FoodItemType type) const;

 protected:
  void OnStart() override;
};

// Stands a brick on a peg by the hole in its underside.
void StandOnPeg(Ref<BrickConnectivity> brick, Ref<Peg> peg);

}  // namespace KanvoVesko::TeaParty
