/*
 * Keeps track of what lies on the plate and where. Connecting and disconnecting bricks change the
 * plate's own list, and after each change all its items are laid out anew. Standing a brick on a
 * peg by its bottom hole is shared with the places where food is made.
 */
#include "Playpacks/00_TeaParty/restaurant/RestaurantFood.h"

#include "Playpacks/00_TeaParty/shared/TeaPartyFigures.h"
#include "engine/navigation/NavigationObstacle.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr int RingPlaces = 4;
constexpr float RingRadius = 0.28f, PlateFloor = 0.075f, TopOfHeap = 0.35f;
constexpr float HighestBottomHole = 0.01f;

// Place 0 is the newest item's.
Vec3 PlaceOnPlate(int place, int count) {
  // Places 0 to 3 form a ring, place 4 lies on top in the middle, and later ones or a single item
  // lie on the plate's centre. Three items stand at 0, 120 and 240 degrees; from four on the step
  // stays at 90.
  if (place == RingPlaces) return Up * TopOfHeap;
  if (place > RingPlaces || count == 1) return Up * PlateFloor;
  return AngleAxis(360.f * place / std::min(count, RingPlaces), Up) * Forward * RingRadius + Up * PlateFloor;
}

}  // namespace

Ref<RestaurantFoodItem> RestaurantFoodItem::Of(Ref<BrickConnectivity> brick) {
  return brick ? brick->Get<RestaurantFoodItem>() : nullptr;
}

bool RestaurantFoodItem::IsOfType(Ref<BrickConnectivity> brick, FoodItemType type) {
  const Ref<RestaurantFoodItem> food = Of(brick);
  return food && food->foodItemType == type;
}

void DishPlate::OnStart() {
  using Brick = Ref<BrickConnectivity>;
  const Brick brick = GetBrickConnectivity();
  const auto connected = [this](Brick, Brick other) { HandleOtherConnected(other); };
  brick->onOtherBrickConnected.Add(this, connected);
  // A brick that connects while still being dragged is ignored by the handler, so it is taken up
  // here once the finger lets go.
  brick->onOtherConnectedAndDragReleased.Add(this, connected);
  brick->onOtherBrickDisconnected.Add(this, [this](Brick, Brick other) { HandleOtherDisconnected(other); });
}

void DishPlate::HandleOtherConnected(Ref<BrickConnectivity> other) {
  if (const auto touch = other->Get<TouchInput>(); touch && touch->IsDragging()) return;
  foodPeg->SetAttachedConnector(nullptr);
  if (!Contains(AttachedBricksList, other)) {
    // With the default capacity of 5, a sixth item drops the oldest. One already listed is not
    // added twice and pushes nothing off.
    if (CountOf(AttachedBricksList) >= maxCapacity) DropBrick(AttachedBricksList.front());
    AttachedBricksList.push_back(other);
  }
  if (const auto obstacle = other->Get<NavigationObstacle>()) obstacle->SetEnabled(false);
  ArrangeAttachedBricks();
}

void DishPlate::HandleOtherDisconnected(Ref<BrickConnectivity> other) {
  // A bottle let go just as it settled onto the plate comes off it again but may stay the plate's child: carried about
  // and laid down with the plate, it ended up under the ground where no finger reaches.
  if (other->GetNode()->Parent() == GetNode()) other->GetNode()->SetParent(nullptr);
  RemoveFirst(AttachedBricksList, other);
  ArrangeAttachedBricks();
}

void DishPlate::ArrangeAttachedBricks() {
  // Destroyed items go first, since they would take up a place and have no node to move.
  std::erase_if(AttachedBricksList, [](Ref<BrickConnectivity> item) { return !item; });
  const int count = CountOf(AttachedBricksList);
  for (int place = 0; place < count; ++place) {
    // The list runs from oldest to newest and places the other way: of three items, place 0 takes
    // index 2.
    AttachedBricksList[count - 1 - place]->GetNode()->SetLocalPosition(PlaceOnPlate(place, count));
  }
}

Ref<BrickConnectivity> DishPlate::GetFirstFoodItemBrickOfType(FoodItemType type) const {
  for (Ref<BrickConnectivity> item : AttachedBricksList) {
    if (RestaurantFoodItem::IsOfType(item, type)) return item;
  }
  return nullptr;
}

void StandOnPeg(Ref<BrickConnectivity> brick, Ref<Peg> peg) {
  const auto bottom = std::ranges::find_if(brick->holes, [&](Ref<Hole> hole) {
    return hole->connectionType == peg->connectionType && hole->GetNode()->LocalPosition().y < HighestBottomHole;
  });
  // Checked before the brick is taken off its old peg, so a brick that does not fit stays where it
  // was.
  if (bottom == brick->holes.end()) throw Error("\"" + brick->Name() + "\" has no bottom hole that suits the peg");
  if (brick->HasHoleConnections()) brick->Disconnect();
  brick->Connect(peg, *bottom);
}

}  // namespace KanvoVesko::TeaParty
