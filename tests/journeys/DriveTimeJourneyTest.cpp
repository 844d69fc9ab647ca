#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace GoForADrive;
using States = DriveTimeSceneController::GameStates;

// The road activity on its own, played by a finger that steers round whatever is ahead in its lane.
class DriveTimeJourney : public testing::Test {
 protected:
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
    if (!IsAhead(lane, car.x)) return app.Step(0.25f);
    for (int other = 0; other < CountOf(scene->lanes); ++other) {
      if (other == lane || IsAhead(other, car.x)) continue;
      app.Drag(scene->Car(), Vec3{car.x + 1, 0, scene->lanes.at(other)->ZOverride()}, 1.6f);
      return;
    }
    app.Step(0.25f);
  }
  void DriveUntil(const std::function<bool()>& condition, float limit) {
    for (float t = 0; !condition(); t += 0.25f) {
      if (t > limit) throw std::runtime_error("the drive did not get there");
      Steer();
    }
  }

  Drive::Driver app{"SCN_GoForADrive_DriveTime"};
  Ref<DriveTimeSceneController> scene = DriveTimeSceneController::Instance();
};

TEST_F(DriveTimeJourney, PassesAWaveStopsAndDrivesOnWithALongerRow) {
  app.Step(1);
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

  app.WaitUntil([&] { return scene->GameState() == States::Stopped; }, 40);
  EXPECT_EQ(scene->ActiveStoppingBackground()->StoppingType(), scene->stoppingOrder.at(0));
  app.WaitUntil([&] { return std::ranges::none_of(scene->Tokkels(), [](auto f) { return f->IsInCar(); }); }, 5);
  app.WaitUntil([&] { return !scene->IsNPCVehicleBlocking() && Slots(true) == 0; }, 60);

  app.Tap(scene->Car());
  app.WaitUntil([&] { return scene->GameState() == States::Driving; }, 20);
  EXPECT_TRUE(SeatedAll());
  app.WaitUntil([&] { return scene->Car()->IsInteractive() && Slots(false) == 4; }, 6);
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
