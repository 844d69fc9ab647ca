/*
 * Works out the state of a table and its guests from what stands on the pegs, keeping no list of
 * its own. GetGuests goes through the bench pegs, so a gnome counts only while it is connected to
 * a seat, and each guest judges its wish by the brick at its TargetTablePeg. ShowOrder rebuilds
 * the bubble from the pictures it is handed.
 */
#include "Playpacks/00_TeaParty/restaurant/RestaurantTable.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/UiLayout.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/extensions/HierarchyExtensions.h"

namespace KanvoVesko::TeaParty {
namespace {

// Squared, so food counts as landed within about 0.22 units of its peg.
constexpr float LandedSqrDistance = 0.05f;

constexpr float PictureSize = 100;
struct BubbleLayout {
  float radius, startAngle, size;
};
// For one, two, three, and four or more pictures.
constexpr std::array<BubbleLayout, 4> BubbleLayouts{{{0, 0, 256}, {45, 0, 256}, {60, 30, 300}, {60, 45, 300}}};

}  // namespace

void RestaurantGuest::PickRandomWish() {
  // Relies on the enum's order: wishes are drawn by number, from 0 with Salad as the upper bound.
  DesiredFood = static_cast<FoodItemType>(Random::RangeInt(0, static_cast<int>(FoodItemType::Salad)));
}

Ref<BrickConnectivity> RestaurantGuest::Dish() const {
  return TargetTablePeg ? TargetTablePeg->AttachedBrick() : nullptr;
}

bool RestaurantGuest::IsWaiting() const {
  if (DesiredFood == FoodItemType::None) return false;
  const Ref<RestaurantFoodItem> food = RestaurantFoodItem::Of(Dish());
  // A brick that is no food also fills the place, and the guest then stops waiting.
  return food ? food->foodItemType != DesiredFood : !Dish();
}

bool RestaurantGuest::IsServed() const {
  if (IsWaiting()) return false;
  if (!RestaurantFoodItem::IsOfType(Dish(), DesiredFood)) return true;
  return SqrMagnitude(Dish()->Position() - TargetTablePeg->Position()) < LandedSqrDistance;
}

std::vector<Ref<Peg>> RestaurantTable::Seats() const {
  std::vector<Ref<Peg>> seats;
  for (Ref<BrickConnectivity> bench : benchesBricks) std::ranges::copy(bench->pegs, std::back_inserter(seats));
  return seats;
}

std::vector<Ref<RestaurantGuest>> RestaurantTable::GetGuests() const {
  std::vector<Ref<RestaurantGuest>> guests;
  for (Ref<Peg> seat : Seats()) {
    const Ref<BrickConnectivity> sitter = seat->AttachedBrick();
    if (sitter && sitter->Get<RestaurantGuest>()) guests.push_back(sitter->Get<RestaurantGuest>());
  }
  return guests;
}

Ref<Peg> RestaurantTable::GetClosestTablePeg(Vec3 position) const {
  return DistanceUtils::GetNearestObject(position, tableBrick->pegs);
}

void RestaurantTable::ShowOrder(const std::vector<SpritePtr>& pictures) {
  const auto ring = orderSumFloatingUI->GetInChildren<UiRing>(IncludeInactive::Yes);
  HierarchyExtensions::DestroyAllChildren(ring->GetNode());
  if (pictures.empty()) return;

  for (const SpritePtr& picture : pictures) {
    const auto image = ring->GetNode()->AddChild("Wish")->Add<UiImage>();
    image->sprite = picture;
    image->GetRect()->SetSize(Vec2(PictureSize));
  }
  // The early return above keeps the index from wrapping below zero. Two pictures take entry 1,
  // and five take entry 3, just as four do.
  const BubbleLayout& layout = BubbleLayouts.at(std::min(pictures.size(), BubbleLayouts.size()) - 1);
  ring->SetSweep(360);
  ring->SetRadius(layout.radius);
  ring->SetStartAngle(layout.startAngle);
  orderSumFloatingUI->Get<UiRect>()->SetSize(Vec2(layout.size));
}

void RestaurantTable::PlayParticles() {
  if (particles) particles->Play();
}

}  // namespace KanvoVesko::TeaParty
