/*
 * Runs the restaurant's round from seating guests to serving, rewarding and eating. Guests come
 * either straight onto a table's benches or stacked on a helper's hands and flown to their seats,
 * and ServeTable walks and turns the lead before dishes fly from the plate to the places. The last
 * dish to land turns a table's mark in unrewardedTables into a heart, and can send the helper off
 * with more guests. Eating and the removal of fed guests hang on the table going out of view and
 * coming back. Delayed routines share reservedPlaces, itemsUnderWay and playID.
 */
#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"
#include "activity/sound/SoundPlayer.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

using namespace TeaParty_AudioID;

constexpr int FewestNewGuests = 2, MostNewGuests = 4;
constexpr float SeatingInterval = 0.15f, SeatingArc = 0.45f, PauseAfterSeating = 0.5f, LookAtLeadSeconds = 5;
constexpr float ServingReach = 0.5f, ServingInterval = 0.1f, ServingArc = 0.33f;
constexpr float LookAtTableSeconds = 2, TableTopHeight = 0.5f;
constexpr float EatingInterval = 0.33f, PauseAfterEating = 1, BurpChance = 0.25f;

const char* EatingSound(FoodItemType type) {
  if (type == FoodItemType::Flower) return SFX::tp_order_up_gnome_munching_flowers;
  return type == FoodItemType::Water ? SFX::tp_order_up_gnome_sipping_water : SFX::tp_order_up_gnome_munching_mudpie;
}

void PlaySoundLater(Ref<RestaurantTable> table, const char* id, float delay) {
  const auto play = [=] { SoundPlayer::Instance()->PlaySoundOnTransform(id, table->GetNode()); };
  table->StartRoutine(Utils::DoAfter(delay, {table, play}));
}

void SitOn(Ref<RestaurantGuest> guest, Ref<Peg> peg) {
  guest->GetBrickConnectivity()->Connect(peg, guest->GetBrickConnectivity()->holes.at(0));
}

// Follows the first attached brick upwards until one has nothing on its pegs, so a brick with free
// pegs is its own top.
Ref<BrickConnectivity> TopOfStack(Ref<BrickConnectivity> brick) {
  return brick->HasPegConnections() ? TopOfStack(brick->DirectlyAttachedBricksToPegs().front()) : brick;
}

}  // namespace

// ---- Guests

Ref<RestaurantGuest> RestaurantActivityController::SpawnNewGuest() {
  const int next = guestTemplatePointer++ % CountOf(restaurantGuestTemplates);
  const Ref<RestaurantGuest> guest = restaurantGuestTemplates.at(next).Instantiate();
  guest->PickRandomWish();
  return guest;
}

void RestaurantActivityController::SpawnNewGuests(Ref<RestaurantTable> table, int amount) {
  for (Ref<Peg> seat : CoreExtensions::Shuffle(table->Seats())) {
    // The order of the test matters: an occupied seat is skipped before amount is touched, so with
    // an amount of 2 the first two free seats are filled, however many taken ones come between.
    // Seats may run out first, and then fewer guests come.
    if (seat->attachedHole || amount-- <= 0) continue;
    const Ref<RestaurantGuest> guest = SpawnNewGuest();
    SitOn(guest, seat);
    guest->TargetTablePeg = table->GetClosestTablePeg(guest->Position());
  }
  UpdateOrderFloatingUIForTable(table);
}

void RestaurantActivityController::TokkelBringGnomesToTable(Ref<Tokkel> figure, Ref<RestaurantTable> table,
                                                            int amount) {
  TokkelDropHeldItems(figure);  // nobody can stand on a bottle that was about to be filled
  Guests guests;
  for (int i = 0; i < amount; ++i) {
    guests.push_back(SpawnNewGuest());
    // Gnomes alternate between the hands and pile up there: numbers 0 and 2 go to the left, 1 and
    // 3 to the right, each on top of the one before.
    const Brick top = TopOfStack(i % 2 == 0 ? figure->VirtualBrick_LeftHand() : figure->VirtualBrick_RightHand());
    if (!top->pegs.empty()) SitOn(guests.back(), top->pegs.front());
  }
  const auto arrived = [=, this] {
    VoiceOf(figure)->PlayDumDiDum(false);
    figure->TurnTo(table->Position(), {this, [=, this] { SeatCarriedGuests(figure, table, guests); }});
  };
  figure->GoToDestination(table->Position() + Backward, {this, arrived});
}

void RestaurantActivityController::SeatCarriedGuests(Ref<Tokkel> figure, Ref<RestaurantTable> table,
                                                     const Guests& guests) {
  const auto seats = CoreExtensions::Shuffle(table->Seats());
  const int count = CountOf(guests);
  // The last gnome picked up leaves first, so none is pulled from under another. Of four,
  // guests[3] starts at once and guests[0] after 0.45 seconds. Taken seats are not skipped here,
  // so the table must be empty and have a seat for each guest.
  for (int k = 0; k < count; ++k) {
    StartRoutine(SeatGuestRoutine(guests[count - 1 - k], table, seats.at(k), k * SeatingInterval));
  }

  const Callback<> watchLead{this, [=, this] {
                               if (!servingTokkel) return;
                               figure->GetLookingController()->SetTemporaryObjectOfInterest(
                                   servingTokkel->HeadBrick()->GetNode(), LookAtLeadSeconds);
                             }};
  const Callback<> faceTap{this, [=, this] { figure->TurnTo(mudwaterTap->Position(), watchLead); }};
  const Callback<> goBack{this, [=, this] { figure->GoToDestination(KitchenPost(), faceTap); }};
  figure->DoAfter(count * SeatingInterval + PauseAfterSeating, goBack, true);
}

Routine RestaurantActivityController::SeatGuestRoutine(Ref<RestaurantGuest> guest, Ref<RestaurantTable> table,
                                                       Ref<Peg> seat, float delay) {
  if (delay > 0) co_await WaitForSeconds(delay);
  // The guest may be destroyed during the wait or during the flight, hence a check after both.
  if (!guest) co_return;
  guest->GetBrickConnectivity()->Disconnect();
  guest->TargetTablePeg = table->GetClosestTablePeg(seat->Position());
  co_await FlightRoutine(guest->GetBrickConnectivity(), guest->Position(), seat->Position(), SeatingArc);
  if (!guest) co_return;
  SitOn(guest, seat);
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::tp_tree_build_kanvo_piece_connect, guest->GetNode());
  UpdateOrderFloatingUIForTable(table);
}

void RestaurantActivityController::RemoveAndDestroyGuest(Ref<RestaurantGuest> guest) {
  guest->GetBrickConnectivity()->Disconnect();
  Destroy(guest->GetNode());
}

Ref<RestaurantTable> RestaurantActivityController::FindTableWithMostGuests() const {
  return *std::ranges::max_element(restaurantTables, {},
                                   [](Ref<RestaurantTable> table) { return table->GetGuests().size(); });
}

int RestaurantActivityController::GetPendingTablesCount() const {
  return static_cast<int>(std::ranges::count_if(restaurantTables, [](Ref<RestaurantTable> table) {
    return std::ranges::any_of(table->GetGuests(), [](Ref<RestaurantGuest> guest) { return guest->IsWaiting(); });
  }));
}

void RestaurantActivityController::UpdateOrderFloatingUIForTable(Ref<RestaurantTable> table) {
  std::vector<SpritePtr> wishes;
  for (Ref<RestaurantGuest> guest : table->GetGuests()) {
    if (guest->IsWaiting()) wishes.push_back(foodSprites.at(static_cast<std::size_t>(guest->DesiredFood)));
  }
  table->ShowOrder(wishes);
  table->OrderSumFloatingUI()->SetActive(isInPlayMode && !wishes.empty());
}

// ---- Serving

void RestaurantActivityController::ServeTable(Ref<RestaurantTable> table, bool shouldWalk) {
  // Runs again after the walk and after the turn, each time asking afresh whether the lead can be
  // steered. goOn passes false, so the walk is not repeated, and the lead serves from wherever it
  // stopped once it faces the table.
  if (!IsSteerable(servingTokkel)) return;
  const Callback<> goOn{this, [=, this] { ServeTable(table, false); }};
  const Vec3 goal = table->ServingPointsRef()->Position();
  if (shouldWalk && Distance(XZ(servingTokkel->Position()), XZ(goal)) > ServingReach) {
    HumOnTheWayTo(goal);
    servingTokkel->GoToDestination(goal, goOn, 0, ServingReach);
  } else if (!LeadFaces(table->Position())) {
    VoiceOf(servingTokkel)->PlayJump(false);
    servingTokkel->TurnTo(table->Position(), goOn);
  } else {
    servingTokkel->GetLookingController()->SetTemporaryPointOfInterest(table->Position() + Up * TableTopHeight,
                                                                       LookAtTableSeconds);
    ServeFromPlate(table);
  }
}

void RestaurantActivityController::ServeFromPlate(Ref<RestaurantTable> table) {
  const Guests guests = table->GetGuests();
  float delay = 0;
  for (Ref<RestaurantGuest> guest : guests) {
    // A reserved place has a dish waiting to take off, which Dish() can't find yet.
    if (guest->Dish() || reservedPlaces.contains(guest->TargetTablePeg)) continue;
    const Brick item = dishPlate->GetFirstFoodItemBrickOfType(guest->DesiredFood);
    if (!item) continue;
    item->Disconnect();
    unrewardedTables.insert(table);
    StartRoutine(ServeItemRoutine(item, guest->TargetTablePeg, table, guests, delay));
    // Only dishes that are sent move the clock on: three leave at 0, 0.1 and 0.2 seconds, whoever
    // was skipped between them.
    delay += ServingInterval;
  }
}

Routine RestaurantActivityController::ServeItemRoutine(Brick item, Ref<Peg> place, Ref<RestaurantTable> table,
                                                       Guests guests, float delay) {
  // Kept to notice that another play has begun: if playID changes during the wait the item is
  // dropped, and if it changes during the flight no heart is counted.
  const int play = playID;
  itemsUnderWay.insert(item);
  reservedPlaces.insert(place);
  if (delay > 0) co_await WaitForSeconds(delay);
  // Released before any of the exits below, so that no place stays reserved for a dish that never
  // comes.
  itemsUnderWay.erase(item);
  reservedPlaces.erase(place);
  if (!item) co_return;
  if (play != playID) co_return DropBrick(item);

  const Vec3 start = item->Position();
  item->GetNode()->SetRotation(Identity);
  // The item is put on the peg before it flies, so the place counts as taken and the guest stops
  // waiting meanwhile. Its starting position has to be read before that.
  StandOnPeg(item, place);
  co_await FlightRoutine(item, start, place->Position(), ServingArc);
  // Also when it was eaten in mid-air: without this heart no more guests would come.
  if (play == playID) CheckTableServed(table, guests);
}

void RestaurantActivityController::CheckTableServed(Ref<RestaurantTable> table, const Guests& guests) {
  UpdateOrderFloatingUIForTable(table);
  // Guests destroyed meanwhile count as served. The mark is erased only when all are served, and
  // erase gives 1 just once per mark: with three dishes in the air the first two landings leave
  // it, and the third takes it and earns the heart.
  const bool isServed =
      std::ranges::all_of(guests, [](Ref<RestaurantGuest> guest) { return !guest || guest->IsServed(); });
  if (isServed && unrewardedTables.erase(table)) HandleTableServedSuccessfully(table);
}

void RestaurantActivityController::HandleTableServedSuccessfully(Ref<RestaurantTable> table) {
  table->PlayParticles();
  // Uses the count before it is raised, so the first table fills heart 0. Tables beyond the target
  // are still counted, but get no heart.
  if (servedTablesCount < serveTablesTargetCount) StartRoutine(UIHeartRewardAnimation(table, servedTablesCount));
  ++servedTablesCount;
  if (!IsSteerable(servingTokkel)) return;
  VoiceOf(servingTokkel)->PlayCheer(true);

  if (servedTablesCount >= serveTablesTargetCount || GetPendingTablesCount() > 0 || HoldsGuests(helpingTokkel)) return;
  const auto empty =
      std::ranges::find_if(restaurantTables, [](Ref<RestaurantTable> other) { return other->GetGuests().empty(); });
  if (empty == restaurantTables.end()) return;
  TokkelBringGnomesToTable(helpingTokkel, *empty, Random::RangeInt(FewestNewGuests, MostNewGuests + 1));
}

// ---- Gnomes move only when nobody is looking

void RestaurantActivityController::HandleTableVisibilityChanged(Ref<RestaurantTable> table, bool isVisible) {
  if (!isInPlayMode) return;
  // Going out of view makes the guests eat, which sets a fulfilled wish to None; coming back into
  // view clears those guests away. One that got the wrong food keeps its wish and stays.
  if (!isVisible) return LetGuestsEat(table);
  for (Ref<RestaurantGuest> guest : table->GetGuests()) {
    if (guest->DesiredFood == FoodItemType::None) RemoveAndDestroyGuest(guest);
  }
}

void RestaurantActivityController::LetGuestsEat(Ref<RestaurantTable> table) {
  const Guests guests = table->GetGuests();
  bool hasEaten = false;
  for (int i = 0; i < CountOf(guests); ++i) {
    const Ref<RestaurantFoodItem> food = RestaurantFoodItem::Of(guests[i]->Dish());
    if (!food) continue;
    hasEaten = true;
    // Spaced by position in the list, so a guest without food leaves a gap: guests 0 and 2 sound
    // at 0 and 0.66 seconds. With three guests the closing sound comes at 1.99.
    PlaySoundLater(table, EatingSound(food->foodItemType), i * EatingInterval);
    if (food->foodItemType == guests[i]->DesiredFood) guests[i]->DesiredFood = FoodItemType::None;
    RemoveAndDestroyFoodItem(food);
  }
  if (!hasEaten) return;
  const bool burps = Random::Value() < BurpChance;
  PlaySoundLater(table, burps ? SFX::tp_order_up_gnome_burp : SFX::tp_order_up_gnome_refreshing_ahhh,
                 CountOf(guests) * EatingInterval + PauseAfterEating);
}

}  // namespace KanvoVesko::TeaParty
