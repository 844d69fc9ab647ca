#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntActivityController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntCrabController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntFootprintSystem.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/voices/TokkelProvider.h"
#include "content/beach/BeachDay.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "shell/ShellScenes.h"
#include "tests/journeys/BeachJourney.h"
#include "tools/drive/BeachPlays.h"
#include "tools/drive/Hands.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::Contains;
using testing::IsSupersetOf;
using Hunt = TreasureHuntActivityController;

constexpr const char* Digging = "sfx_bd_treasurehunt_digging";

// The treasure hunt as a child plays it: the beach opened by its cover on the home screen, and then only touches.
class TreasureHuntJourney : public BeachJourney {
 protected:
  static Ref<Hunt> TheHunt() { return Scenes::FindFirst<Hunt>(); }
  static Ref<TreasureHuntUIController> Screen() { return TreasureHuntUIController::Instance(); }
  static Ref<Tokkel> Zorbin() { return Tokkels::TokkelProvider::Instance()->Zorbin(); }
  static std::vector<Ref<TreasureHuntClueObject>> Mounds() {
    return TheHunt()->spawnLocationNormal->GetAllInChildren<TreasureHuntClueObject>();
  }
  static int Count(const Strings& ids, const char* id) { return static_cast<int>(std::ranges::count(ids, id)); }

  void StartHunt() {
    app.Step(1);
    TakeJournal();
    app.Tap(Screen()->floatingStartButton);
    CloseMap();
  }

  // It opens with each new picture; the child closes it to see the beach.
  void CloseMap() {
    const Ref<Node> map = TheHunt()->treasureHuntMapOverlay->GetNode();
    app.WaitUntil([&] { return map->IsActive(); }, 5, "the map");
    app.Step(1.5f);
    app.Tap(TheHunt()->treasureHuntMapOverlay->closeButton);
    app.WaitUntil([&] { return !map->IsActive(); }, 5, "the map to close");
  }

  // By the marker over it, which floats where the mound is.
  void Choose(Ref<TreasureHuntClueObject> mound) {
    SteerNear(mound);
    for (const Ref<TreasureHuntUIClue>& marker : Screen()->treasureHuntActiveUIObjects) {
      if (marker && marker->ClueID() == mound->ClueId()) return app.Tap(marker);
    }
    throw Drive::Failure(fmt::format("No marker over mound {}", mound->ClueId()));
  }

  Ref<TreasureHuntClueObject> Mound(bool correct) const {
    const auto& mounds = TheHunt()->treasureHuntDiggingManager->ClueDiggingObjects();
    const auto found = std::ranges::find_if(mounds, [&](const auto& mound) {
      return (mound->ClueId() == TheHunt()->treasureHuntDiggingManager->CurrentClueId()) == correct;
    });
    if (found == mounds.end()) throw Drive::Failure("No such mound");
    return *found;
  }

  void LiftFinger() {
    Drive::Hands::Lift();
    app.StepOnce();
  }

  // Near enough to see the mound and its marker well.
  void SteerNear(Ref<TreasureHuntClueObject> mound) {
    const Vec3 place = mound->GetNode()->Position() + Vec3(-3.5f, 0, 0);
    app.Play(
        Drive::BeachPlays::SteerZorbin(place, [&] { return Distance(WithY(Zorbin()->Position(), 0), place) < 1; }));
    LiftFinger();
    app.Step(0.5f);
  }

  // Steered by default: from some places a mound's marker lies under the item of one further back, which takes the tap.
  void DigUp(Ref<TreasureHuntClueObject> mound, bool steered = true) {
    if (steered) return app.Play(Drive::BeachPlays::DigUp(TheHunt(), mound));
    const int found = TheHunt()->FoundClues();
    const auto crabs = TheHunt()->ActiveCrabs().size();
    Choose(mound);
    app.WaitUntil([&] { return TheHunt()->FoundClues() > found || TheHunt()->ActiveCrabs().size() > crabs; }, 15,
                  "the mound to be dug");
  }

  void ExpectNothingLeft() {
    EXPECT_FALSE(TheHunt()->IsHunting());
    EXPECT_THAT(Mounds(), IsEmpty());
    EXPECT_THAT(Scenes::FindAll<TreasureHuntCrabController>(), IsEmpty());
    EXPECT_THAT(TheHunt()->treasureHuntFootprintSystem->GetNode()->Children(), IsEmpty());
    EXPECT_TRUE(TheHunt()->shovel->GetNode()->Parent() == TheHunt()->shovelHolder);
    EXPECT_TRUE(Screen()->floatingStartButton->GetNode()->IsActive());
  }

  void PlayToTheGem() {
    DigUp(Mound(true));
    EXPECT_EQ(TheHunt()->FoundClues(), 1);
    CloseMap();
    DigUp(Mound(true));
    CloseMap();
    DigUp(Mound(true));
    EXPECT_TRUE(TheHunt()->IsFinished());
  }
};

TEST_F(TreasureHuntJourney, AHuntOfThreeFromTheTutorialMoundPastACrabToTheGem) {
  StartHunt();
  EXPECT_TRUE(TheHunt()->IsHunting());
  EXPECT_EQ(Mounds().size(), 1u);
  EXPECT_TRUE(TheHunt()->shovel->IsConnectedTo(Zorbin()->VirtualBrick_LeftHand()));
  auto journal = TakeJournal();
  EXPECT_THAT(journal.events, IsSupersetOf({"stopTheBeachMusicLoop", "playTreasureHuntMusicLoop"}));
  EXPECT_THAT(journal.sounds, Contains("sfx_bd_treasurehunt_map_roll_out"));
  EXPECT_FALSE(Screen()->floatingStartButton->GetNode()->IsActive());

  DigUp(Mounds().front());
  CloseMap();
  journal = TakeJournal();
  EXPECT_EQ(Count(journal.sounds, Digging), 3);
  EXPECT_THAT(journal.sounds, Contains("sfx_bd_common_small_confetti"));
  EXPECT_EQ(TheHunt()->CurrentClueObjects().size(), 3u);
  EXPECT_FALSE(TheHunt()->treasureHuntFootprintSystem->ActiveFootprints().empty());

  DigUp(Mound(false));
  EXPECT_THAT(TakeJournal().sounds, Contains("sfx_bd_treasurehunt_incorrect_item"));
  EXPECT_EQ(TheHunt()->ActiveCrabs().size(), 1u);
  app.Step(1.5f);

  DigUp(Mound(true));
  CloseMap();
  DigUp(Mound(true));
  EXPECT_TRUE(TheHunt()->IsFinished());
  EXPECT_THAT(TakeJournal().sounds, Contains("sfx_bd_treasurehunt_final_item"));
  app.Step(3.2f);
  EXPECT_TRUE(TheHunt()->treasureHuntGemOverlay->GetNode()->IsActive());
  EXPECT_TRUE(TheHunt()->IsHunting());
  app.Step(4);
  ExpectNothingLeft();
  EXPECT_EQ(TheHunt()->treasureHuntDifficultyManager->currentDifficultyIndex, 1);
  EXPECT_THAT(TakeJournal().events, IsSupersetOf({"stopTreasureHuntMusicLoop", "playTheBeachMusicLoop"}));

  // Nothing of it is kept: the beach opens again at the first level.
  app.Tap("Home");
  app.WaitForScene(ShellScenes::Home);
  app.Step(2);
  app.Tap("0.5,0.52");  // the beach's cover, still in the middle
  app.WaitForScene(Content::Beach::BeachDayScene);
  app.WaitUntil([&] { return app.LoadedScenes().size() == 1; }, app.Patience, "the beach alone");
  EXPECT_EQ(TheHunt()->treasureHuntDifficultyManager->currentDifficultyIndex, 0);
}

// The mound being dug is not left half dug and deaf: the next hunt digs it like any other.
TEST_F(TreasureHuntJourney, BackInTheMiddleOfADigAndANewHuntPlaysToItsEnd) {
  StartHunt();
  Choose(Mounds().front());
  app.WaitUntil([&] { return Zorbin()->AnimationDriver()->GetBool(Hunt::IsDigging); }, 10, "the dig");
  app.Step(1);
  app.Tap("Back");
  app.Step(2);
  EXPECT_EQ(TheHunt()->CurrentlyDiggingClueID(), -1);
  ExpectNothingLeft();
  EXPECT_EQ(TheHunt()->treasureHuntDifficultyManager->currentDifficultyIndex, 0);

  StartHunt();
  PlayToTheGem();
  app.Step(7.5f);
  ExpectNothingLeft();
}

// The map goes with the hunt, and does not hang over the beach with the first thing to find.
TEST_F(TreasureHuntJourney, TheBackButtonClosesTheMapWithTheHunt) {
  app.Step(1);
  app.Tap(Screen()->floatingStartButton);
  const Ref<Node> map = TheHunt()->treasureHuntMapOverlay->GetNode();
  app.WaitUntil([&] { return map->IsActive(); }, 5, "the map");
  app.Step(1.5f);
  app.Tap("Back");
  app.Step(2);
  EXPECT_FALSE(map->IsActive());
  ExpectNothingLeft();
}

// The camera ends a hunt over Zorbin, to the right of the beach's view, and glides back there: a figure put down at the
// edge of the view it ended with would be out of sight, and of a finger's reach, once a pan snapped it back.
TEST_F(TreasureHuntJourney, TheViewGoesBackToTheBeachOnceAHuntIsOver) {
  StartHunt();
  app.Step(1);
  app.Tap("Back");
  app.Step(3);
  app.Drag(Zorbin(), Vec2{0.97f, 0.1f} * Screen::Size());
  for (const float x : {-10.f, Zorbin()->Position().x}) {
    app.PanTo(x);
    app.Step(2);
  }
  EXPECT_TRUE(Drive::ReachablePoint(Zorbin()->GetNode())) << fmt::format("{}", Zorbin()->Position());
}

// The debug screen's picture tool hides the game by switching every camera off; its buttons still take taps, and the
// hunt's vignette takes the view's proportions from the switched-off camera.
TEST_F(TreasureHuntJourney, AHuntStartedWhileTheGameIsHiddenForAPictureOpensItsMap) {
  app.Step(1);
  const Ref<Node> node = Node::Create("Tool");
  const auto tool = node->Add<Wenmoor::ScreenshotUtility::ScreenshotUtility>();
  tool->ToggleGameVisibility();
  ASSERT_FALSE(Camera::Main());
  app.Tap(Screen()->floatingStartButton);
  app.Step(1);
  tool->ToggleGameVisibility();
  CloseMap();
  EXPECT_TRUE(TheHunt()->IsHunting());
}

}  // namespace
}  // namespace Testing
