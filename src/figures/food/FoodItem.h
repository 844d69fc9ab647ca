#pragma once

#include "engine/particles/ParticleSystem.h"
#include "figures/accessories/AccessoryItem.h"

namespace KanvoVesko::Tokkels::Accessories {

// Marks food: it snaps onto plates, takes sauce, and is eaten bite by bite.
class FoodItem : public Component {
 public:
  Ref<Peg> saucePourerPeg;  // both logical
  Ref<Hole> foodSnapHole;
  ParticleColors breadCrumbGradient;
  int bytesCapacity = 1;  // bites left

  // Oldest first.
  static const std::vector<Ref<FoodItem>>& AllItems() { return allItems; }
  static void ForAllFoodItems(const std::function<void(Ref<FoodItem>)>& action);

  Ref<Peg> SaucePourerPeg() const { return saucePourerPeg; }
  void SetSaucePourerPeg(Ref<Peg> peg) { saucePourerPeg = peg; }
  Ref<Hole> FoodSnapHole() const { return foodSnapHole; }
  // One bite: it hops to the mouth, crumbs fly, and it goes back or is used up. The animation and the sound of eating
  // are the caller's.
  void EatByTokkel(Ref<Tokkel> figure) { StartRoutine(EatRoutine(figure)); }

 protected:
  void OnCreate() override { allItems.push_back(this); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  static constexpr float EatDelay = 0.2f;  // seconds between puffs of crumbs

  Routine EatRoutine(Ref<Tokkel> figure);
  Routine HopToMouth(Ref<Tokkel> figure);
  void Crumble(Ref<Tokkel> figure) const;

  static inline std::vector<Ref<FoodItem>> allItems;

  // Bites that overlap share the first one's rest pose. Each holds on to it, so it ends with the last of them.
  struct RestPose {
    Vec3 position, scale;
  };
  std::weak_ptr<RestPose> restPose;
};

}  // namespace KanvoVesko::Tokkels::Accessories

namespace KanvoVesko::Tokkels {
namespace Connectivity {

// A plate: offers a logical peg to all food.
class FoodSnapTarget : public Component {
 public:
  Ref<Peg> foodSnapPeg;

  static const std::vector<Ref<FoodSnapTarget>>& AllTargets() { return allTargets; }
  static void ForAllTargets(const std::function<void(Ref<FoodSnapTarget>)>& action);
  Ref<Peg> FoodSnapPeg() const { return foodSnapPeg; }
  void SetFoodSnapPeg(Ref<Peg> peg) { foodSnapPeg = peg; }

 protected:
  void OnCreate() override { allTargets.push_back(this); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline std::vector<Ref<FoodSnapTarget>> allTargets;
};

}  // namespace Connectivity

using Connectivity::FoodSnapTarget;

}  // namespace KanvoVesko::Tokkels
