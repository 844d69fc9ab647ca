#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCarController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingStatue.h"
#include "activity/particles/ConfettiCelebration.h"
#include "bricks/blueprints/Blueprint.h"
#include "bricks/dispenser/BYODispenser.h"
#include "content/drive/GoForADriveScenes.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "tests/journeys/CarouselJourney.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
using testing::Contains;

constexpr float InPlace = 0.05f;

class StatueJourney : public testing::Test {
 protected:
  static Ref<BuildBigThingSceneController> Scene() { return BuildBigThingSceneController::Instance(); }
  static Ref<BuildBigThingBricksController> Bricks() { return Scene()->BController(); }
  static Ref<BuildBigThingCharactersController> Figures() { return Scene()->Characters(); }

  static std::string KindOf(Ref<BaseDraggableBrick> brick) {
    const auto kind = brick->Get<BrickDescriptor>();
    return kind->BrickId() + kind->ColorId();
  }

  // Bottom up, each place of the statue that no brick of its kind fills is filled by a finger, with a brick of that
  // kind that is not yet in a place of its own.
  void RebuildByTouch() {
    std::vector<Ref<BaseDraggableBrick>> placed;
    const auto isAt = [](Ref<BaseDraggableBrick> brick, Vec3 place) {
      return brick && brick->GetBrickConnectivity()->IsAttached() && Distance(brick->Position(), place) < InPlace;
    };
    for (const auto& [owner, home] : homes) {
      const auto sameKind = [&](Ref<BaseDraggableBrick> brick) {
        return brick && KindOf(brick) == KindOf(owner) && !Contains(placed, brick);
      };
      std::vector<Ref<BaseDraggableBrick>> candidates;
      std::ranges::copy_if(Bricks()->Bricks(), std::back_inserter(candidates), sameKind);
      if (const auto there = std::ranges::find_if(candidates, [&](auto brick) { return isAt(brick, home); });
          there != candidates.end()) {
        placed.push_back(*there);
        continue;
      }
      const auto free = std::ranges::find_if(candidates, [&](Ref<BaseDraggableBrick> brick) {
        return std::ranges::none_of(
            homes, [&](const auto& slot) { return KindOf(slot.first) == KindOf(brick) && isAt(brick, slot.second); });
      });
      if (free == candidates.end()) continue;
      // Carried in front of the statue, it can snap a stud away from where the finger aims: it is aimed again, that
      // far the other way, as a child would shift it.
      Vec3 aim = home;
      for (int attempt = 0; attempt < 3 && !isAt(*free, home); ++attempt) {
        app.Drag(Drive::Target(*free).Middle(), aim + Up * 0.24f);
        app.Step(1);
        if ((*free)->GetBrickConnectivity()->IsAttached()) aim += home - (*free)->Position();
      }
      if (isAt(*free, home)) placed.push_back(*free);
    }
  }

  // Where the statue stands them before the car knocks into it, lowest first.
  static std::vector<std::pair<Ref<BaseDraggableBrick>, Vec3>> Homes() {
    std::vector<std::pair<Ref<BaseDraggableBrick>, Vec3>> homes;
    for (Ref<BaseDraggableBrick> brick : Scenes::FindFirst<BuildBigThingStatue>(IncludeInactive::Yes)->Bricks())
      homes.emplace_back(brick, brick->Position());
    std::ranges::stable_sort(homes, {}, [](const auto& place) { return place.second.y; });
    return homes;
  }

  StatueJourney() { app.SlideTo(Content::GoForADrive::BuildBigThing.index); }

  // On the car packing, beside which the statue already stands loaded.
  DriveApp app;
  std::vector<std::pair<Ref<BaseDraggableBrick>, Vec3>> homes = Homes();
};

TEST_F(StatueJourney, TheCarKnocksItDownTheChildBuildsItAgainFlicksABrickAwayAndClearsEverything) {
  const auto kept = [] {
    std::map<std::string, std::string> values;
    for (const std::string& key : Preferences::Keys()) {
      values[key] =
          fmt::format("{} {} {}", Preferences::GetString(key), Preferences::GetInt(key), Preferences::GetFloat(key));
    }
    return values;
  };
  const auto before = kept();
  app.WaitForSound("sfx_gfd_buildbigthing_car_reversing", 1);
  app.WaitForSound("sfx_gfd_buildbigthing_car_crashing_peanut", 2);
  app.Step(0.3f);
  const int flying = static_cast<int>(std::ranges::count_if(
      homes, [](const auto& place) { return place.first->Position().y > place.second.y + 0.5f; }));
  EXPECT_GT(flying, 0);

  // The panel opens, and Zorbin shows how a brick goes back. He gives up on one that is still rolling when he gets
  // there, as he should; then a tap sends him for one, and another has him put it on the statue.
  app.WaitForSound("sfx_emb_brick_dispenser_open", 4);
  const auto zorbin = Figures()->Zorbin();
  bool hasHeld = false;
  for (float t = 0; t < 6; t += 0.25f) {
    hasHeld = hasHeld || Figures()->IsHolding(zorbin);
    app.Step(0.25f);
  }
  if (!hasHeld) {
    app.Tap(zorbin);
    app.WaitUntil([&] { return Figures()->IsHolding(zorbin); }, 10);
    app.Step(0.5f);
    app.Tap(zorbin);
  }
  app.WaitUntil([&] { return !Figures()->IsHolding(zorbin); }, 10);
  app.Step(2);

  const auto sign = Scene()->inspirationSign;
  EXPECT_TRUE(sign->IsTappable());
  for (int round = 0; round < 5 && Scene()->IsSolvingPuzzle(); ++round) RebuildByTouch();
  EXPECT_FALSE(Scene()->IsSolvingPuzzle());
  EXPECT_TRUE(Scene()->veskoConfetti->IsPlaying());
  EXPECT_FALSE(sign->IsTappable());
  const SpritePtr blueprint = sign->image->sprite;
  app.Step(2.1f);
  EXPECT_NE(sign->image->sprite, blueprint);

  // A brick from the panel, flicked up, is gone. The drags may have shut the panel on their way up.
  if (!Scene()->dispenser->IsOpen()) {
    app.Tap(Scene()->dispenser->toggleButton);
    app.Step(0.7f);
  }
  app.Drag("Rainbow", "0.3,0.4");
  app.Step(1);
  const int count = CountOf(Bricks()->Bricks());
  app.Flick(Bricks()->Bricks().back(), "0.3,0.85");
  app.WaitForSound("sfx_emb_item_transition", 1);
  app.Step(0.5f);
  EXPECT_EQ(CountOf(Bricks()->Bricks()), count - 1);

  app.TakeJournal();
  app.Tap("Hoover");
  app.WaitForSound("sfx_emb_hoover_oneshot", 1);
  EXPECT_TRUE(Bricks()->Bricks().empty());
  app.Step(3);
  EXPECT_THAT(Scene()->statue->Bricks(), testing::Each(testing::IsFalse()));
  EXPECT_EQ(app.ErrorCount(), 0);
  // Nothing of what was built is kept.
  EXPECT_EQ(kept(), before);
}

// A finger kept on the panel while another slides the carousel on pulls nothing out once the statue is off show: the
// brick followed it into the next activity, and fell there for good, no ground of its own below it.
TEST_F(StatueJourney, APanelItemHeldThroughASlideGivesNoBrickToTheNextActivity) {
  app.WaitForSound("sfx_emb_brick_dispenser_open", 10);
  app.Step(1);
  const int count = CountOf(Bricks()->Bricks());
  Drive::Finger& holding = app.GetFinger(1);
  holding.Down("Rainbow");
  app.GetFinger(2).Tap("RightArrow");
  holding.MoveBy({0, -300}, 0.3f);
  app.Step(0.2f);
  holding.Up();
  app.Step(1);
  EXPECT_EQ(CountOf(Bricks()->Bricks()), count);
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
