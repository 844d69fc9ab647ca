#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeConsumables.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Packing/ImperfectPackingSceneController.h"
#include "content/drive/DriveTime.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"
#include "tests/journeys/CarouselJourney.h"
#include "tools/drive/Target.h"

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
    WatchThePassing();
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
    Wait([&] { return scene->GameState() == States::Stopped; }, 40);
    EXPECT_EQ(scene->ActiveStoppingBackground()->StoppingType(), scene->stoppingOrder.at(0));
    Wait([&] { return std::ranges::none_of(scene->Tokkels(), [](auto f) { return f->IsInCar(); }); }, 5);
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
    Wait([&] { return scene->GameState() == States::Stopped; }, 40);
  }

  // The vehicles that pass the car as it pulls in and stands, once the road is clear again.
  int VehiclesPassingTheStop() {
    app->WaitUntil(
        [&] {
          WatchThePassing();
          return passed > 0 && !scene->IsNPCVehicleBlocking();
        },
        60);
    return std::exchange(passed, 0);
  }
  // Those that take to the road once the car has been taken over. Each comes from the pool, so one vehicle may pass
  // twice, and may start again at the back in the step it has left the road.
  void WatchThePassing() {
    for (auto vehicle : scene->NPCVehiclePool()) {
      const std::optional<float> x = vehicle->IsActive ? std::optional(vehicle->Position().x) : std::nullopt;
      const std::optional<float> was = std::exchange(passing[vehicle], x);
      if (x && (!was || *x < *was - 5) && !scene->Car()->IsInteractive()) ++passed;
    }
  }
  void Pass(float seconds) {
    const float until = Time::Now() + seconds;
    Wait([&] { return Time::Now() >= until; }, seconds + 1);
  }
  // Waits, keeping count of the vehicles that pass.
  void Wait(const std::function<bool()>& condition, float limit) {
    app->WaitUntil(
        [&] {
          WatchThePassing();
          return condition();
        },
        limit);
  }
  template <class Activity>
  bool IsIn(Ref<DriveTimeTokkel> figure) const {
    return static_cast<bool>(figure->CurrentActivity().As<Activity>());
  }

  std::unique_ptr<Drive::Driver> app;
  Ref<DriveTimeSceneController> scene;
  int stopsLeft = 0;
  std::map<DriveTimeSceneController::Vehicle, std::optional<float>> passing;
  int passed = 0;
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

// A figure pulled out of the moving car was left on the road, where the campers that queue behind the car hid it.
TEST_F(DriveTimeOnItsOwn, NoFingerTakesAFigureOutOfTheCarOnTheRoad) {
  app->Step(1);
  for (auto figure : scene->Tokkels()) {
    app->Drag(figure, Vec3{figure->Position().x - 1, 0, scene->lanes.back()->ZOverride()}, 1);
    EXPECT_TRUE(figure->IsInCar());
  }
}

// Zorbin touched as he jumped out was the active figure, and a tap on the ground sent him there from the toilet's door:
// he never went in, and stood untouchable in the toilet's activity for good, with the family unable to leave.
TEST_F(DriveTimeOnItsOwn, ATapOnTheGroundLeavesZorbinOnHisWayToTheToilet) {
  const auto zorbin = scene->Zorbin();
  DriveUntil([&] { return scene->GameState() == States::Stopped; }, 160);
  Wait([&] { return !zorbin->IsInCar(); }, 5);
  app->Tap(zorbin);
  Wait([&] { return IsIn<DriveTimeToiletActivity>(zorbin); }, 3);
  app->Step(0.5f);
  app->Tap(Vec3{scene->Car()->Position().x - 4, 0, scene->Car()->Position().z + 2.5f});
  Wait([&] { return !IsIn<DriveTimeToiletActivity>(zorbin); }, 15);
  EXPECT_TRUE(IsIn<DriveTimeWaveTimeoutActivity>(zorbin));
}

// Let go over the parked car, Koshel was set down where the ray through the finger met the ground behind it, and the
// car and its canopy hid her from every finger.
TEST_F(DriveTimeOnItsOwn, AFigureLetGoOverTheParkedCarStaysWithinReach) {
  PassTheFirstWave();
  Wait([&] { return scene->scrollingBackgroundController->SpeedMultiplier == 0; }, 30);
  Wait([&] { return !IsIn<DriveTimeToiletActivity>(scene->Zorbin()); }, 15);
  const Vec3 car = scene->Car()->Position();
  for (auto figure : scene->Tokkels()) {
    for (const Vec3& over : {Vec3{-2, 1.7f, 1}, {-1, 3.4f, 1}, {0, 2.5f, 1}, {1, 2.5f, 1}, {1, 3.4f, 0}}) {
      app->Drag(figure, car + over);
      app->Step(3);
      EXPECT_TRUE(Drive::ReachablePoint(figure->GetNode()))
          << fmt::format("{} let go over {} stands at {}", figure->Name(), over, figure->Position() - car);
    }
  }
}

// The family's cheer at a full tank cut short the fall of Zorbin, let go high over the shop just before, and left him
// hanging in the air.
TEST_F(DriveTimeOnItsOwn, AFigureFallingAsTheTankFillsUpLandsAndCheers) {
  using Stops = AbstractDriveTimeOneShotBackground::StoppingTypes;
  PassTheFirstWave();
  DriveOn();
  DriveToTheNextStop();
  const auto petrol = scene->ActiveStoppingBackground().As<DriveTimeOneShotBackgroundPetrolStation>();
  ASSERT_TRUE(petrol);
  Wait([&] { return scene->scrollingBackgroundController->SpeedMultiplier == 0; }, 30);
  app->Drag(petrol->hoseHandle, scene->Car()->PetrolCapBrickConnectivity()->GetNode()->Position());
  const Ref<DriveTimeChargingUI> gauge = scene->chargingUI;
  ASSERT_GT(gauge->FillAmount(), 0.3f);

  const auto zorbin = scene->Zorbin();
  Drive::Finger& finger = app->GetFinger();
  finger.Down(zorbin);
  finger.MoveTo(Vec2{0.75f, 0.97f} * Screen::Size(), 0.3f);
  while ((1 - gauge->FillAmount()) * 4.5f > 0.1f) app->StepOnce();
  finger.Up();
  ASSERT_TRUE(zorbin->IsAboveTheGround());
  Wait([&] { return gauge->IsFilled(); }, 1);
  app->Step(0.3f);
  const Ref<Animator> animator = zorbin->AnimationDriver();
  EXPECT_EQ(animator->CurrentState(animator->LayerIndex("Actions")).name, AnimatorId("Cheer"));
  app->Step(2);
  EXPECT_FALSE(zorbin->IsAboveTheGround());
  EXPECT_LT(zorbin->Position().y, 0.4f);
  EXPECT_EQ(scene->ActiveStoppingBackground()->StoppingType(), Stops::Petrol);
}

// Back from the window game at a stop, the camera eased on to where it rests on the road, and the figures idling behind
// the parked car went out of sight at the top.
TEST_F(DriveTimeInCarousel, BackAtAStopTheFiguresBesideTheCarStayInView) {
  PassTheFirstWave();
  Pass(14);
  auto& carousel = static_cast<DriveApp&>(*app);
  carousel.SlideRight();
  app->Step(60);
  carousel.SlideLeft();
  Pass(15);
  for (auto figure : scene->Tokkels()) app->Tap(figure);
}

// Come back to as a stop creeps in, the camera slid to the stop's framing far along the road and turned from there to
// the road's middle, looking back down the road across the packing: a finger took Koshel there and carried him onto the
// road, where no finger found him once the packing was on show again.
TEST_F(DriveTimeInCarousel, BackAsAStopCreepsInNothingOfThePackingIsInView) {
  app->Step(1);
  DriveUntil([&] { return scene->GameState() == States::Stopping; }, 120);
  auto& carousel = static_cast<DriveApp&>(*app);
  carousel.SlideRight();
  carousel.SlideLeft();
  ASSERT_GT(scene->scrollingBackgroundController->SpeedMultiplier, 0);
  const auto packing = ImperfectPackingSceneController::Instance();
  ASSERT_TRUE(packing);
  for (float t = 0; t < 7; t += Time::StepSeconds) {
    for (const auto& figure : {packing->ZorbinTokkel(), packing->KoshelTokkel()}) {
      ASSERT_FALSE(Utils::IsVisibleByCamera(figure->Position() + Up * 0.6f, Camera::Main()))
          << figure->GetNode()->Name() << " after " << t << " s";
    }
    app->StepOnce();
  }
  app->WaitUntil([&] { return scene->GameState() == States::Stopped; }, 40);
  for (auto figure : scene->Tokkels()) app->Tap(figure);
  EXPECT_EQ(app->ErrorCount(), 0);
}

// Left as the countdown to the first stop begins, and come back to, it sends another wave with no stop before it to
// empty the row and grow it: its campers filled slots that did not show, and one that got ahead again fell off out of
// sight.
TEST_F(DriveTimeInCarousel, AWaveSentOnTheWayBackHasASlotOnShowForEachCamper) {
  app->Step(1);
  DriveUntil([&] { return Slots(true) == 2 && !scene->IsNPCVehicleBlocking(); }, 120);
  ASSERT_EQ(scene->GameState(), States::Driving);
  auto& carousel = static_cast<DriveApp&>(*app);
  carousel.SlideRight();
  carousel.SlideLeft();
  app->WaitUntil([&] { return scene->IsNPCVehicleBlocking(); }, 3);
  EXPECT_EQ(Slots(false), 2 + scene->difficultyScale.at(1));

  const auto filledOutOfSight = [&] {
    return std::ranges::count_if(scene->counterUIController->counterUI, [](auto slot) {
      return slot->IsFilled() && !slot.template As<DriveTimeCounterUIElement>()->IsActive;
    });
  };
  int mostFilled = 0, mostOutOfSight = 0;
  DriveUntil(
      [&] {
        mostOutOfSight = std::max(mostOutOfSight, static_cast<int>(filledOutOfSight()));
        mostFilled = std::max(mostFilled, Slots(true));
        return !scene->IsNPCVehicleBlocking();
      },
      180);
  EXPECT_EQ(mostOutOfSight, 0);
  EXPECT_GT(mostFilled, 2);
  EXPECT_EQ(app->ErrorCount(), 0);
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

TEST_F(DriveTimeInCarousel, AtEachStopTheFamilyGetsOutAndDoesWhatTheStopIsFor) {
  using Kinds = DriveTimeSceneController::StoppingTypes;
  const auto zorbin = scene->Zorbin(), koshel = scene->Koshel();
  ASSERT_EQ(scene->stoppingOrder, (std::vector{Kinds::Toilet, Kinds::Petrol, Kinds::Roadworks}));

  // The toilet: Zorbin goes in, and the sound comes a second into the peeing.
  PassTheFirstWave();
  Wait([&] { return IsIn<DriveTimeToiletActivity>(zorbin); }, 3);
  const Ref<Animator> animator = zorbin->AnimationDriver();
  const int actions = animator->LayerIndex("Actions");
  Wait([&] { return animator->CurrentState(actions).name == AnimatorId("Peeing"); }, 15);
  app->TakeJournal();
  const float peeing = Time::Now();
  app->WaitForSound(GoForADrive_AudioID::SFX::gfd_drivetime_zorbin_urinating, 3);
  EXPECT_NEAR(Time::Now() - peeing, DriveTimeTokkel::peeingSoundDelay, 0.1f);
  Wait([&] { return !IsIn<DriveTimeToiletActivity>(zorbin); }, PeeingAction::Seconds);
  EXPECT_TRUE(IsIn<DriveTimeWaveTimeoutActivity>(zorbin));
  EXPECT_EQ(VehiclesPassingTheStop(), 5);
  DriveOn();

  // The petrol station: a snack that is tapped is fetched, and a tap on whoever holds it eats it up.
  DriveToTheNextStop();
  const auto station = scene->ActiveStoppingBackground().As<DriveTimeOneShotBackgroundPetrolStation>();
  ASSERT_TRUE(station);
  // A figure fetches a snack from where it stood at the tap, so the stop has to have come to rest.
  Wait([&] { return scene->scrollingBackgroundController->SpeedMultiplier == 0; }, 30);
  const auto spawner = station->consumableSpawners.at(0);
  const auto food = spawner->GetNode()->GetInChildren<DriveTimeFood>();
  ASSERT_TRUE(food);
  app->Tap(food->GetNode());
  Ref<Tokkels::Tokkel> holder;
  Wait([&] { return static_cast<bool>(holder = HolderOf(food->Get<BrickConnectivity>())); }, 15);
  Pass(1);
  const Ref<ParticleSystem> crumbs = holder->breadcrumbsParticleSystem;
  const Ref<Node> eaten = food->GetNode();
  int puffs = 0, last = crumbs->ParticleCount();
  const auto countPuffs = [&] {
    if (crumbs->ParticleCount() >= last + DriveTimeFood::crumbsPerPuff) ++puffs;
    last = crumbs->ParticleCount();
  };
  // Some snacks take two bites; crumbs fly at the first.
  float bitten = 0;
  while (food && food->Bits() > 0) {
    Wait([&] { return food->Get<TouchInput>()->IsTouchable(); }, 2);
    app->Tap(holder);
    bitten = Time::Now();
    for (countPuffs(); food && Time::Now() - bitten < 2 && !food->Get<TouchInput>()->IsTouchable(); app->StepOnce()) {
      countPuffs();
    }
  }
  EXPECT_EQ(puffs, DriveTimeFood::nomnomAmount);
  EXPECT_FALSE(food);
  EXPECT_NEAR(Time::Now() - bitten, DriveTimeFood::eatDuration, 0.1f);
  app->StepOnce();
  const auto next = spawner->GetNode()->GetInChildren<IConsumable>();
  ASSERT_TRUE(next);
  EXPECT_NE(next->transform(), eaten);

  // Filled up, the family drives on. The one who ate is the active figure, and a tap on the car has it take the nozzle.
  app->Drag(station->hoseHandle, scene->Car()->PetrolCapBrickConnectivity()->GetNode()->Position());
  Wait([&] { return station->IsComplete; }, 10);
  EXPECT_EQ(VehiclesPassingTheStop(), 5);
  EXPECT_EQ(Tokkels::Tokkel::ActiveTokkel(), holder);
  app->Tap(scene->Car());
  Wait([&] { return Contains(holder->HeldBricks(), station->hoseHandle->GetBrickConnectivity()); }, 10);
  DriveOn();

  // The roadworks: the light is green as the car parks, and a cow that is tapped moos and draws the family.
  DriveUntil([&] { return scene->GameState() == States::Stopping; }, 240);
  const auto works = scene->ActiveStoppingBackground().As<DriveTimeOneShotBackgroundRoadworks>();
  ASSERT_TRUE(works);
  Wait(
      [&] {
        EXPECT_TRUE(scene->GameState() == States::Stopped || works->trafficLight->IsStopped());
        return scene->GameState() == States::Stopped;
      },
      40);
  EXPECT_FALSE(works->trafficLight->IsStopped());
  Wait([&] { return std::ranges::none_of(scene->Tokkels(), [](auto f) { return f->IsInCar(); }); }, 5);
  Pass(2);
  app->TakeJournal();
  const auto field = works->fieldAnimalActivity;
  app->Tap(field->animalTouchInputs.at(0));
  EXPECT_THAT(app->TakeJournal().sounds, testing::Contains(GoForADrive_AudioID::SFX::gfd_drivetime_cow_moo));
  EXPECT_TRUE(IsIn<DriveTimeFieldAnimalActivity>(zorbin) && IsIn<DriveTimeFieldAnimalActivity>(koshel));
  const auto wavesAtACow = [&](Ref<DriveTimeTokkel> figure) {
    const Ref<Node> looked = figure->GetLookingController()->ObjectOfInterest();
    return std::ranges::any_of(field->animalTouchInputs, [&](auto cow) { return looked == cow->GetNode(); });
  };
  Wait([&] { return wavesAtACow(zorbin) && wavesAtACow(koshel); }, 10);
  EXPECT_TRUE(std::ranges::all_of(std::span(field->queuePositions).first(2), [](auto p) { return p->IsOccupied(); }));
  EXPECT_EQ(VehiclesPassingTheStop(), 5);
  DriveOn();

  EXPECT_EQ(app->ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
