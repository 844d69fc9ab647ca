#pragma once

#include "figures/accessories/AccessoryItem.h"

namespace KanvoVesko::Tokkels::Accessories {

// Marks a cup, or anything else that a DrinkPourer pours into.
class DrinkItem : public Component {
 public:
  Ref<Peg> drinkPourerPeg;  // logical

  // Oldest first.
  static const std::vector<Ref<DrinkItem>>& AllItems() { return allItems; }
  static void ForAllDrinkItems(const std::function<void(Ref<DrinkItem>)>& action);

  Ref<Peg> DrinkPourerPeg() const { return drinkPourerPeg; }
  void SetDrinkPourerPeg(Ref<Peg> peg) { drinkPourerPeg = peg; }
  // The figure raises the hand that has the cup, if one does.
  virtual void DrinkByTokkel(Ref<Tokkel> figure);

 protected:
  void OnCreate() override { allItems.push_back(this); }
  void OnDestroy() override { RemoveFirst(allItems, this); }

 private:
  static inline std::vector<Ref<DrinkItem>> allItems;
};

}  // namespace KanvoVesko::Tokkels::Accessories
