/*
 * Plays the garden's restaurant in its real scene: food is put on the plate, guests are seated
 * with chosen wishes, and tables are served. SetUp opens the activity and lets it run for a while
 * before a test begins. Most tests then serve a table and interrupt or repeat the serving while
 * food is under way, because dishes take time to travel. What they check is what stays on the
 * plate, which wishes are still shown and how many tables count as served.
 */
#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/layout/UiLayout.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace TeaParty;
using enum FoodItemType;
using testing::Contains;
using testing::Not;
using testing::SizeIs;

// The garden's restaurant, open, and worked through its controller.
class RestaurantTest : public testing::Test {
 protected:
  void SetUp() override {
    restaurant->SetUpActivity();
    app.Step(3);
  }

  Ref<BrickConnectivity> PutOnPlate(FoodItemType type) {
    // Indexed by the value of FoodItemType, so the order here must match the enum's. A kind
    // without an entry makes at() throw.
    const std::array templates{restaurant->mud->mudPieTemplate, restaurant->restaurantBush->flowerTemplate,
                               restaurant->waterBottleTemplate};
    const auto item = templates.at(static_cast<int>(type)).Instantiate();
    restaurant->RegisterRestaurantFoodItem(item);
    StandOnPeg(item, plate->FoodPeg());
    return item;
  }

  void Seat(std::vector<FoodItemType> wishes) {
    for (auto guest : table->GetGuests()) restaurant->RemoveAndDestroyGuest(guest);
    restaurant->SpawnNewGuests(table, CountOf(wishes));
    // Spawning gives the guests wishes of their own. They are replaced here, and the icons are
    // refreshed afterwards to show the new ones. An empty list leaves the table without guests.
    for (int i = 0; i < CountOf(wishes); ++i) table->GetGuests().at(i)->DesiredFood = wishes[i];
    restaurant->UpdateFloatingIconsActiveState();
  }

  // The first item is in the air when this returns.
  void BeginServing() {
    restaurant->ServeTable(table, true);
    app.WaitUntil([&] { return table->TableBrick()->HasPegConnections(); }, 5);
  }

  int WishesShown() {
    // Inactive children are searched too, so the ring is found even while the bubble is hidden.
    return table->OrderSumFloatingUI()->GetInChildren<UiRing>(IncludeInactive::Yes)->GetNode()->ChildCount();
  }

  // Declared first because the members below are looked up in the scene that it loads.
  Drive::Driver app{"SCN_TeaParty"};
  Ref<RestaurantActivityController> restaurant =
      Drive::Target("Restaurant").RequireNode()->Get<RestaurantActivityController>();
  Ref<RestaurantTable> table = restaurant->restaurantTables.front();
  Ref<DishPlate> plate = restaurant->dishPlate;
};

TEST_F(RestaurantTest, ThePlateArrangesFiveItemsAndDropsTheOldestForASixth) {
  const auto oldest = PutOnPlate(Flower);
  EXPECT_TRUE(Near(oldest->GetNode()->LocalPosition(), {0, 0.075f, 0}));
  const auto second = PutOnPlate(Water);
  // A lone item sits in the middle; the second moves it aside. With five, the oldest is back in
  // the middle but 0.275 higher than when it was alone.
  EXPECT_TRUE(Near(oldest->GetNode()->LocalPosition(), {0, 0.075f, -0.28f}));
  for (int i = 0; i < 3; ++i) PutOnPlate(Mudpie);
  EXPECT_TRUE(Near(oldest->GetNode()->LocalPosition(), {0, 0.35f, 0}));

  PutOnPlate(Mudpie);
  app.Step(1);
  EXPECT_THAT(plate->AttachedBricksList, SizeIs(5));
  // The sixth item pushes out the oldest, which ends on the ground, and second moves up to the
  // front of the list.
  EXPECT_EQ(plate->AttachedBricksList.front(), second);
  EXPECT_NEAR(oldest->Position().y, 0, 0.06f);

  restaurant->CollectItem(oldest, true);
  // Collected again, the former oldest joins at the back, as the newest item.
  app.WaitUntil([&] { return plate->AttachedBricksList.back() == oldest; }, 5);
}

// A release that seats a dragged bottle on the plate and frees it again in the same step left it the plate's child, on
// no peg: carried about with the plate and laid down with it, it went under the ground.
TEST_F(RestaurantTest, WhatComesOffThePlateNoLongerRidesOnIt) {
  const auto bottle = PutOnPlate(Water);
  // Both ends of the link are cleared by hand before the event is sent, so the plate hears of a
  // bottle that is already off its peg.
  for (Ref<Hole> hole : bottle->holes) hole->attachedPeg = nullptr;
  plate->FoodPeg()->attachedHole = nullptr;
  plate->GetBrickConnectivity()->onOtherBrickDisconnected.Invoke(plate->GetBrickConnectivity(), bottle);
  EXPECT_FALSE(bottle->GetNode()->IsWithin(plate->GetNode()));
  EXPECT_THAT(plate->AttachedBricksList, Not(Contains(bottle)));

  restaurant->CloseActivity();
  app.Step(3);
  // Closing lays the plate down, and a bottle still riding on it would sink below the ground.
  EXPECT_GT(bottle->Position().y, -0.05f);
}

TEST_F(RestaurantTest, OnlyWhatIsWishedForLeavesThePlate) {
  Seat({Flower, Water, Flower});
  EXPECT_EQ(WishesShown(), 3);
  const auto pie = PutOnPlate(Mudpie);
  PutOnPlate(Flower), PutOnPlate(Flower);
  const auto newestFlower = PutOnPlate(Flower);
  BeginServing();
  app.Step(1);
  // The two wished flowers are taken oldest first, so the pie and the third flower stay. The water
  // is still missing, which is why one wish remains and the table does not count as served yet.
  EXPECT_THAT(plate->AttachedBricksList, ElementsAre(pie, newestFlower));
  EXPECT_EQ(WishesShown(), 1);
  EXPECT_EQ(restaurant->ServedTablesCount(), 0);

  PutOnPlate(Water);
  restaurant->ServeTable(table, true);
  app.Step(1.5f);
  EXPECT_EQ(restaurant->ServedTablesCount(), 1);
  EXPECT_FALSE(table->OrderSumFloatingUI()->IsActive());
}

TEST_F(RestaurantTest, TouchingTheBubbleAgainServesNoPlaceTwiceAndEarnsOneHeart) {
  Seat({Flower, Flower, Flower});
  for (int i = 0; i < 5; ++i) PutOnPlate(Flower);
  BeginServing();
  // Asks again at each of 60 steps while dishes are travelling. Three of the five flowers may go,
  // so two must be left.
  for (int i = 0; i < 60; ++i) restaurant->ServeTable(table, false), app.StepOnce();
  EXPECT_THAT(plate->AttachedBricksList, SizeIs(2));
  EXPECT_EQ(restaurant->ServedTablesCount(), 1);
}

TEST_F(RestaurantTest, GnomesEatOutOfViewAndAreGoneWhenItReturns) {
  Seat({Flower, Water});
  const auto flower = PutOnPlate(Flower);
  BeginServing();
  restaurant->HandleTableVisibilityChanged(table, false);
  app.WaitForSound("sfx_tp_order_up_gnome_munching_flowers", 1);
  app.Step(1);
  // The reference turns false once the flower has been destroyed, that is, eaten.
  EXPECT_FALSE(flower);
  // The guest who has eaten stays in the list until the table comes back into view. The other
  // still waits for water, so no heart is earned.
  EXPECT_THAT(table->GetGuests(), SizeIs(2));
  restaurant->HandleTableVisibilityChanged(table, true);
  ASSERT_THAT(table->GetGuests(), SizeIs(1));
  EXPECT_EQ(restaurant->ServedTablesCount(), 0);

  // The last dish earns the heart even if it is eaten before it lands.
  PutOnPlate(Water);
  BeginServing();
  restaurant->HandleTableVisibilityChanged(table, false);
  app.Step(1);
  EXPECT_EQ(restaurant->ServedTablesCount(), 1);
}

TEST_F(RestaurantTest, ClosingWhileFoodIsUnderWayServesNothing) {
  Seat({Flower, Flower});
  const auto flying = PutOnPlate(Flower), waiting = PutOnPlate(Flower);
  BeginServing();
  // One flower is in the air and one still on the plate. The first must be destroyed, the second
  // laid on the ground.
  restaurant->CloseActivity();
  app.Step(3);
  EXPECT_FALSE(flying);
  EXPECT_NEAR(waiting->Position().y, 0, 0.06f);
  EXPECT_THAT(app.TakeJournal().sounds, Not(Contains("sfx_tp_order_up_star_reward")));
}

TEST_F(RestaurantTest, OnlyTheLastHeartToLandStartsTheFinale) {
  for (int i = 0; i < 4; ++i) restaurant->HandleTableServedSuccessfully(table);
  app.Step(1);
  restaurant->HandleTableServedSuccessfully(table);
  // The fifth heart sets out one unit of time after the other four. Had one of those started the
  // finale, play mode would be over by now.
  app.Step(2);
  EXPECT_TRUE(restaurant->IsInPlayMode());
  app.Step(0.5f);
  EXPECT_EQ(restaurant->zorbinTokkel->CurrentActivity(), restaurant->danceCelebrationActivity);
}

TEST_F(RestaurantTest, ItReopensAfterClosingEmptyAndSurvivesAQuickCloseOrAnEarlyTouch) {
  // With no guests at the table, closing must still bring the start button back.
  Seat({});
  restaurant->CloseActivity();
  EXPECT_TRUE(restaurant->floatingUIStartButtons.front()->GetNode()->IsActive());

  restaurant->SetUpActivity();
  EXPECT_THAT(table->GetGuests(), SizeIs(2));
  // Closed again shortly after opening, then reopened and tapped just as early. The figure must
  // still end up holding the plate.
  app.Step(0.5f);
  restaurant->CloseActivity();
  app.Step(2);

  restaurant->SetUpActivity();
  app.Tap("0.4,0.1");
  app.Step(0.5f);
  EXPECT_THAT(restaurant->zorbinTokkel->HeldBricks(), ElementsAre(plate->GetBrickConnectivity()));
}

TEST_F(RestaurantTest, TheBushGrowsBackAndTheTapRunsUntilItsLatestDeadline) {
  const auto bush = restaurant->restaurantBush;
  restaurant->HandleFlowerBushButtonTapped();
  app.WaitUntil([&] { return !plate->AttachedBricksList.empty(); }, 8);
  while (bush->FirstFlower()) restaurant->HandleFlowerBushButtonTapped(), app.Step(0.1f);
  // With its last flower picked the bush hides its bubble, and shows it again once flowers have
  // grown back.
  EXPECT_FALSE(bush->FloatingUI->IsActive());
  app.Step(4);
  EXPECT_TRUE(bush->FloatingUI->IsActive());

  const auto tap = restaurant->mudwaterTap;
  tap->TurnOn(), tap->TurnOffDelayed(0.5f);
  app.Step(0.3f);
  // The first deadline is 0.5. This call, made at 0.3, moves it to 1.3, so the water still runs at
  // 1.2 and has stopped by 1.4.
  tap->TurnOn(), tap->TurnOffDelayed(1);
  app.Step(0.9f);
  EXPECT_TRUE(tap->IsOn());
  app.Step(0.2f);
  EXPECT_FALSE(tap->IsOn());
}

}  // namespace
}  // namespace Testing
