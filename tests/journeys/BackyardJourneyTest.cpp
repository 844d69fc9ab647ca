#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Backyard/BackyardChores.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophone.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneSceneController.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "content/house/AroundTheHouseScenes.h"
#include "content/house/BackyardScene.h"
#include "engine/platform/Preferences.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tests/journeys/CarouselJourney.h"
#include "tests/support/Testing.h"
#include "tools/drive/Target.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
namespace SFX = AroundTheHouse_AudioID::SFX;

// The backyard reached from the home screen, by touch alone: the family at their chores, each chore sent on by a tap,
// and the magic xylophone stopping time for a pose and letting it run again.
class BackyardJourney : public testing::Test {
 protected:
  static Ref<MagicXylophoneSceneController> Scene() { return MagicXylophoneSceneController::Instance(); }
  static Vec3 Origin() { return Scene()->GetNode()->Position(); }
  static bool Holds(Ref<Tokkel> figure, Ref<BaseDraggableBrick> tool) {
    return Contains(figure->HeldBricks(), tool->GetBrickConnectivity());
  }
  static bool AllFrozen(bool frozen) {
    return std::ranges::all_of(Scene()->tokkels, [&](auto figure) { return figure->IsFrozen() == frozen; });
  }
  // At work: in its chore and, with a tool, holding it.
  static bool AtWork(Ref<MagicXylophoneTokkel> figure, Ref<AbstractActivityController> chore,
                     Ref<BaseDraggableBrick> tool) {
    return figure->CurrentActivity() == chore && chore->IsInThisActivity(figure) && (!tool || Holds(figure, tool));
  }

  HouseApp app{Content::AroundTheHouse::Backyard.index};
};

TEST_F(BackyardJourney, EachChoreGoesOnFromATapAndTheXylophoneStopsTimeForAPose) {
  const std::vector<std::string> keysBefore = Preferences::Keys();
  app.Step(1);
  const auto scene = Scene();
  const auto koshel = scene->Koshel(), zorbin = scene->Zorbin(), tuvva = scene->Tuvva(), ramsa = scene->Ramsa();

  // Each goes to its favourite chore, and three of them take their tools to work.
  app.WaitUntil([&] { return AtWork(koshel, scene->carWashingActivity, scene->hoseHandle); }, 8);
  app.WaitUntil([&] { return AtWork(zorbin, scene->carBubblesActivity, scene->brush); }, 8);
  app.WaitUntil([&] { return AtWork(tuvva, scene->wateringFlowersActivity, scene->wateringCan); }, 8);
  app.WaitUntil([&] { return AtWork(ramsa, scene->muddyPuddleActivity, nullptr); }, 8);
  app.WaitUntil([&] { return Contains(scene->muddyPuddleActivity->TokkelsInPuddle(), Ref<Tokkel>(ramsa)); }, 8);

  // The hose: a tap on the car sends Koshel there to spray, until the spraying ends.
  app.Step(4);
  app.TakeJournal();
  app.Tap(scene->car->Find("Touch"));
  app.WaitForSound(SFX::ath_magicxylophone_squirting_water_hose_loop, 12);
  app.WaitForSound(SFX::ath_magicxylophone_squirting_water_hose_loop_end, 6);

  // The brush in Zorbin's paw: a tap sends him to scrub somewhere else.
  app.TakeJournal();
  app.Tap(scene->brush);
  app.WaitForSound(SFX::ath_magicxylophone_car_cleaning_scrubbing_loop, 12);
  app.WaitForSound(SFX::ath_magicxylophone_car_cleaning_scrubbing_loop_end, 6);

  // The watering can, taken from Tuvva and left on the lawn: she fetches it and waters again.
  app.Drag(scene->wateringCan, Origin() + Vec3{-4.5f, 0.5f, -5});
  app.WaitUntil([&] { return !Holds(tuvva, scene->wateringCan); }, 2, "the can left her paw");
  app.TakeJournal();
  app.WaitUntil([&] { return AtWork(tuvva, scene->wateringFlowersActivity, scene->wateringCan); }, 12,
                "Tuvva fetched the can");
  app.WaitForSound(SFX::ath_magicxylophone_watering_can_loop, 12);
  app.WaitForSound(SFX::ath_magicxylophone_watering_can_loop_end, 8);

  // The puddle: a tap on Ramsa makes her jump again.
  const int jumpsBefore = ramsa->ContinueCurrentAction();
  app.Tap(ramsa);
  app.WaitUntil([&] { return ramsa->ContinueCurrentAction() > jumpsBefore; }, 2, "she jumped");
  EXPECT_TRUE(scene->muddyPuddleActivity->IsInThisActivity(ramsa));

  // Time stops for everyone, with the xylophone's tune, and the backyard's music stops.
  app.TakeJournal();
  app.Tap(scene->xylophone);
  EXPECT_TRUE(AllFrozen(true));
  app.Step(1);
  const auto stopped = app.TakeJournal();
  EXPECT_THAT(stopped.sounds, testing::Contains(SFX::ath_magic_xylophone_ontap));
  EXPECT_THAT(stopped.events, testing::Contains("stopMagicXylophoneMusicLoop"));
  EXPECT_FALSE(scene->IsMusicPlaying());

  // Ramsa is carried out of the puddle and stays where she is put, still frozen.
  const Vec3 posed = Origin() + Vec3{1.5f, 0, -4.5f};
  app.Drag(ramsa, posed + Up * 0.8f);
  app.Step(2);
  EXPECT_TRUE(ramsa->IsFrozen());
  EXPECT_LT(Magnitude(WithY(ramsa->Position() - posed, 0)), 1.2f);

  // Time runs again: she tumbles or takes fright, and goes back to her puddle; the others to their tools.
  app.Tap(scene->xylophone);
  EXPECT_TRUE(AllFrozen(false));
  app.Step(0.1f);
  EXPECT_THAT(app.TakeJournal().events, testing::Contains("startMagicXylophoneMusicLoop"));
  EXPECT_TRUE(scene->IsMusicPlaying());
  app.WaitUntil([&] { return Contains(scene->muddyPuddleActivity->TokkelsInPuddle(), Ref<Tokkel>(ramsa)); }, 15);
  app.WaitUntil([&] { return AtWork(tuvva, scene->wateringFlowersActivity, scene->wateringCan); }, 8);
  app.WaitForSound(SFX::ath_magicxylophone_watering_can_loop, 15);

  EXPECT_EQ(Preferences::Keys(), keysBefore) << "the backyard keeps nothing";
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Walking up beside the car's near flank, Tuvva stopped against the body right behind Koshel at his place by its
// front, hidden by the two of them from every finger. Koshel still reaches that place.
TEST(BackyardCar, NobodyStopsHiddenBesideTheCarBehindOneAtWorkThere) {
  Drive::Driver app(App::Options{.scene = Content::AroundTheHouse::Backyard.address, .size = {1024, 768}});
  app.Step(2);
  const auto scene = MagicXylophoneSceneController::Instance();
  const Ref<Node> car = scene->car;
  const auto koshel = scene->Koshel(), tuvva = scene->Tuvva();
  const auto walk = [&](Ref<Tokkel> figure, Vec3 to, const std::function<void()>& meanwhile) {
    bool arrived = false;
    figure->GoToDestination(to, {Unowned, [&] { arrived = true; }});
    for (int i = 0; i < 600 && !arrived; ++i) {
      meanwhile();
      app.StepOnce();
    }
    EXPECT_TRUE(arrived);
  };
  const Vec3 place = scene->GetNode()->Find("Backyard/Drive/Place2")->Position();
  walk(koshel, place, [] {});
  EXPECT_LT(Distance(koshel->Position(), place), 0.3f) << "Koshel stands at his place";
  for (const Vec3& beside : {Vec3{1.6f, 0, 1.2f}, Vec3{1.9f, 0, 0.9f}, Vec3{1.4f, 0, 1.7f}}) {
    walk(tuvva, car->Position() + car->Rotation() * beside, [&] { koshel->GetNode()->SetPosition(place); });
    EXPECT_TRUE(Drive::ReachablePoint(tuvva->GetNode()))
        << fmt::format("sent beside the car at {}, she stands at {}", beside,
                       Inverse(car->Rotation()) * (tuvva->Position() - car->Position()));
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
