#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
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
  // Drags the car into a lane that is clear ahead, when its own is not.
  void Steer() {
    const Vec3 car = scene->Car()->Position();
    const int lane = LaneAt(car.z);
    if (!IsAhead(lane, car.x)) return app->Step(0.25f);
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
  // Once the road is clear, a tap on the car calls them back, and they drive on.
  void DriveOn() {
    app->WaitUntil([&] { return !scene->IsNPCVehicleBlocking() && Slots(true) == 0; }, 60);
    app->Tap(scene->Car());
    app->WaitUntil([&] { return scene->GameState() == States::Driving; }, 20);
    EXPECT_TRUE(SeatedAll());
    app->WaitUntil([&] { return scene->Car()->IsInteractive() && Slots(false) == 4; }, 6);
    EXPECT_EQ(app->ErrorCount(), 0);
  }

  std::unique_ptr<Drive::Driver> app;
  Ref<DriveTimeSceneController> scene;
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

}  // namespace
}  // namespace Testing
