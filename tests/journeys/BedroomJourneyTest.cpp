#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSceneController.h"
#include "content/house/AroundTheHouseScenes.h"
#include "content/house/BedroomModels.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "tests/journeys/CarouselJourney.h"
#include "tests/support/Testing.h"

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
  // The model whose picture the sign shows.
  static Content::BrickModel ModelOnSign() {
    const SpritePtr shown = Scene()->inspirationSign->signRenderer->sprite;
    for (const BedroomSceneController::BuildStacks& stacks : Scene()->BlueprintBuildDataRandomized()) {
      if (stacks.GetInspirationSprite() != shown) continue;
      const std::string stack = stacks.GetStackTemplate(0).Name();
      for (const Content::House::BedroomModel& model : Content::House::BedroomModels()) {
        if (stack.starts_with(model.name + "Stack")) return model.bricks;
      }
    }
    throw std::runtime_error("no model on the sign");
  }
  // Where the brick's pivot stands in the model, on the plinth's front row.
  static Vec3 PivotOf(const Content::PlacedBrick& placed) {
    const Vec3 corner = Scene()->plinth->pegs.at(0)->Position() - Vec3{1, 0, 1} * Content::StudPitch / 2;
    return corner + placed.Offset();
  }
  static std::string ItemOf(const Content::BrickKind& kind) { return "Content/" + BedroomBrickName(kind); }

  // The list scrolls to the item, if it is out of sight.
  void Reveal(const std::string& item) {
    for (int tries = 0; !IsOnScreen(item); ++tries) {
      ASSERT_LT(tries, 6) << item;
      app.Drag("Tray/List", "0.2,0.91", 0.4f);
      app.Step(0.5f);
    }
  }
  static bool IsOnScreen(const std::string& item) { return Drive::Target(item).TryPressPoint().has_value(); }

  // Drags the brick out of the list to where its pivot should be, aiming at its middle, and looks where it clicked in:
  // while it is off by half a stud or more, drags it again from there, aimed as far beside its place as the last drop
  // fell beside its aim.
  Ref<BaseDraggableBrick> Place(const Content::BrickKind& kind, Vec3 pivot) {
    const Vec3 middle = Up * kind.size.height / 2;
    Vec3 aim = pivot;
    Reveal(ItemOf(kind));
    app.TakeJournal();
    app.Drag(ItemOf(kind), aim + middle);
    app.WaitForSound("sfx_emb_brick_click_01", 0.5f);
    const Ref<BaseDraggableBrick> brick = Scene()->BricksInScene().Items().back();
    for (int tries = 0;; ++tries) {
      const Vec3 off = brick->Position() - pivot;
      if (std::abs(off.x) < Content::StudPitch / 2 && std::abs(off.z) < Content::StudPitch / 2) return brick;
      if (tries == 5) break;
      const Vec3 fellBeside = brick->Position() - aim;
      aim = pivot - Vec3{fellBeside.x, 0, fellBeside.z};
      // Up out of its place first, as a short drag would be none at all.
      Drive::Finger& finger = app.GetFinger(0);
      finger.Down(brick->Position() + middle);
      finger.MoveBy({0, -100}, 0.2f);
      finger.MoveTo(aim + middle, 0.3f);
      finger.Hold(0.2f);
      finger.Up();
      // It may click in on its way over the build as well.
      app.WaitUntil([&] { return !brick->IsDragging() && brick->GetBrickConnectivity()->IsAttached(); }, 1,
                    "the brick clicked in");
    }
    ADD_FAILURE() << BedroomBrickName(kind) << " never clicked in where it belongs";
    return brick;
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

  // The model on the sign, brick by brick from the list onto the plinth: the first on the front row, and each of the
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
