/*
 * Plays the garden's restaurant through touches and checks what is shown, heard and held
 * afterwards. The fixture's helpers look up the controller afresh at each call, so a test can
 * leave the garden and open it again without holding on to an old reference. Open and Serve bring
 * the game to a known point, and ExpectClosed gathers what must hold once play is over.
 */
#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"
#include "engine/ui/controls/UiToggle.h"
#include "tests/journeys/TeaPartyJourney.h"
#include "tools/drive/TeaPartyPlays.h"

namespace Testing {
namespace {

using namespace TeaParty;
using testing::Contains;
using testing::IsSupersetOf;

class RestaurantJourney : public TeaPartyJourney {
 protected:
  static Ref<RestaurantActivityController> Restaurant() { return Find<RestaurantActivityController>("Restaurant"); }
  static bool IsShown(const char* name) { return Drive::Target(name).RequireNode()->IsActive(); }
  static const BrickList& Plate() { return Restaurant()->dishPlate->AttachedBricksList; }
  static auto HeartsWon() {
    return std::ranges::count_if(Restaurant()->heartsPanel->Toggles(), [](auto heart) { return heart->IsOn(); });
  }

  static Ref<RestaurantTable> TableWithOrder() { return Drive::TeaPartyPlays::TableWithOrder(Restaurant()); }

  void Open() {
    PanTo(Find<TeaPartyWorldToCanvasPos>("StartRestaurant")->refTransform->Position().x);
    app.Tap("StartRestaurant");
    // Opening is done once a pie sits on the mud's spawn peg. The && true turns the reference into
    // the plain bool that a condition needs.
    app.WaitUntil([] { return Restaurant()->mud->SpawnPeg()->attachedHole && true; }, 10, "a mud pie");
  }

  void Serve(Ref<RestaurantTable> table) { app.Play(Drive::TeaPartyPlays::Serve(Restaurant(), table)); }

  void ExpectClosed() {
    EXPECT_FALSE(Restaurant()->IsInPlayMode());
    EXPECT_TRUE(IsShown("Home") && IsShown("StartRestaurant"));
    EXPECT_FALSE(IsShown("RestaurantBack") || IsShown("Hearts") || IsShown("PickFlower") || TableWithOrder());
    EXPECT_THAT(Zorbin()->HeldBricks(), IsEmpty());
    EXPECT_THAT(Ramsa()->GetHeldBrickOfType<RestaurantGuest>(), IsEmpty());
  }
};

TEST_F(RestaurantJourney, FiveTablesServedEndInTheDance) {
  TakeJournal();
  Open();
  EXPECT_THAT(TakeJournal().events, IsSupersetOf({"activity_garden_restaurant", "playOrderUpMusicLoop"}));
  EXPECT_THAT(Zorbin()->HeldBricks(), ElementsAre(Restaurant()->dishPlate->GetBrickConnectivity()));
  EXPECT_EQ(TableWithOrder()->GetGuests().size(), 2u);
  EXPECT_FALSE(IsShown("Home"));

  for (int hearts = 0; hearts < 5; ++hearts) {
    app.WaitUntil([] { return TableWithOrder() && true; }, 15, "new guests");
    app.Step(1);
    EXPECT_THAT(TableWithOrder()->GetGuests().size(), testing::AnyOf(2u, 3u, 4u));
    Serve(TableWithOrder());
    EXPECT_THAT(TakeJournal().sounds, Contains("sfx_tp_order_up_star_reward"));
    // Pins the lighting of the heart to between 2.25 and 2.45 seconds after the serving: in the
    // first round the count must still be 0 at the first look and 1 at the second.
    app.Step(2.25f);
    EXPECT_EQ(HeartsWon(), hearts);
    app.Step(0.2f);
    EXPECT_EQ(HeartsWon(), hearts + 1);
  }

  EXPECT_THAT(TakeJournal().events, IsSupersetOf({"activity_tea_time", "playOrderUpCompleteMusic"}));
  // Nothing is touched from here on: the dance and the closing must follow from the fifth heart
  // alone.
  app.WaitUntil([] { return Zorbin()->AnimationDriver()->GetBool("isDancing"); }, 6, "the dance");
  app.WaitForNode("Home", 6);
  ExpectClosed();
}

TEST_F(RestaurantJourney, TheLeadFollowsAFingerAndStrayingClosesIt) {
  Open();
  Drive::Finger& finger = app.GetFinger();
  const float start = Zorbin()->Position().x;
  finger.Down("0.85,0.4");
  app.Step(0.6f);
  finger.Up();
  // He gets 0.3 seconds to come to a halt; in the second after that he may drift by no more than
  // 0.05.
  app.Step(0.3f);
  const Vec3 stopped = Zorbin()->Position();
  EXPECT_GT(stopped.x, start + 1);
  app.Step(1);
  EXPECT_TRUE(Near(Zorbin()->Position(), stopped, 0.05f));
  EXPECT_TRUE(Restaurant()->IsInPlayMode());

  finger.Down("0.85,0.4");
  // Straying too far does not end play while the finger is still down; lifting it does.
  app.WaitUntil([] { return Restaurant()->DidTokkelStrayedTooFar(Zorbin()); }, 10);
  EXPECT_TRUE(Restaurant()->IsInPlayMode());
  finger.Up();
  EXPECT_FALSE(Restaurant()->IsInPlayMode());
  EXPECT_TRUE(IsShown("Home"));
}

TEST_F(RestaurantJourney, ItCanBeLeftInTheMiddleAndPlayedAgain) {
  Open();
  Serve(TableWithOrder());
  // Guests must be in Ramsa's hold before the way back is tapped, or the check for none in
  // ExpectClosed would prove nothing.
  EXPECT_THAT(Ramsa()->GetHeldBrickOfType<RestaurantGuest>(), testing::Not(IsEmpty()));
  app.Tap("RestaurantBack");
  app.Step(3);
  ExpectClosed();
  LeaveGarden(Exit::HomeButton);

  OpenGarden();
  Open();
  app.Tap("FillBottle");
  app.WaitForSound("sfx_tp_common_water_tap_incidental");
  // The restaurant has not been closed here, so the garden is left in the midst of play, and the
  // next visit must still open and serve.
  LeaveGarden(Exit::BackKey);

  OpenGarden();
  Open();
  Serve(TableWithOrder());
}

TEST_F(RestaurantJourney, InFreePlayTheTapRunsAndFoodCanBeDraggedOntoThePlate) {
  Open();
  app.Tap("RestaurantBack");
  app.Step(1);
  app.Tap("MudwaterTap");
  EXPECT_TRUE(Restaurant()->mudwaterTap->IsOn());
  app.Step(0.6f);
  EXPECT_FALSE(Restaurant()->mudwaterTap->IsOn());

  const auto pie = Restaurant()->mud->SpawnPeg()->AttachedBrick();
  Drive::Finger& finger = app.GetFinger();
  finger.Down(pie);
  finger.MoveTo(Restaurant()->dishPlate->Position() + Up * 0.25f, 0.5f);
  finger.Hold(0.5f);
  // Hovering over the plate for half a second must not seat the pie; letting go does.
  EXPECT_THAT(Plate(), IsEmpty());
  finger.Up();
  EXPECT_THAT(Plate(), ElementsAre(pie));
}

TEST_F(RestaurantJourney, SurvivesAToddler) {
  Open();
  app.Monkey(15);
}

}  // namespace
}  // namespace Testing
