#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeConsumables.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeStops.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/connectivity/BrickConnectivity.h"
#include "content/effects/Reactions.h"
#include "content/toybox/Holdables.h"
#include "content/ui/UiKit.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "tests/support/Fingers.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"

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

  // On a road kept clear, until the family is at a stop.
  void DriveToAStop() {
    app.WaitUntil(
        [&] {
          if (scene->GameState() == States::Driving) ClearTheRoad();
          return scene->GameState() == States::Stopped;
        },
        60);
  }

  // The traffic, sent far up the road, where it keeps out of the car's way for a minute and the stop away.
  void SendTheTrafficAhead() {
    for (auto vehicle : scene->ActiveNPCVehicles()) {
      if (vehicle->IsActive && vehicle->Position().x < 150) vehicle->GetNode()->Translate(Right * 200);
    }
  }
  // Lets time pass on a road kept clear so.
  void StepOnAClearRoad(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      SendTheTrafficAhead();
      app.Step(std::min(0.1f, seconds - t));
    }
  }
  int CarLane() const {
    const auto& lanes = scene->lanes;
    return static_cast<int>(
        std::ranges::min_element(lanes, {},
                                 [&](auto lane) { return std::abs(lane->ZOverride() - scene->Car()->Position().z); }) -
        lanes.begin());
  }
  // A stroke that starts on the car; whether it was a swipe, which moves the car at once.
  bool Stroke(Vec2 offset, float seconds) {
    Drive::Finger& finger = app.GetFinger();
    finger.Down(scene->Car());
    finger.MoveBy(offset, seconds);
    finger.Up();
    const bool swiped = scene->Car()->DrivingState() == DriveTimeCar::DrivingStates::Tapping;
    StepOnAClearRoad(1.5f);
    return swiped;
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
  DriveToAStop();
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

// Held up, the car stops the traffic; at the back of the road, tucked in behind a camper, only its roof shows.
TEST_F(DriveTimeTest, ACarHeldUpBehindACamperAtTheBackOfTheRoadIsStillDraggedByItsRoof) {
  const Ref<DriveTimeCar> car = scene->Car();
  StepOnAClearRoad(4);
  const Vec3 back = car->Position();
  const auto camper = *std::ranges::find_if(scene->NPCVehiclePool(), [](auto vehicle) {
    return !vehicle->IsActive && vehicle.template As<DriveTimeGreyNomad>();
  });
  const Ref<DriveTimeLane> middle = scene->lanes.at(1);
  camper->Spawn({back.x + 0.3f, 0, middle->ZOverride()}, middle->endPoint, 1, 0);
  car->GetNode()->SetPosition(WithZ(back, 1.19f));
  for (float t = 0; scene->scrollingBackgroundController->SpeedMultiplier > 0.5f; t += 0.1f) {
    ASSERT_LT(t, 10) << "the road never slowed down";
    SendTheTrafficAhead();
    camper->GetNode()->SetPosition({back.x + 0.3f, 0, middle->ZOverride()});
    app.Step(0.1f);
  }
  ASSERT_TRUE(car->IsCursed());
  ASSERT_NEAR(car->Position().x, back.x, 0.01f);

  app.Drag(car, Vec3{back.x + 1, 0, scene->lanes.at(0)->ZOverride()}, 1.6f);
  EXPECT_GT(car->Position().z, 1.4f);
  EXPECT_FALSE(car->IsCursed());
}

TEST_F(DriveTimeTest, QuickStrokesUpAndDownChangeLanesAndOneToTheRightLeapsAhead) {
  const Ref<DriveTimeCar> car = scene->Car();
  StepOnAClearRoad(1);
  ASSERT_EQ(CarLane(), 1);
  struct Case {
    Vec2 offset;
    float seconds;
    int lane;  // after it, for a swipe
    bool leaps;
  };
  for (const Case& stroke : std::vector<Case>{
           {{0, 320}, 0.1f, 0, false},   // up
           {{0, 320}, 0.1f, 0, false},   // and no further than the first lane
           {{0, -320}, 0.1f, 1, false},  // down
           {{0, -320}, 0.1f, 2, false},  // down again
           {{0, -320}, 0.1f, 2, false},  // and no further than the last
           {{-320, 0}, 0.1f, 2, false},  // left: nothing
           {{360, 300}, 0.1f, 2, true},  // more across than up: to the right
           {{0, 320}, 0.6f, -1, false},  // too slow: a drag
           {{0, 150}, 0.1f, -1, false},  // too short
       }) {
    const std::string what = fmt::format("{},{} in {} s", stroke.offset.x, stroke.offset.y, stroke.seconds);
    const float x = car->Position().x;
    const int lane = CarLane();
    EXPECT_EQ(Stroke(stroke.offset, stroke.seconds), stroke.leaps || (stroke.lane >= 0 && stroke.lane != lane)) << what;
    if (stroke.lane >= 0) EXPECT_EQ(CarLane(), stroke.lane) << what;
    EXPECT_EQ(car->Position().x > x + 1, stroke.leaps) << what;
    StepOnAClearRoad(2);  // the boost cools down
  }
}

TEST_F(DriveTimeTest, ATapOnALaneDrivesIntoItAndADragThatStartsOnTheRoadDragsTheCar) {
  const Ref<DriveTimeCar> car = scene->Car();
  StepOnAClearRoad(1);
  const Vec3 start = car->Position();
  app.Tap(Vec3{start.x + 3, 0, scene->lanes.at(2)->ZOverride()});
  EXPECT_EQ(car->DrivingState(), DriveTimeCar::DrivingStates::Tapping);
  StepOnAClearRoad(2);
  EXPECT_EQ(CarLane(), 2);
  // It drives to the tapped point's x, less 2.
  EXPECT_NEAR(car->Position().x, start.x + 1, 0.6f);

  Drive::Finger& finger = app.GetFinger();
  finger.Down(Vec3{car->Position().x + 2.5f, 0, scene->lanes.at(0)->ZOverride()});
  finger.MoveTo(Vec3{car->Position().x + 2.5f, 0, scene->lanes.at(1)->ZOverride() + 0.5f}, 0.5f);
  EXPECT_TRUE(car->IsDragging());
  EXPECT_EQ(car->DrivingState(), DriveTimeCar::DrivingStates::Dragging);
  finger.Hold(1.5f);
  finger.Up();
  EXPECT_EQ(CarLane(), 1);
}

TEST_F(DriveTimeTest, ATapOnTheNozzleThenOnTheCarHasKoshelFillItUp) {
  scene->stoppingOrder = {DriveTimeSceneController::StoppingTypes::Petrol};
  DriveToAStop();
  const auto petrol = scene->ActiveStoppingBackground().As<DriveTimeOneShotBackgroundPetrolStation>();
  ASSERT_TRUE(petrol);
  const Ref<BrickConnectivity> nozzle = petrol->hoseHandle->GetBrickConnectivity();
  app.Step(3.2f);
  ASSERT_TRUE(scene->chargingUI->IsActive);

  app.Tap(petrol->hoseHandle);
  app.WaitUntil([&] { return Contains(scene->Koshel()->HeldBricks(), nozzle); }, 10);
  app.TakeJournal();
  app.Tap(scene->Car());
  app.WaitUntil([&] { return nozzle->IsConnectedTo(scene->Car()->PetrolCapBrickConnectivity()); }, 10);
  EXPECT_THAT(app.TakeJournal().sounds,
              testing::Contains(GoForADrive_AudioID::SFX::gfd_drivetime_petrol_nozzle_attach));
  app.WaitUntil([&] { return petrol->IsComplete; }, 3.3f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// As the car pulled in at the petrol station, Koshel, made the active figure in his seat by the nozzle put in his paw,
// jumped out of the car at a tap on the nozzle to fetch it. The stop lets out only those still seated, and he stood by
// the car as one riding in it, out of every finger's reach for good.
TEST_F(DriveTimeTest, ATapOnTheNozzleOfAStopTheCarPullsInAtLeavesTheActiveRiderInItsSeat) {
  scene->stoppingOrder = {DriveTimeSceneController::StoppingTypes::Petrol};
  const Ref<DriveTimeTokkel> koshel = scene->Koshel();
  Ref<DriveTimeOneShotBackgroundPetrolStation> petrol;
  app.WaitUntil(
      [&] {
        if (scene->GameState() == States::Driving) ClearTheRoad();
        petrol = scene->ActiveStoppingBackground().As<DriveTimeOneShotBackgroundPetrolStation>();
        return petrol && !scene->Car()->IsInteractive() && Drive::ReachablePoint(petrol->hoseHandle->GetNode());
      },
      60);
  ASSERT_EQ(scene->GameState(), States::Stopping);
  ASSERT_TRUE(koshel->TryMakeActive());
  app.Tap(petrol->hoseHandle);
  app.Step(0.5f);
  EXPECT_TRUE(koshel->IsInCar());
  app.WaitUntil([&] { return scene->GameState() == States::Stopped; }, 20);
  app.Step(3);
  EXPECT_FALSE(koshel->IsInCar());
  EXPECT_NE(koshel->CurrentActivity(), scene->carActivity);
  EXPECT_TRUE(koshel->IsTouchable());
}

// The nozzle is the pump's: a figure that still has it in its paw as the road takes the petrol station away lets go
// of it, and it goes with the pump, trailing no hose from a pump that is no longer there.
TEST_F(DriveTimeTest, ANozzleInAPawAsThePetrolStationGoesGoesWithItsPump) {
  scene->stoppingOrder = {DriveTimeSceneController::StoppingTypes::Petrol};
  DriveToAStop();
  const Ref<DriveTimeOneShotBackgroundPetrolStation> petrol =
      scene->ActiveStoppingBackground().As<DriveTimeOneShotBackgroundPetrolStation>();
  ASSERT_TRUE(petrol);
  const Ref<Node> handle = petrol->hoseHandle->GetNode();
  petrol->IsComplete = true;
  app.WaitUntil([&] { return !scene->IsNPCVehicleBlocking(); }, 60);
  app.Tap(scene->Car());
  app.WaitUntil([&] { return scene->GameState() == States::Driving; }, 20);
  app.Step(1);

  const Ref<DriveTimeTokkel> zorbin = scene->Zorbin();
  const Ref<BrickConnectivity> nozzle = petrol->hoseHandle->GetBrickConnectivity();
  nozzle->Connect(zorbin->VirtualBrick_RightHand()->pegs.at(0), nozzle->holes.at(0), true);
  ASSERT_TRUE(Contains(zorbin->HeldBricks(), nozzle));
  app.WaitUntil(
      [&] {
        ClearTheRoad();
        return !petrol;
      },
      120);
  app.Step(1);
  EXPECT_FALSE(handle);
  EXPECT_THAT(zorbin->HeldBricks(), testing::IsEmpty());
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(DriveTimeTest, ATapLeapsAheadOnlyOnceTheBoostHasCooledDown) {
  const Ref<DriveTimeCar> car = scene->Car();
  StepOnAClearRoad(2);
  const float start = car->Position().x;
  app.Tap(car);
  EXPECT_EQ(car->DrivingState(), DriveTimeCar::DrivingStates::Tapping);
  StepOnAClearRoad(1.2f);
  const float leapt = car->Position().x;
  EXPECT_GT(leapt, start + 2);

  app.Tap(car);
  EXPECT_EQ(car->DrivingState(), DriveTimeCar::DrivingStates::Idle);
  StepOnAClearRoad(0.9f);
  EXPECT_LE(car->Position().x, leapt);

  const float drifted = car->Position().x;
  app.Tap(car);
  StepOnAClearRoad(1.2f);
  EXPECT_GT(car->Position().x, drifted + 1.5f);
}

TEST_F(DriveTimeTest, TheCarRocksOnItsWheelsAtTheTimeoutOnlyWhileTheSceneSteersIt) {
  const Ref<DriveTimeCar> car = scene->Car();
  const Ref<Animator> animator = car->animator;
  const auto rocking = [&] {
    return animator->CurrentState(animator->LayerIndex("Actions")).name == AnimatorId("Timeout");
  };
  car->HandleTimeout();
  app.Step(0.2f);
  EXPECT_FALSE(rocking());

  car->CancelMovement();
  const Ref<Node> wheel = car->wheels.at(0)->wheelTransforms.at(0);
  app.Step(0.5f);
  const Quat still = wheel->LocalRotation();
  car->HandleTimeout();
  app.Step(0.3f);
  EXPECT_TRUE(rocking());
  EXPECT_FALSE(Approximately(wheel->LocalRotation(), still));
}

TEST_F(DriveTimeTest, TheGaugeFillsOnFromWhereItIsAndFlashesWhileItWaits) {
  const Ref<DriveTimeChargingUI> gauge = scene->chargingUI;
  EXPECT_FALSE(gauge->group->IsActiveSelf());
  gauge->SetFillAmount(0.3f);
  gauge->Reveal({});
  app.Step(0.4f);
  EXPECT_TRUE(gauge->IsActive);
  EXPECT_TRUE(Approximately(gauge->group->LocalScale(), One));
  bool flashed = false;
  for (float t = 0; t < 1.2f; t += 0.1f, app.Step(0.1f)) flashed |= !gauge->fillPivot->IsActiveSelf();
  EXPECT_TRUE(flashed);

  // From 0.3 it takes 0.7 of the 4.5 s that a full fill takes.
  bool done = false;
  gauge->StartFilling(1, {Unowned, [&] { done = true; }});
  app.Step(3.05f);
  EXPECT_FALSE(done);
  EXPECT_TRUE(gauge->fillPivot->IsActiveSelf());
  app.Step(0.15f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 1);

  // Full, it neither pauses nor flashes.
  gauge->StopFilling();
  gauge->Reveal({});
  for (float t = 0; t < 1.2f; t += 0.1f, app.Step(0.1f)) EXPECT_TRUE(gauge->fillPivot->IsActiveSelf());
  gauge->HideUI();
  EXPECT_FALSE(gauge->IsActive);
  app.Step(0.5f);
  EXPECT_FALSE(gauge->group->IsActiveSelf());
}

TEST_F(DriveTimeTest, AFigureOutOfItsSeatLooksAroundAndTheDriverLetsGoOfTheWheel) {
  const auto koshel = scene->Koshel();
  const Ref<Animator> animator = koshel->AnimationDriver();
  ASSERT_TRUE(koshel->IsSitting());
  ASSERT_TRUE(animator->GetBool(AnimatorId("isDriving")));
  EXPECT_FALSE(koshel->IsTouchable());
  koshel->GetLookingController()->Stop();

  koshel->GetBrickConnectivity()->Disconnect(true);
  EXPECT_FALSE(koshel->IsSitting());
  EXPECT_FALSE(animator->GetBool(AnimatorId("isDriving")));
  EXPECT_TRUE(koshel->GetLookingController()->IsEnabled());
}

// A snack of two bites, in Zorbin's paw.
class DriveTimeSnackTest : public DriveTimeTest {
 protected:
  DriveTimeSnackTest() {
    const Template<DriveTimeFood> snack("Snack", [](Ref<Node> root) {
      const auto item = Content::MakeHeldItem(root, Content::ItemShapes::Food(Content::Snack::Apple));
      const auto food = root->Add<DriveTimeFood>();
      food->snapHole = item->hole;
      food->bits = 2;
    });
    food = snack.Instantiate(zorbin->Position() + Right, Identity, scene->GetNode());
    food->OnConsumed().Add(food, [this] { ++consumed; });
    EXPECT_TRUE(zorbin->TryGrabItem(food->Get<IHoldable>()));
    app.Step(0.5f);
  }

  Ref<DriveTimeTokkel> zorbin = scene->Zorbin();
  Ref<DriveTimeFood> food;
  int consumed = 0;
};

TEST_F(DriveTimeSnackTest, ABiteLeavesTheSnackAloneForItsTimeAndTheLastUsesItUp) {
  ASSERT_EQ(HolderOf(food->Get<BrickConnectivity>()), zorbin);
  const Ref<TouchInput> touch = food->Get<TouchInput>();
  food->Consume(zorbin->GetNode());
  EXPECT_FALSE(touch->IsTouchable());
  app.Step(DriveTimeFood::eatDuration + 0.05f);
  ASSERT_TRUE(food);
  EXPECT_TRUE(touch->IsTouchable());
  EXPECT_EQ(food->Bits(), 1);
  EXPECT_EQ(food->NomnomCount(), DriveTimeFood::nomnomAmount);

  // Crumbs fly at the first bite only.
  const int crumbs = zorbin->breadcrumbsParticleSystem->ParticleCount();
  food->Consume(zorbin->GetNode());
  app.Step(0.1f);
  EXPECT_LE(zorbin->breadcrumbsParticleSystem->ParticleCount(), crumbs);
  app.Step(DriveTimeFood::eatDuration);
  EXPECT_FALSE(food);
  EXPECT_EQ(consumed, 1);
  EXPECT_TRUE(zorbin->HeldBricks().empty());
}

TEST_F(DriveTimeSnackTest, AFigureWithSomethingInItsPawOnlyEatsWhenTapped) {
  int reactions = 0;
  zorbin->PerformDefaultTapReaction({zorbin, [&] { ++reactions; }});
  app.Step(4);
  EXPECT_EQ(reactions, 0);

  // A bite with the food in no paw takes its time all the same.
  int bites = 0;
  zorbin->PerformAction(std::make_shared<EatingAction>(nullptr, true), {zorbin, [&] { ++bites; }});
  app.Step(EatingAction::eatDuration + 0.05f);
  EXPECT_EQ(bites, 1);
}

// The family out of the car, on the road beside it.
class DriveTimeOutOfTheCarTest : public DriveTimeTest {
 protected:
  DriveTimeOutOfTheCarTest() {
    for (auto figure : {zorbin, koshel}) {
      figure->SetCurrentActivity(nullptr);
      figure->JumpOutOfCar(WithY(figure->Position() + Backward * 3, 0), Identity, {});
    }
    app.Step(1.5f);
  }

  Ref<DriveTimeTokkel> zorbin = scene->Zorbin(), koshel = scene->Koshel();
};

TEST_F(DriveTimeOutOfTheCarTest, AFigureWaitingToWaveWavesAtTheNextTimeOutOrWhenAnotherComes) {
  const auto wave = scene->GetNode()->AddChild("Wave")->Add<DriveTimeWaveTimeoutActivity>();
  wave->finishedActivity = scene->idleActivity;
  zorbin->SetCurrentActivity(wave);
  app.Step(wave->timeOutDuration - 0.5f);
  EXPECT_TRUE(wave->IsInThisActivity(zorbin));
  app.WaitUntil([&] { return zorbin->CurrentActivity() == scene->idleActivity; }, 3);

  zorbin->SetCurrentActivity(wave);
  app.Step(1);
  koshel->SetCurrentActivity(wave);
  app.WaitUntil([&] { return zorbin->CurrentActivity() == scene->idleActivity; }, 3);
  EXPECT_TRUE(wave->IsInThisActivity(koshel));
}

// A time-out that came as a figure jumped into the car turned it to wave at the camera, which cut the jump short and
// left it hanging in the air.
TEST_F(DriveTimeOutOfTheCarTest, ATimeOutLetsAFigureJumpingIntoTheCarLandInItsSeat) {
  const auto wave = scene->GetNode()->AddChild("Wave")->Add<DriveTimeWaveTimeoutActivity>();
  wave->finishedActivity = scene->idleActivity;
  for (const auto& [figure, activity] :
       {std::pair{zorbin, Ref<DriveTimeActivity>(wave)}, {koshel, scene->idleActivity}}) {
    SCOPED_TRACE(figure->Name());
    figure->SetCurrentActivity(activity);
    app.Step(0.5f);
    figure->JumpIntoCar({});
    app.Step(0.15f);
    ASSERT_TRUE(figure->IsAboveTheGround());
    activity->HandleTimeOut();
    app.Step(2);
    EXPECT_TRUE(figure->IsInCar());
  }
}

// Tapped as he jumped into the car from the fence where he watched the animals, Koshel turned to them, which cut the
// jump short and left him standing in the air over his seat.
TEST_F(DriveTimeOutOfTheCarTest, ATapOnAFigureJumpingIntoTheCarFromTheAnimalsLetsItLandInItsSeat) {
  const auto field = scene->GetNode()->AddChild("Field")->Add<DriveTimeFieldAnimalActivity>();
  field->queuePositions = {scene->GetNode()->AddChild("Place", koshel->Position())->Add<DriveTimeQueuePosition>()};
  field->animalTouchInputs = {
      scene->GetNode()->AddChild("Cow", scene->Car()->Position() + Forward * 8)->Add<TouchInput>()};
  koshel->SetCurrentActivity(field);
  app.Step(0.5f);
  koshel->JumpIntoCar({});
  app.Step(0.1f);
  app.Tap(koshel);
  ASSERT_TRUE(koshel->IsAboveTheGround());
  app.Step(2);
  EXPECT_TRUE(koshel->IsInCar());
}

// Let go over the fields behind the fence, a figure falls back to the lay-by, and only then walks to its place: the
// walk cut its fall short and left it hanging in the air.
TEST_F(DriveTimeOutOfTheCarTest, AFigureLetGoInTheAirLandsBeforeItWalksOff) {
  app.Drag(zorbin, zorbin->Position() + Forward * 16, 0.8f);
  ASSERT_TRUE(zorbin->IsAboveTheGround());
  app.Step(4);
  EXPECT_FALSE(zorbin->IsAboveTheGround());
  EXPECT_EQ(zorbin->CurrentActivity(), scene->idleActivity);
}

// The snacks of a stop that is coming up are in view, and can be tapped, while the family drives on.
TEST_F(DriveTimeSnackTest, NobodyLeavesTheMovingCarToFetchASnack) {
  food->Get<BrickConnectivity>()->Disconnect(true);
  app.Step(1);
  ASSERT_TRUE(zorbin->HeldBricks().empty());
  const auto pickup = food->GetNode()->Add<DriveTimeTapPlayPickup>();
  pickup->tokkels = {scene->Zorbin(), scene->Koshel()};
  pickup->MakeTokkelPickup();
  app.Step(2);
  for (auto figure : scene->Tokkels()) EXPECT_TRUE(figure->IsInCar()) << figure->Name();
}

// A tap on a snack sends a figure to fetch it, but not to the ground under one tossed up out over the edge of the view,
// where it would stand out of sight for good.
TEST_F(DriveTimeOutOfTheCarTest, AFigureFetchesATappedSnackOnlyWhereItStaysInView) {
  const Ref<Node> camera = Camera::Main()->GetNode();
  const Vec3 inView = zorbin->Position() + Forward * 1.5f + Right * 2;
  const Vec3 tossed{camera->Position().x, 3, camera->Position().z + 1};
  ASSERT_TRUE(Utils::IsVisibleByCamera(inView, Camera::Main()));
  ASSERT_FALSE(Utils::IsVisibleByCamera(WithY(tossed, 0), Camera::Main()));
  for (const auto& [at, fetched] : {std::pair{inView, true}, {tossed, false}}) {
    SCOPED_TRACE(fetched);
    const auto snack = scene->GetNode()->AddChild("Snack");
    snack->SetPosition(at);
    snack->Add<BrickConnectivity>();
    const auto pickup = snack->Add<DriveTimeTapPlayPickup>();
    pickup->tokkels = {zorbin, koshel};
    const Vec3 zorbinWas = zorbin->Position(), koshelWas = koshel->Position();
    pickup->MakeTokkelPickup();
    app.Step(1);
    const bool moved = Distance(zorbin->Position(), zorbinWas) > 0.2f || Distance(koshel->Position(), koshelWas) > 0.2f;
    EXPECT_EQ(moved, fetched);
    Destroy(snack);
    app.Step(3);
  }
}

// Once the family is out at a stop, the camera still glides on for a while into the stop's framing, which shows less
// of the far side. A tap on a snack at the edge of the view that the glide leaves behind sent a figure to fetch it
// there, and the fetcher stood out of sight for good: what counts as in view at a stop is what its framing will show.
// A figure let go there is judged by the same test.
TEST_F(DriveTimeTest, AtAStopOnlyWhatItsFramingWillShowCountsAsInViewWhileTheCameraGlidesIntoIt) {
  DriveToAStop();
  // Once the stop has crept to a standstill, which takes along whoever stands on it and its framing with them.
  const Ref<Node> stop = scene->ActiveStoppingBackground()->GetNode();
  for (float x = 0; x != stop->Position().x;) {
    x = stop->Position().x;
    app.Step(Time::StepSeconds);
  }
  const Ref<Camera> camera = Camera::Main();
  const auto onTheGround = [&](Vec2 viewport) {
    const Ray ray = camera->ViewportRay(viewport);
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
  };
  const Vec3 atTheEdge = onTheGround({0.995f, 0.6f}), inTheMiddle = onTheGround({0.5f, 0.5f});
  ASSERT_TRUE(Utils::IsVisibleByCamera(atTheEdge, camera));
  EXPECT_FALSE(scene->IsInView(atTheEdge));
  EXPECT_TRUE(scene->IsInView(inTheMiddle));

  app.Step(10);
  EXPECT_FALSE(Utils::IsVisibleByCamera(atTheEdge, camera));
  EXPECT_TRUE(Utils::IsVisibleByCamera(inTheMiddle, camera));
}

// A figure standing about at a stop stays where it is put down in view; let go at the bottom edge, it stood out of
// sight there for good, where no finger could find it again, and so it walks back to its place.
TEST_F(DriveTimeTest, AFigureStandingAboutAtAStopLetGoOutOfSightWalksBackIntoView) {
  DriveToAStop();
  const Ref<DriveTimeTokkel> koshel = scene->Koshel();
  app.WaitUntil([&] { return !koshel->IsInCar() && !koshel->IsAboveTheGround(); }, 5);
  koshel->SetCurrentActivity(scene->idleActivity);
  app.Step(4);
  const Ref<Camera> camera = Camera::Main();
  const auto isInView = [&](Vec3 feet) {
    return Utils::IsVisibleByCamera(feet + Up * DriveTimeSceneController::figureMiddle, camera);
  };
  ASSERT_TRUE(isInView(koshel->Position()));
  for (const bool beyondTheEdge : {false, true}) {
    SCOPED_TRACE(beyondTheEdge);
    Drive::Finger& finger = app.GetFinger();
    finger.Down(koshel);
    finger.MoveTo(Vec2{0.5f, beyondTheEdge ? 0.0f : 0.3f} * Screen::Size(), 0.4f);
    if (beyondTheEdge) finger.MoveBy({0, -300}, 0.3f);
    finger.Up();
    app.Step(0.1f);
    const Vec3 putDown = koshel->Position();
    ASSERT_EQ(isInView(putDown), !beyondTheEdge);
    app.Step(6);
    EXPECT_TRUE(isInView(koshel->Position()));
    EXPECT_EQ(Distance(koshel->Position(), putDown) < 0.2f, !beyondTheEdge);
    EXPECT_EQ(koshel->CurrentActivity(), scene->idleActivity);
  }
}

// Let go where the camera, still gliding into the stop's framing, shows it for a moment, a figure standing about walks
// back to its place. A tap on the way ended the walk with the answer, and left it standing where the framing, once the
// camera got there, showed it no more, out of every finger's reach: it walks on once it has answered.
TEST_F(DriveTimeTest, AFigureTappedOnItsWayBackIntoTheStopsViewWalksOnOnceItHasAnswered) {
  DriveToAStop();
  const Ref<DriveTimeTokkel> koshel = scene->Koshel();
  app.WaitUntil([&] { return !koshel->IsInCar() && !koshel->IsAboveTheGround(); }, 5);
  koshel->SetCurrentActivity(scene->idleActivity);
  const Ref<Camera> camera = Camera::Main();
  const auto middle = [&] { return koshel->Position() + Up * DriveTimeSceneController::figureMiddle; };
  Drive::Finger& finger = app.GetFinger();
  finger.Down(koshel);
  finger.MoveTo(Vec2{0.15f, 0.15f} * Screen::Size(), 0.4f);
  finger.Up();
  app.Step(0.3f);
  ASSERT_TRUE(Utils::IsVisibleByCamera(middle(), camera));
  ASSERT_FALSE(scene->IsInView(middle()));
  app.Tap(koshel);
  app.Step(10);
  EXPECT_TRUE(Utils::IsVisibleByCamera(middle(), camera));
  EXPECT_EQ(koshel->CurrentActivity(), scene->idleActivity);
}

// Let go high over the stop as a finger tapped the shop's front, Zorbin was sent to the counter with his fall cut
// short, and was left hanging in the air: he lands first, and a tap once he stands sends him.
TEST_F(DriveTimeTest, AFigureLetGoInTheAirAsTheShopIsTappedLandsFirst) {
  DriveToAStop();
  const Ref<DriveTimeTokkel> zorbin = scene->Zorbin();
  app.WaitUntil([&] { return !zorbin->IsInCar() && !zorbin->IsAboveTheGround(); }, 5);
  zorbin->SetCurrentActivity(scene->idleActivity);
  const Ref<Node> stop = scene->ActiveStoppingBackground()->GetNode();
  const auto shop = stop->AddChild("Shop")->Add<DriveTimeShopActivity>();
  shop->activityTargetPosition = stop->AddChild("Counter", zorbin->Position() + Right * 2);
  const Ref<Node> front = stop->AddChild("Front");
  // On the ground towards the right, where the camera, still gliding, shows it.
  const auto placeInView = [&] {
    const Ray ray = Camera::Main()->ViewportRay({0.8f, 0.45f});
    front->SetPosition(ray.GetPoint(-ray.origin.y / ray.direction.y));
  };
  const auto trigger = front->Add<DriveTimeCarStopTappableTrigger>();
  trigger->touchInputs = {Content::MakeTappable(front, {2, 2, 2})};
  trigger->targetActivity = shop;
  trigger->targetCharacter = Tokkels::Character::Zorbin;
  app.Step(4);

  app.Drag(zorbin, Vec2{0.3f, 0.9f} * Screen::Size(), 0.6f);
  ASSERT_TRUE(zorbin->IsAboveTheGround());
  placeInView();
  app.Tap(front);
  app.Step(3);
  EXPECT_FALSE(zorbin->IsAboveTheGround());
  EXPECT_EQ(zorbin->CurrentActivity(), scene->idleActivity);

  placeInView();
  app.Tap(front);
  EXPECT_EQ(zorbin->CurrentActivity(), shop);

  // So does one standing about as it jumps into the car, in its seat.
  zorbin->SetCurrentActivity(scene->idleActivity);
  app.Step(3);
  zorbin->JumpIntoCar({});
  app.Step(0.15f);
  ASSERT_TRUE(zorbin->IsAboveTheGround());
  placeInView();
  app.Tap(front);
  app.Step(2);
  EXPECT_TRUE(zorbin->IsInCar());
}

// Seated by hand while waiting to wave, a figure still waves at the next time-out; when the family set off before the
// wave was over, its end sent the figure on to stand about, and it walked out of the moving car and was left behind.
TEST_F(DriveTimeTest, AFigureWavingInItsSeatAsTheFamilySetsOffStaysInTheCar) {
  DriveToAStop();
  const Ref<DriveTimeTokkel> zorbin = scene->Zorbin(), koshel = scene->Koshel();
  app.WaitUntil([&] { return !koshel->IsInCar() && !koshel->IsAboveTheGround(); }, 5);
  app.WaitUntil([&] { return !scene->IsNPCVehicleBlocking(); }, 60);
  const auto wave = scene->GetNode()->AddChild("Wave")->Add<DriveTimeWaveTimeoutActivity>();
  wave->finishedActivity = scene->idleActivity;
  zorbin->SetCurrentActivity(wave);
  koshel->SetCurrentActivity(scene->idleActivity);
  zorbin->JumpIntoCar({});
  app.WaitUntil([&] { return zorbin->IsInCar() && !zorbin->IsAboveTheGround(); }, 5);
  ASSERT_EQ(scene->GameState(), States::Stopped);

  wave->HandleTimeOut();
  app.Step(0.2f);
  const Ref<BrickConnectivity> body = koshel->GetBrickConnectivity();
  const Ref<Peg> seat = koshel->carAttachPoint->SitPeg();
  const Pose seated = body->EvaluateAttachedPositionAndRotation(seat, body->holes.at(0));
  koshel->GetNode()->SetPositionAndRotation(seated.position, seated.rotation);
  body->Connect(seat, body->holes.at(0), true);
  ASSERT_EQ(scene->GameState(), States::Driving);

  app.Step(5);
  for (auto figure : scene->Tokkels()) {
    EXPECT_TRUE(figure->IsInCar()) << figure->Name();
    EXPECT_EQ(figure->CurrentActivity(), scene->carActivity) << figure->Name();
  }
}

// Called back, Koshel jumped into his seat as the child carried Zorbin over it, so that it was taken as he landed: he
// stood there in the car, neither seated nor set down, and nothing moved him again. He gets back down instead, and
// the next call takes him to his seat.
TEST_F(DriveTimeTest, AFigureWhoseSeatIsTakenAsItLandsGetsBackDownAndComesWhenCalledAgain) {
  DriveToAStop();
  const Ref<DriveTimeTokkel> zorbin = scene->Zorbin(), koshel = scene->Koshel();
  const auto isOnTheGround = [](Ref<DriveTimeTokkel> figure) {
    return !figure->IsInCar() && !figure->IsAboveTheGround() && !figure->IsDragging();
  };
  app.WaitUntil([&] { return isOnTheGround(zorbin) && isOnTheGround(koshel); }, 5);
  app.WaitUntil([&] { return !scene->IsNPCVehicleBlocking(); }, 60);
  const Ref<Peg> seat = koshel->carAttachPoint->SitPeg();
  Drive::Finger& finger = app.GetFinger();
  for (const bool put : {false, true}) {
    SCOPED_TRACE(put ? "put in his seat" : "carried over it");
    koshel->JumpIntoCar({});
    finger.Down(zorbin);
    finger.MoveTo(seat->Position(), 0.2f);
    if (put) {
      finger.Up();
    } else {
      finger.Hold(0.5f);  // past his landing
      finger.MoveTo(zorbin->Position() + Backward * 3, 0.3f);
      finger.Up();
    }
    app.Step(2);
    ASSERT_EQ(seat->AttachedBrick() == zorbin->GetBrickConnectivity(), put);
    EXPECT_TRUE(isOnTheGround(koshel));
    if (put) app.Drag(zorbin, zorbin->Position() + Backward * 3, 0.6f);
    app.Step(1);
  }

  app.Tap(scene->Car());
  app.WaitUntil([&] { return scene->GameState() == States::Driving; }, 20);
  for (auto figure : scene->Tokkels()) EXPECT_TRUE(figure->IsInCar()) << figure->Name();
}

TEST_F(DriveTimeOutOfTheCarTest, AFullQueueTakesNoMoreFiguresAndADragFreesAPlace) {
  const auto field = scene->GetNode()->AddChild("Field")->Add<DriveTimeFieldAnimalActivity>();
  field->queuePositions = {
      scene->GetNode()->AddChild("Place", scene->Car()->Position() + Backward * 2)->Add<DriveTimeQueuePosition>()};
  zorbin->SetCurrentActivity(field);
  koshel->SetCurrentActivity(field);
  EXPECT_TRUE(field->IsInThisActivity(zorbin));
  EXPECT_FALSE(field->IsInThisActivity(koshel));
  EXPECT_EQ(field->queuePositions[0]->Customer(), zorbin->GetNode());

  app.Step(2);
  app.Drag(zorbin, scene->Car()->Position() + Backward * 4, 0.6f);
  EXPECT_FALSE(field->queuePositions[0]->IsOccupied());
  EXPECT_FALSE(field->IsInThisActivity(zorbin));
}

TEST_F(DriveTimeTest, ACowMoosNowAndThenAndATapStartsItsWaitAgain) {
  const Template<DriveTimeCow> cowTemplate("Cow", [](Ref<Node> root) {
    root->Add<TouchInput>();
    const auto cow = root->Add<DriveTimeCow>();
    cow->audioPlayer = root->Add<Audio::AudioPlayer>();
    cow->audioPlayer->oneshotSFX = "sfx_gfd_drivetime_cow_moo";
  });
  const auto cow = cowTemplate.Instantiate(scene->GetNode());
  const auto moos = [&] { return CountOf(app.TakeJournal().sounds); };
  app.TakeJournal();
  app.Step(DriveTimeCow::minWait - 0.5f);
  EXPECT_EQ(moos(), 0);
  cow->TapReact();
  EXPECT_EQ(moos(), 1);
  app.Step(DriveTimeCow::minWait - 0.5f);
  EXPECT_EQ(moos(), 0);
  app.Step(DriveTimeCow::maxWait - DriveTimeCow::minWait + 1);
  EXPECT_EQ(moos(), 1);
}

// The counter's slots in play stand in the middle of the top of the screen, clear of the home button in its corner,
// from the first wave to the longest: at first the row held all eighteen, the first ones on, which put the first wave
// left of the middle, and at 4:3 under the home button.
class DriveTimeCounterPlace : public testing::TestWithParam<Vec2i> {};

TEST_P(DriveTimeCounterPlace, IsInTheMiddleClearOfTheCorners) {
  Drive::Driver app(App::Options{.scene = "SCN_GoForADrive_DriveTime", .size = GetParam()});
  app.Step(1);
  const Ref<DriveTimeCounterUIController> counter = DriveTimeSceneController::Instance()->counterUIController;
  const float screen = static_cast<float>(GetParam().x);
  const float corner = (Content::Ui::Margin + Content::Ui::ChildButtonSize) * screen /
                       counter->GetNode()->Parent()->Get<UiRect>()->Width();
  for (const int wave : {2, 6, DriveTimeSceneController::collectableAmount}) {
    SCOPED_TRACE(wave);
    counter->EnableCounterUI(wave);
    app.Step(0.1f);
    float left = Infinity, right = -Infinity;
    int shown = 0;
    for (const auto& slot : counter->counterUI) {
      if (!slot->GetNode()->IsActive()) continue;
      ++shown;
      const auto corners = slot->Get<UiRect>()->WorldCorners();
      left = std::min(left, corners[0].x);
      right = std::max(right, corners[2].x);
    }
    EXPECT_EQ(shown, wave);
    EXPECT_NEAR((left + right) / 2, screen / 2, 1);
    EXPECT_GT(left, corner);
    EXPECT_LT(right, screen - corner);
  }
}

INSTANTIATE_TEST_SUITE_P(, DriveTimeCounterPlace,
                         testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2520, 1080}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// As a carousel's neighbour, the road is built in one step and its ground over the next few, where the car, which
// drifts back over the ground in every step, had it built in the first as well.
TEST(DriveTimeBuilt, BesideAnotherActivityHasItsGroundBuiltOverTheNextSteps) {
  constexpr const char* Road = "SCN_GoForADrive_DriveTime";
  Drive::Driver app{Road};
  app.Step(1);
  Scenes::Unload(Scenes::Find(Road));
  app.StepOnce();
  Scenes::Load(Road, LoadMode::Additive);
  app.StepOnce();
  ASSERT_TRUE(Scenes::Find(Road));
  const auto grounds = Scenes::FindAll<NavigationSurface>();
  ASSERT_FALSE(grounds.empty());
  EXPECT_TRUE(std::ranges::none_of(grounds, &NavigationSurface::IsBuilt));

  app.StepOnce();
  EXPECT_TRUE(std::ranges::none_of(grounds, &NavigationSurface::IsBuilt));
  app.Step(0.5f);
  EXPECT_TRUE(std::ranges::all_of(grounds, &NavigationSurface::IsBuilt));
}

}  // namespace
}  // namespace Testing
