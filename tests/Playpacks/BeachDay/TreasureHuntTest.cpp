/*
 * Plays the hunt in the real beach scene, run by a Driver, by calling the controller where buttons
 * and mounds would. A hunt goes from SetUpActivity through one dig for each stage, and ends either
 * with BackButtonPressed or with the celebration after the last dig. A dig is followed through
 * CurrentlyDiggingClueID, which is -1 when no mound is chosen. Several tests start another hunt
 * after the first, to see that nothing of the old one is left in its way.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntActivityController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/voices/TokkelProvider.h"
#include "content/beach/BeachDay.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using Hunt = TreasureHuntActivityController;

// The beach on its own, with the hunt's parts called as its buttons and mounds call them.
class TreasureHunt : public testing::Test {
 protected:
  // The hunt can be looked up once the scene has loaded and has had time to settle; the tests then
  // share this one reference.
  TreasureHunt() {
    app.WaitForScene(Content::Beach::BeachDayScene);
    app.Step(2);
    hunt = Scenes::FindFirst<Hunt>();
  }

  static Ref<Tokkel> Zorbin() { return Tokkels::TokkelProvider::Instance()->Zorbin(); }
  static Ref<Tokkel> Koshel() { return Tokkels::TokkelProvider::Instance()->Koshel(); }
  Ref<TreasureHuntClueObject> RightMound() const { return hunt->treasureHuntDiggingManager->CurrentClueObject(); }
  // Needs a stage with at least two mounds, since at() throws on a shorter list. The first stage
  // has one mound, so a test must dig that up before it asks for bait.
  Ref<TreasureHuntClueObject> BaitMound() const { return hunt->treasureHuntDiggingManager->ClueDiggingObjects().at(1); }

  // Stands Zorbin at the mound and digs it up.
  void DigUp(Ref<TreasureHuntClueObject> mound) {
    // Warping him to the digging spot spares the walk. The click sets the digging id at once, so
    // the wait below cannot end before the dig has begun.
    Zorbin()->NavAgent()->Warp(mound->StandingToDigPosition()->Position());
    hunt->HandleTreasureClueClicked(mound);
    app.WaitUntil([&] { return hunt->CurrentlyDiggingClueID() == -1; }, 10, "the dig");
  }

  Drive::Driver app{Content::Beach::BeachDayScene};
  Ref<Hunt> hunt;
};

TEST_F(TreasureHunt, BackWhileHeadingForAMoundLeavesNoneChosenAndTheNextHuntDigsIt) {
  for (const bool toBait : {false, true}) {
    hunt->SetUpActivity();
    app.Step(1);
    if (toBait) DigUp(RightMound());
    const Ref<TreasureHuntClueObject> mound = toBait ? BaitMound() : RightMound();
    hunt->HandleTreasureClueClicked(mound);
    ASSERT_EQ(hunt->CurrentlyDiggingClueID(), mound->ClueId());
    // No time passes between the click and this, so he is still on his way to the mound.
    hunt->BackButtonPressed();
    app.Step(1);
    EXPECT_EQ(hunt->CurrentlyDiggingClueID(), -1);

    hunt->SetUpActivity();
    app.Step(1);
    DigUp(RightMound());
    // In the bait round one clue had been found before going back. A count of 1 here shows that
    // the new hunt began again from 0.
    EXPECT_EQ(hunt->FoundClues(), 1) << toBait;
    EXPECT_THAT(TakeErrors(), IsEmpty());
    hunt->BackButtonPressed();
    app.Step(1);
  }
}

TEST_F(TreasureHunt, ZorbinIsFreedFromHisSeatBeforeHeIsTakenToTheHuntAndKoshelTakesIt) {
  const auto seat = hunt->koshelSitPeg;
  // Puts Zorbin on the very peg that Koshel is to sit on, so the hunt has to free it first.
  Zorbin()->GetBrickConnectivity()->Connect(seat, Zorbin()->GetBrickConnectivity()->holes.at(0), true);
  app.Step(1);
  hunt->SetUpActivity();
  app.Step(1);
  EXPECT_FALSE(Zorbin()->GetBrickConnectivity()->HasHoleConnections());
  EXPECT_TRUE(Koshel()->GetBrickConnectivity()->IsConnectedTo(seat->GetInParent<BrickConnectivity>()));
  // Height is left out, so that just his place on the ground is compared.
  EXPECT_LT(Distance(WithY(Zorbin()->Position(), 0), WithY(hunt->activityStartFloormark->Position(), 0)), 0.5f);
}

// The markers of the last stage stay listed, over mounds that are gone, until the next hunt clears them.
TEST_F(TreasureHunt, MarkersLeftOverGoneMoundsAreShownAgainByTheNextHuntWithoutAWord) {
  hunt->SetUpActivity();
  app.Step(1);
  DigUp(RightMound());
  hunt->BackButtonPressed();
  app.Step(1);
  const auto& markers = TreasureHuntUIController::Instance()->treasureHuntActiveUIObjects;
  ASSERT_FALSE(markers.empty());
  // The marker is still listed, but what it was following no longer exists.
  EXPECT_FALSE(markers.front()->Get<BeachDayWorldToCanvasPos>()->RefTransform());
  TreasureHuntUIController::Instance()->ShowInGameUI();
  app.Step(0.5f);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  hunt->SetUpActivity();
  app.Step(1);
  EXPECT_EQ(hunt->CurrentClueObjects().size(), 1u);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The level starts at 0, becomes 1 after the first hunt and stays there, as min(round + 1, 1)
// gives 1 in all three rounds. Within a hunt, stage 0 has one mound and the later ones have three,
// lying from StageSpacing * stage to 4 units further along.
TEST_F(TreasureHunt, AFinishedHuntRaisesTheLevelUntilTheLastAndEachStageLaysItsMounds) {
  for (int round = 0; round < 3; ++round) {
    hunt->SetUpActivity();
    app.Step(1);
    for (int stage = 0; stage < Hunt::TutorialClues; ++stage) {
      // A hunt of three has its first stage at the tutorial's place, with one mound.
      EXPECT_EQ(hunt->CurrentClueObjects().size(), stage == 0 ? 1u : 3u);
      for (const auto& mound : hunt->CurrentClueObjects()) {
        const float along = mound->GetNode()->LocalPosition().x;
        if (stage > 0) EXPECT_TRUE(along >= Hunt::StageSpacing * stage && along <= Hunt::StageSpacing * stage + 4);
      }
      DigUp(RightMound());
    }
    EXPECT_TRUE(hunt->IsFinished());
    // The hunt counts as finished with its last dig but goes on through the celebration. The level
    // is read, and the next hunt set up, after that has ended.
    app.WaitUntil([&] { return !hunt->IsHunting(); }, 8, "the celebration");
    EXPECT_EQ(hunt->treasureHuntDifficultyManager->currentDifficultyIndex, std::min(round + 1, 1));
  }
}

}  // namespace
}  // namespace Testing
