#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "content/drive/DriveTime.h"
#include "tests/journeys/DriveJourney.h"

namespace Testing {
namespace {

using namespace GoForADrive;
using States = DriveTimeSceneController::GameStates;

// The road activity, played by a finger that steers round whatever is ahead in its lane: on its own, or reached from
// the home screen in the drive, where it has its sound.
class DriveTimeJourney : public testing::Test {
 protected:
  explicit DriveTimeJourney(bool inCarousel)
      : app(inCarousel ? std::make_unique<DriveApp>(Content::GoForADrive::DriveTime.index)
                       : std::make_unique<Drive::Driver>(Content::Drive::DriveTimeScene)) {
    scene = DriveTimeSceneController::Instance();
  }

  int Slots(bool filled) const {
    return static_cast<int>(std::ranges::count_if(scene->counterUIController->counterUI, [&](auto slot) {
      return filled ? slot->IsFilled() : slot.template As<DriveTimeCounterUIElement>()->IsActive;
    }));
  }
  bool SeatedAll() const {
    return std::ranges::all_of(scene->Tokkels(), [](auto figure) { return figure->IsInCar(); });
  }

  int LaneAt(float z) const {
    const auto& lanes = scene->lanes;
    return static_cast<int>(
        std::ranges::min_element(lanes, {}, [&](auto lane) { return std::abs(lane->ZOverride() - z); }) -
        lanes.begin());
  }
  bool IsAhead(int lane, float carX) const {
    return std::ranges::any_of(scene->ActiveNPCVehicles(), [&](auto vehicle) {
      return vehicle->IsActive && vehicle->Lane() == lane && vehicle->Position().x > carX - 4 &&
             vehicle->Position().x < carX + 10;
    });
  }
  // Drags the car into a lane that is clear ahead, when its own is not, or when it is held up between two.
  void Steer() {
    const Vec3 car = scene->Car()->Position();
    const int lane = LaneAt(car.z);
    if (!IsAhead(lane, car.x) && !scene->Car()->IsCursed()) return app->Step(0.25f);
    for (int other = 0; other < CountOf(scene->lanes); ++other) {
      if (other == lane || IsAhead(other, car.x)) continue;
      app->Drag(scene->Car(), Vec3{car.x + 1, 0, scene->lanes.at(other)->ZOverride()}, 1.6f);
      return;
    }
    app->Step(0.25f);
  }
  void DriveUntil(const std::function<bool()>& condition, float limit) {
    for (float t = 0; !condition(); t += 0.25f) {
      if (t > limit) throw std::runtime_error("the drive did not get there");
      Steer();
    }
  }

  // Up to the family getting out at the first stop.
  void PassTheFirstWave() {
    app->Step(1);
    EXPECT_EQ(Slots(false), 2);
    EXPECT_EQ(Slots(true), 0);
    int mostFilled = 0;
    DriveUntil(
        [&] {
          mostFilled = std::max(mostFilled, Slots(true));
          return scene->GameState() == States::Stopping;
        },
        120);
    EXPECT_EQ(mostFilled, 2);
    app->WaitUntil([&] { return scene->GameState() == States::Stopped; }, 40);
    EXPECT_EQ(scene->ActiveStoppingBackground()->StoppingType(), scene->stoppingOrder.at(0));
    app->WaitUntil([&] { return std::ranges::none_of(scene->Tokkels(), [](auto f) { return f->IsInCar(); }); }, 5);
  }
  // Once the road is clear, a tap on the car calls them back, and they drive on to a longer wave.
  void DriveOn() {
    const auto& waves = scene->difficultyScale;
    const int nextWave = waves.at(std::min(++stopsLeft, CountOf(waves) - 1));
    app->WaitUntil([&] { return !scene->IsNPCVehicleBlocking() && Slots(true) == 0; }, 60);
    app->Tap(scene->Car());
    app->WaitUntil([&] { return scene->GameState() == States::Driving; }, 20);
    EXPECT_TRUE(SeatedAll());
    app->WaitUntil([&] { return scene->Car()->IsInteractive() && Slots(false) == nextWave; }, 6);
    EXPECT_EQ(app->ErrorCount(), 0);
  }

  // Drives through the next wave to the stop after it.
  void DriveToTheNextStop() {
    DriveUntil([&] { return scene->GameState() == States::Stopping; }, 240);
    app->WaitUntil([&] { return scene->GameState() == States::Stopped; }, 40);
  }

  std::unique_ptr<Drive::Driver> app;
  Ref<DriveTimeSceneController> scene;
  int stopsLeft = 0;
};

class DriveTimeOnItsOwn : public DriveTimeJourney {
 protected:
  DriveTimeOnItsOwn() : DriveTimeJourney(false) {}
};

class DriveTimeInCarousel : public DriveTimeJourney {
 protected:
  DriveTimeInCarousel() : DriveTimeJourney(true) {}
};

TEST_F(DriveTimeOnItsOwn, PassesAWaveStopsAndDrivesOnWithALongerRow) {
  PassTheFirstWave();
  DriveOn();
}

TEST_F(DriveTimeInCarousel, SoundsAsItIsPlayed) {
  const Drive::JournalPage start = app->TakeJournal();
  EXPECT_THAT(start.sounds, testing::Contains(GoForADrive_AudioID::SFX::gfd_drivetime_fennick_car_engine_loop));
  EXPECT_THAT(start.events, testing::Contains(DriveTimeSceneController::startDriveTimeMusic));
  PassTheFirstWave();
  const Drive::JournalPage drive = app->TakeJournal();
  EXPECT_THAT(drive.sounds,
              testing::IsSupersetOf({"sfx_gfd_drivetime_collectable_appear", "sfx_gfd_drivetime_collectable_collected",
                                     "sfx_gfd_drivetime_fennick_car_engine_stop"}));
  EXPECT_THAT(drive.events, testing::Contains(DriveTimeSceneController::startDriveTimeLaybyMusic));
  DriveOn();
  EXPECT_THAT(app->TakeJournal().events, testing::Contains(DriveTimeSceneController::stopDriveTimeLaybyMusic));
}

TEST_F(DriveTimeInCarousel, TheCarLeapsAndChangesLanesAndFillsUpAtThePetrolStation) {
  using namespace GoForADrive_AudioID::SFX;
  const Ref<DriveTimeCar> car = scene->Car();
  PassTheFirstWave();
  DriveOn();

  // A quick stroke up takes the car into the far lane; a tap makes it leap ahead.
  Drive::Finger& finger = app->GetFinger();
  finger.Down(car);
  finger.MoveBy({0, 300}, 0.1f);
  finger.Up();
  app->Step(1.5f);
  EXPECT_EQ(LaneAt(car->Position().z), 0);
  const float x = car->Position().x;
  app->Step(1);
  app->Tap(car);
  app->Step(1);
  EXPECT_GT(car->Position().x, x + 1.5f);

  DriveToTheNextStop();
  using Stops = AbstractDriveTimeOneShotBackground::StoppingTypes;
  ASSERT_THAT(scene->stoppingOrder, testing::Contains(Stops::Petrol));
  while (scene->ActiveStoppingBackground()->StoppingType() != Stops::Petrol) {
    DriveOn();
    DriveToTheNextStop();
  }
  const auto petrol = scene->ActiveStoppingBackground().As<DriveTimeOneShotBackgroundPetrolStation>();
  const Ref<DriveTimeChargingUI> gauge = scene->chargingUI;
  app->Step(2.8f);
  EXPECT_FALSE(gauge->IsActive);
  app->Step(0.4f);
  EXPECT_TRUE(gauge->IsActive);
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.3f);

  // While nobody holds the nozzle, a tap on the car only wobbles it on the pump.
  app->TakeJournal();
  app->Tap(car);
  app->Step(0.15f);
  EXPECT_FALSE(Approximately(petrol->hoseHandle->group->LocalRotation(), Identity));
  app->Step(1);
  EXPECT_TRUE(petrol->hoseHandle->GetBrickConnectivity()->IsConnectedTo(petrol->hoseStation->GetBrickConnectivity()));
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.3f);
  EXPECT_EQ(scene->GameState(), States::Stopped);

  app->Drag(petrol->hoseHandle, car->PetrolCapBrickConnectivity()->GetNode()->Position());
  const Drive::JournalPage attached = app->TakeJournal();
  EXPECT_THAT(attached.sounds, testing::Contains(gfd_drivetime_petrol_nozzle_attach));
  EXPECT_THAT(attached.events, testing::Contains(DriveTimeCar::resumePetrolRefill));
  EXPECT_TRUE(petrol->hoseHandle->GetBrickConnectivity()->IsConnectedTo(car->PetrolCapBrickConnectivity()));
  // It fills at a steady pace, from 0.3 in 3.15 s: the rest takes (1 - fill) x 4.5 s.
  const float fill = gauge->FillAmount();
  EXPECT_GT(fill, 0.3f);
  float left = 0;
  for (; !gauge->IsFilled(); left += Time::Delta()) app->StepOnce();
  EXPECT_NEAR(left, (1 - fill) * 4.5f, 0.05f);
  EXPECT_TRUE(scene->ActiveStoppingBackground()->IsComplete);
  app->Step(0.3f);
  for (auto figure : scene->Tokkels()) {
    const Ref<Animator> animator = figure->AnimationDriver();
    EXPECT_EQ(animator->CurrentState(animator->LayerIndex("Actions")).name, AnimatorId("Cheer")) << figure->Name();
  }
  app->Step(1);
  EXPECT_FALSE(gauge->IsActive);

  // Full, a tap on the car has Koshel take the nozzle out, and the next one takes the family off.
  app->WaitUntil([&] { return !scene->IsNPCVehicleBlocking() && Slots(true) == 0; }, 60);
  app->Tap(car);
  app->WaitUntil([&] { return Contains(scene->Koshel()->HeldBricks(), petrol->hoseHandle->GetBrickConnectivity()); },
                 10);
  DriveOn();
  EXPECT_TRUE(petrol->hoseHandle->GetBrickConnectivity()->IsConnectedTo(petrol->hoseStation->GetBrickConnectivity()));
}

}  // namespace
}  // namespace Testing
