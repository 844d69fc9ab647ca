#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSceneController.h"
#include "content/house/AroundTheHouseScenes.h"
#include "content/house/BedroomModels.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "tests/journeys/CarouselJourney.h"
#include "tests/support/Testing.h"
#include "tools/drive/HousePlays.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using Content::House::BedroomBrickName;

// The bedroom reached from the home screen, by touch alone: the figures carry the bricks in, the child clears the
// room, builds the model on the sign from the list's bricks, throws one out of the room and fills the room until the
// list locks.
class BedroomJourney : public testing::Test {
 protected:
  static Ref<BedroomSceneController> Scene() { return BedroomSceneController::Instance(); }
  static int CountOfBricks() { return Scene()->BricksInScene().Count(); }
  static const BedroomSceneController::BuildStacks& Waiting() {
    return Scene()->BlueprintBuildDataRandomized().at(BedroomSceneController::BlueprintBuildIndex());
  }
  static Content::BrickModel ModelOnSign() { return Drive::HousePlays::ModelOnSign(Scene()); }
  static Vec3 PivotOf(const Content::PlacedBrick& placed) { return Drive::HousePlays::PivotOf(Scene(), placed); }
  static std::string ItemOf(const Content::BrickKind& kind) { return "Content/" + BedroomBrickName(kind); }

  // The list scrolls to the item, if it is out of sight.
  void Reveal(const std::string& item) {
    for (int tries = 0; !Drive::Target(item).TryPressPoint(); ++tries) {
      ASSERT_LT(tries, 6) << item;
      app.Drag("Tray/List", "0.2,0.91", 0.4f);
      app.Step(0.5f);
    }
  }

  Ref<BaseDraggableBrick> Place(const Content::BrickKind& kind, Vec3 pivot) {
    app.TakeJournal();
    app.Play(Drive::HousePlays::Place(Scene(), kind, pivot));
    return Scene()->BricksInScene().Items().back();
  }

  HouseApp app{Content::AroundTheHouse::Bedroom.index};
};

TEST_F(BedroomJourney, TheFiguresBringTheBricksInAndTheChildBuildsTheModelAndThrowsOneOut) {
  // They walk in from beyond the screen's sides, each with a stack, and toss it into the room.
  const float start = Time::Now();
  app.WaitForSound("sfx_emb_prompt", 8);
  EXPECT_LT(Time::Now() - start, 8);
  EXPECT_GE(CountOfBricks(), 3);
  for (Ref<Tokkel> figure : Scene()->tokkels) EXPECT_TRUE(figure->HeldBricks().empty());
  app.Step(0.5f);

  // The hoover clears the room, and can do nothing more.
  app.Tap("Hoover");
  app.WaitForSound("sfx_emb_hoover_oneshot", 0.2f);
  EXPECT_EQ(CountOfBricks(), 0);
  EXPECT_FALSE(Scene()->resetButton->IsInteractable());
  app.Step(2);

  // The model on the sign, brick by brick from the list onto the plinth: the first in its middle, and each of the
  // others where it stands in the model from the first.
  const int index = BedroomSceneController::BlueprintBuildIndex();
  const Content::BrickModel model = ModelOnSign();
  std::optional<Vec3> firstPivot;
  for (const Content::PlacedBrick& placed : model) {
    const Vec3 pivot = firstPivot ? *firstPivot + placed.Offset() - model.front().Offset() : PivotOf(placed);
    const Ref<BaseDraggableBrick> brick = Place(placed.kind, pivot);
    if (!firstPivot) firstPivot = brick->Position();
    ASSERT_TRUE(Contains(Scene()->plinth->PopulatedAllAttachedBricksList(), brick->GetBrickConnectivity()))
        << BedroomBrickName(placed.kind);
  }
  app.WaitForSound("sfx_ath_common_large_confetti", 0.5f);
  EXPECT_NE(BedroomSceneController::BlueprintBuildIndex(), index);
  app.Step(1.5f);
  EXPECT_NE(Scene()->inspirationSign->signRenderer->sprite, Waiting().GetInspirationSprite());
  app.WaitForSound("sfx_emb_prompt", 1);
  EXPECT_EQ(Scene()->inspirationSign->signRenderer->sprite, Waiting().GetInspirationSprite());
  EXPECT_TRUE(Scene()->IsSolvingPuzzle());

  // A flick up sends a brick out of the room.
  const std::string first = ItemOf(Content::House::BedroomKit().front());
  Reveal(first);
  app.Tap(first);
  app.Step(1.5f);
  const Ref<BaseDraggableBrick> flicked = Scene()->BricksInScene().Items().back();
  const int before = CountOfBricks();
  app.Flick(flicked, "0.55,0.98");
  app.WaitForSound("sfx_emb_item_transition", 0.3f);
  app.WaitUntil([&] { return !flicked; }, 4);
  EXPECT_EQ(CountOfBricks(), before - 1);

  app.Step(1);
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(BedroomJourney, BrickAfterBrickFromTheListFillsTheRoomUntilTheListLocksAt300AndTheHooverFreesIt) {
  app.WaitForSound("sfx_emb_prompt", 8);
  const std::string first = ItemOf(Content::House::BedroomKit().front());
  Reveal(first);

  // Brick after brick from the list, spread over the floor, until the list locks at 300. A tap on an item drops its
  // brick below it, where the pile soon reaches out of sight.
  const Vec3 plinth = Scene()->plinth->Position();
  constexpr std::array Rows{-2.1f, -1.4f, 1.4f, 2.2f, 3.f};
  for (int drags = 0; CountOfBricks() < BedroomSceneController::brickLimit; ++drags) {
    ASSERT_FALSE(Scene()->IsDispenserLocked());
    ASSERT_LT(drags, 3 * BedroomSceneController::brickLimit);
    app.Drag(first, plinth + Vec3{-4.f + drags % 9, 0.5f, Rows.at(drags / 9 % Rows.size())}, 0.2f);
  }
  EXPECT_TRUE(Scene()->IsDispenserLocked());
  EXPECT_FLOAT_EQ(Scene()->dragOutElementButtons.front()->Get<UiImage>()->color.a, 0.3f);
  app.Tap(first);
  EXPECT_EQ(CountOfBricks(), BedroomSceneController::brickLimit);
  app.Tap("Hoover");
  EXPECT_FALSE(Scene()->IsDispenserLocked());
  app.Step(3);
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
