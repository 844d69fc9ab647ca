#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsSceneController.h"
#include "content/house/AroundTheHouseScenes.h"
#include "content/house/DizzyWindowsScene.h"
#include "engine/physics/RigidBody.h"
#include "tests/journeys/CarouselJourney.h"
#include "tests/support/Fingers.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using State = DizzyWindowsSceneController::GameState;
using testing::Contains;
using Tokkels::Accessories::HoldableBrick;

// Spin-and-find reached from the home screen, by touch alone: a tap seats a figure, the others hide with three toys,
// and the child opens windows until everything the spinner asks for has been found.
class DizzyWindowsJourney : public testing::Test {
 protected:
  static Ref<DizzyWindowsSceneController> Scene() { return DizzyWindowsSceneController::Instance(); }
  static Ref<DizzyWindowsTappableWindow> WindowHiding(DizzyWindowsId id, bool hiding) {
    for (Ref<DizzyWindowsTappableWindow> window : Scene()->house->windows) {
      if (window->IsFound() || (window->PlacementPoint()->OccupantId() == id) != hiding) continue;
      return window;
    }
    return nullptr;
  }
  static int Count(const std::vector<std::string>& sounds, const std::string& id) {
    return static_cast<int>(std::ranges::count(sounds, id));
  }

  HouseApp app{Content::AroundTheHouse::DizzyWindows.index};
};

TEST_F(DizzyWindowsJourney, ATapSeatsAFigureAndSixFindsBringEveryoneOut) {
  app.Step(2);
  const Ref<Tokkel> seated = Scene()->sceneFigs.at(0);
  app.Tap(seated);
  app.WaitUntil([&] { return !Scene()->spinner->IsAvailable(); }, 8);
  EXPECT_EQ(Scene()->spinner->TryGetAttachedFigComponent<Tokkel>(), seated);

  // The three others go in, three toys hide with them, and a spin follows the door's shutting by 2 seconds.
  app.TakeJournal();
  app.WaitForSound("sfx_emb_door_close", 15);
  int inHouse = 0;
  for (Ref<Tokkel> figure : Scene()->sceneFigs) {
    inHouse += figure->CurrentActivity() == Ref<Tokkels::AbstractActivityController>(Scene()->activity.inHouse);
  }
  EXPECT_EQ(inHouse, 3);
  int occupied = 0;
  for (Ref<DizzyWindowsHousePlacementPoint> place : Scene()->house->placementPoints) occupied += place->IsOccupied();
  EXPECT_EQ(occupied, 6);
  EXPECT_EQ(Scene()->FindableObjects().size(), 7u);
  app.Step(1.8f);
  EXPECT_EQ(Scene()->State(), State::None);
  app.WaitUntil([&] { return Scene()->State() == State::Spinning; }, 1.5f);

  int wrongs = 0;
  for (int find = 0; find < 6; ++find) {
    SCOPED_TRACE(find);
    app.WaitForSound("sfx_ath_dizzywindows_search_icon", 8);
    ASSERT_EQ(Scene()->State(), State::Searching);
    const DizzyWindowsId target = Scene()->ObjectToFind();
    ASSERT_NE(target, DizzyWindowsId::None);
    EXPECT_EQ(Scene()->popup->Id(), target);
    app.Step(0.8f);

    // A wrong window first, while there is one: it shuts again after a second.
    if (const Ref<DizzyWindowsTappableWindow> wrong = WindowHiding(target, false)) {
      app.TakeJournal();
      app.Tap(wrong);
      app.WaitForSound("sfx_ath_dizzywindows_incorrect_window", 1);
      EXPECT_TRUE(wrong->IsOpen());
      app.Step(1.6f);
      EXPECT_FALSE(wrong->IsOpen());
      ++wrongs;
    }
    const Ref<DizzyWindowsTappableWindow> right = WindowHiding(target, true);
    ASSERT_TRUE(right);
    app.TakeJournal();
    app.Tap(right);
    app.WaitForSound("sfx_ath_dizzywindows_correct_reveal", 1);
    EXPECT_TRUE(right->IsOpen());
    if (find < 5) EXPECT_THAT(Scene()->FoundObjects().Items(), Contains(target));
  }
  EXPECT_GT(wrongs, 0);

  // The win: large confetti and the stinger, the search over, the seated figure down and everyone out.
  app.WaitForSound("sfx_ath_common_large_confetti", 1);
  app.WaitForSound("mus_ath_dizzywindows_win_stinger", 1);
  EXPECT_EQ(Scene()->State(), State::None);
  EXPECT_EQ(Scene()->ObjectToFind(), DizzyWindowsId::None);
  app.WaitUntil(
      [&] {
        return std::ranges::all_of(Scene()->sceneFigs, [](Ref<Tokkel> figure) { return !figure->CurrentActivity(); });
      },
      10);
  EXPECT_TRUE(Scene()->spinner->IsAvailable());
  app.Step(6);
  for (Ref<Tokkel> figure : Scene()->sceneFigs) {
    SCOPED_TRACE(figure->GetNode()->Name());
    // The seated one jumps down beside the spinner, the others walk home.
    const Vec3 home = figure == seated ? Scene()->exitSpinnerPoint : figure->Get<DizzyWindowsTokkel>()->ScenePosition();
    EXPECT_LT(Magnitude(figure->Position() - home), 1.5f);
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger that takes a figure beyond the screen's edge and lets go there: the figure walks home, in sight.
TEST_F(DizzyWindowsJourney, AFigureLetGoOutOfSightWalksHome) {
  app.Step(2);
  const Ref<Tokkel> figure = Scene()->sceneFigs.at(2);
  const Vec3 home = figure->Position();
  LetGoBeyondTheLeftEdge(app.GetFinger(0), figure);
  app.Step(0.5f);
  ASSERT_FALSE(Drive::Target(figure).TryPressPoint()) << "out of sight";
  app.WaitUntil([&] { return Distance(figure->Position(), home) < 0.3f; }, 12, "the figure at home");
  EXPECT_TRUE(Drive::Target(figure).TryPressPoint());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Let go out of sight just as a tap seats another and the others set off into the house: it goes in with them, so
// that the door shuts and the seat takes touches again.
TEST_F(DizzyWindowsJourney, AFigureLetGoOutOfSightAsTheOthersHideGoesInWithThem) {
  app.Step(2);
  const Ref<Tokkel> seated = Scene()->sceneFigs.at(0), carried = Scene()->sceneFigs.at(2);
  app.Tap(seated);
  app.WaitUntil([&] { return !Scene()->spinner->IsAvailable(); }, 8);
  carried->GetNode()->SetPosition(carried->Position() + Left * 20);
  Scene()->HandleTokkelDragEnd(carried, nullptr);  // as the finger lets go there
  app.WaitForSound("sfx_emb_door_close", 15);
  EXPECT_EQ(carried->CurrentActivity(), Ref<Tokkels::AbstractActivityController>(Scene()->activity.inHouse));
  app.WaitUntil([&] { return Drive::Target(seated).TryPressPoint().has_value(); }, 5, "the seated figure touchable");
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The same with a toy: it drops back onto its place on the lawn, where a finger can reach it again.
TEST_F(DizzyWindowsJourney, AToyLetGoOutOfSightComesBackToTheLawn) {
  app.Step(2);
  const Ref<HoldableBrick> toy = Scene()->findableBricks.at(0);
  const Vec3 home = toy->Position();
  LetGoBeyondTheLeftEdge(app.GetFinger(0), toy);
  app.Step(0.5f);
  ASSERT_FALSE(Drive::Target(toy).TryPressPoint()) << "out of sight";
  app.WaitUntil([&] { return Distance(toy->Position(), home) < 0.3f; }, 5, "the toy on the lawn");
  app.Step(1);
  EXPECT_LT(Distance(toy->Position(), home), 0.3f);
  EXPECT_TRUE(Drive::Target(toy).TryPressPoint());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A thing hidden in the house that a finger takes out through its window and lets go at once falls from inside the
// house, where no ground is under it, and in view for a while: it comes back to the lawn too, and does not fall for
// good.
TEST_F(DizzyWindowsJourney, AToyLetGoInsideTheHouseComesBackToTheLawn) {
  app.Step(2);
  const Ref<HoldableBrick> toy = Scene()->findableBricks.at(0);
  const Vec3 home = toy->Position();
  toy->GetNode()->SetPosition(Scene()->house->windows.at(0)->PlacementPoint()->Position());
  toy->GetNode()->Add<RigidBody>();
  Scene()->HandleBrickDragEnd(toy, nullptr);  // as the finger lets go there
  app.WaitUntil([&] { return Distance(toy->Position(), home) < 0.3f; }, 5, "the toy on the lawn");
}

}  // namespace
}  // namespace Testing
