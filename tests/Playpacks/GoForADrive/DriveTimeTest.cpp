#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "activity/sound/SoundPlayer.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace GoForADrive;
using States = DriveTimeSceneController::GameStates;

// The road activity on its own, driven through its controller.
class DriveTimeTest : public testing::Test {
 protected:
  DriveTimeTest() { app.Step(1); }

  int FilledSlots() const {
    return static_cast<int>(std::ranges::count_if(counter->counterUI, [](auto slot) { return slot->IsFilled(); }));
  }
  // Vehicles that a child has not dodged stop the road for good; here they are simply taken off it.
  void ClearTheRoad() {
    for (auto vehicle : Snapshot(scene->ActiveNPCVehicles())) {
      if (vehicle->IsActive) vehicle->Remove();
    }
  }

  Drive::Driver app{"SCN_GoForADrive_DriveTime"};
  Ref<DriveTimeSceneController> scene = DriveTimeSceneController::Instance();
  Ref<DriveTimeCounterUIController> counter = scene->counterUIController;
  Ref<Node> passed = scene->GetNode()->AddChild("Passed", {0, 2, 0});
};

TEST_F(DriveTimeTest, AVehicleThatGetsAheadBeforeItsIconLandsTakesThatIconsSlotWithIt) {
  scene->GreyNomadHasBeenPassed(passed);
  scene->GreyNomadHasTakenBackItsRightfulPlaceInTheOrderOfHumanity();
  app.Step(2);
  EXPECT_EQ(scene->CollectableCount(), 0);
  EXPECT_EQ(FilledSlots(), 0);

  // Once landed, the slot itself is taken back.
  scene->GreyNomadHasBeenPassed(passed);
  scene->GreyNomadHasBeenPassed(passed);
  app.Step(2);
  ASSERT_EQ(FilledSlots(), 2);
  scene->GreyNomadHasTakenBackItsRightfulPlaceInTheOrderOfHumanity();
  app.Step(1);
  EXPECT_EQ(FilledSlots(), 1);
  EXPECT_EQ(scene->CollectableCount(), 1);
  EXPECT_TRUE(counter->Slot(0)->IsFilled());
}

TEST_F(DriveTimeTest, PassesCountOnlyWhileTheChildDrivesAndOnlyUpToEighteen) {
  scene->Car()->CancelMovement();
  scene->GreyNomadHasBeenPassed(passed);
  EXPECT_EQ(scene->CollectableCount(), 0);
  scene->Car()->EnableMovement();
  scene->GreyNomadHasBeenPassed(passed);
  app.Step(2);
  scene->Car()->CancelMovement();
  scene->GreyNomadHasTakenBackItsRightfulPlaceInTheOrderOfHumanity();
  EXPECT_EQ(scene->CollectableCount(), 1);
  EXPECT_EQ(FilledSlots(), 1);

  scene->Car()->EnableMovement();
  counter->EnableCounterUI(DriveTimeSceneController::collectableAmount);
  for (int i = 0; i < 20; ++i) scene->GreyNomadHasBeenPassed(passed);
  app.Step(2);
  EXPECT_EQ(scene->CollectableCount(), DriveTimeSceneController::collectableAmount);
  EXPECT_EQ(FilledSlots(), DriveTimeSceneController::collectableAmount);
}

TEST_F(DriveTimeTest, EachCamperTakesTheFirstEngineSoundThatIsFreeAndTractorsShareTwo) {
  using Types = DriveTimeParallaxingNPCVehicle::VehicleTypes;
  const auto vehicleOf = [&](Types type) {
    for (auto vehicle : scene->NPCVehiclePool()) {
      if (vehicle->VehicleType() == type) return vehicle;
    }
    throw std::runtime_error("no such vehicle");
  };
  const auto camper = vehicleOf(Types::Basic), tractor = vehicleOf(Types::Tractor);
  const auto play = [&](const char* id) { Audio::SoundPlayer::Instance()->PlaySoundOnTransform(id, passed); };
  EXPECT_EQ(scene->GetAudioIndex(camper), 1);
  play("sfx_gfd_drivetime_NPC_car_driving_01");
  play("sfx_gfd_drivetime_NPC_car_driving_03");
  EXPECT_EQ(scene->GetAudioIndex(camper), 2);
  play("sfx_gfd_drivetime_NPC_car_driving_02");
  play("sfx_gfd_drivetime_NPC_car_driving_04");
  EXPECT_EQ(scene->GetAudioIndex(camper), 5);
  play("sfx_gfd_drivetime_NPC_car_driving_05");
  EXPECT_EQ(scene->GetAudioIndex(camper), 1);

  EXPECT_EQ(scene->GetAudioIndex(tractor), 1);
  play("sfx_gfd_drivetime_NPC_tractor_driving_01");
  EXPECT_EQ(scene->GetAudioIndex(tractor), 2);
  play("sfx_gfd_drivetime_NPC_tractor_driving_02");
  EXPECT_EQ(scene->GetAudioIndex(tractor), 1);
}

TEST_F(DriveTimeTest, SlotsSwitchOnPopInAndFallOff) {
  EXPECT_TRUE(counter->Slot(1)->IsActive);
  EXPECT_FALSE(counter->Slot(2)->IsActive);

  counter->EnableCounterUI(40);
  EXPECT_TRUE(std::ranges::all_of(counter->counterUI,
                                  [](auto slot) { return slot.template As<DriveTimeCounterUIElement>()->IsActive; }));
  counter->DisableCounterUI(16);
  EXPECT_TRUE(counter->Slot(1)->IsActive);
  EXPECT_FALSE(counter->Slot(2)->IsActive);
  counter->ScaleUpCounterUI(18);
  counter->ScaleUpCounterUI(5);
  EXPECT_TRUE(counter->Slot(5)->IsActive);

  // Revealed while it falls, it stops falling and sits at rest.
  const auto slot = counter->Slot(0);
  slot->Reveal();
  slot->Hide();
  slot->Fall();
  app.Step(0.3f);
  ASSERT_GT(Distance(slot->filled->GetNode()->LocalPosition(), Zero), 1);
  slot->Reveal();
  app.Step(0.5f);
  EXPECT_TRUE(slot->IsFilled());
  EXPECT_EQ(slot->filled->GetNode()->LocalPosition(), Zero);
  EXPECT_FLOAT_EQ(slot->filled->color.a, 1);
}

TEST_F(DriveTimeTest, TheFamilyLeavesAStopOnlyOnceTheRoadIsClearAndAllAreSeated) {
  app.WaitUntil([&] { return !scene->ActiveNPCVehicles().empty(); }, 10);
  app.WaitUntil(
      [&] {
        if (scene->GameState() == States::Driving) ClearTheRoad();
        return scene->GameState() == States::Stopped;
      },
      60);
  ASSERT_TRUE(scene->ActiveStoppingBackground());
  EXPECT_EQ(scene->ActiveStoppingBackground()->StoppingType(), scene->stoppingOrder.at(0));
  app.WaitUntil([&] { return std::ranges::none_of(scene->Tokkels(), [](auto figure) { return figure->IsInCar(); }); },
                5);

  // Traffic passes the parked car, and the counter empties.
  app.WaitUntil([&] { return !scene->ActiveNPCVehicles().empty(); }, 5);
  app.Tap(scene->Car());
  app.Step(4);
  EXPECT_EQ(scene->GameState(), States::Stopped);
  EXPECT_EQ(FilledSlots(), 0);
  app.WaitUntil([&] { return !scene->IsNPCVehicleBlocking(); }, 60);

  // The first tap calls them back; the last one seated takes the family off.
  app.Tap(scene->Car());
  app.WaitUntil([&] { return scene->GameState() == States::Driving; }, 20);
  EXPECT_TRUE(std::ranges::all_of(scene->Tokkels(), [](auto figure) { return figure->IsInCar(); }));
  app.WaitUntil([&] { return scene->Car()->IsInteractive(); }, 5);
  app.WaitUntil([&] { return counter->Slot(3)->IsActive; }, 5);
}

TEST_F(DriveTimeTest, AVehicleTakenOffTheRoadWhileItHoldsUpTheCarLetsItGo) {
  const Ref<DriveTimeCar> car = scene->Car();
  app.WaitUntil([&] { return std::ranges::any_of(scene->ActiveNPCVehicles(), [](auto v) { return v->IsActive; }); });
  const auto vehicle = *std::ranges::find_if(scene->ActiveNPCVehicles(), [](auto v) { return v->IsActive; });
  vehicle->GetNode()->SetPosition(car->Position());
  app.Step(0.2f);
  ASSERT_TRUE(car->IsCursed());
  vehicle->Remove();
  app.Step(0.2f);
  EXPECT_FALSE(car->IsCursed());
}

}  // namespace
}  // namespace Testing
