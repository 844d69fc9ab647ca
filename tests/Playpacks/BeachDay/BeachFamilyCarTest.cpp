/*
 * Drives the beach's family car with a simulated finger and checks its dragging, its horn and
 * roof, its shaking, and how it clears figures out of its way. Each test calls Start() first,
 * which finds the car and empties the sound journal. From then on Sounds() hands over what was
 * recorded since the last reading and clears it, so the order of the readings matters. Figures are
 * put on seats or on the ground, time is stepped on, and the car's state, the figures' counted
 * actions and the sounds are compared.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayFamilyCar.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayParasol.h"
#include "activity/props/TappableWindowOrDoor.h"
#include "tests/Playpacks/BeachDay/BeachFreePlayStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using Car = BeachDayFamilyCar;

// The car faces +x, with its driver's seat first.
constexpr Vec3 CarAt{0, 0, 2};

class FamilyCar : public BeachFreePlayStage {
 protected:
  FamilyCar() {
    // The spot is added before AddBeachCar() runs, so it is already in the scene when the car is
    // set up. The quarter turn about y is what points the car along +x.
    day.freePlay->AddChild("CarPark")->AddChild("CarSpot", CarAt, Euler(0, 90, 0));
    Content::Beach::AddBeachCar(day);
  }
  void Start() {
    BeachFreePlayStage::Start();
    car = day.freePlay->Find("FamilyCar")->Get<Car>();
    // Throws away the sounds of the start, so that a test sees only those it causes.
    TakeJournal(Journal::Kind::Sound);
  }
  // This overload hides the base class's Seat, so the call has to name the base. Index 0 is the
  // driver's seat.
  void Seat(Ref<Tokkel> figure, int seat) { BeachFreePlayStage::Seat(figure, car->sitPegs.at(seat)); }
  // Drags the car by its middle to a point on the ground along its axis.
  void DragTo(float x) {
    // CarAt.x is 0, so x is both the world position and the distance from where the car first
    // stands.
    finger.Down(car->GetNode()->FindDescendant("Main Body"));
    finger.MoveTo(Vec3(x, 1, CarAt.z), 0.5f);
    finger.Up();
    Step(2);
  }
  Strings Sounds() { return TakeJournal(Journal::Kind::Sound); }

  // Set by Start(); the helpers that use it must not be called earlier.
  Ref<Car> car;
};

TEST_F(FamilyCar, WithoutADriverADragLeavesItWhereItIsAndSaysNothing) {
  Start();
  // Six back is well past the three that a driven car can go, so any movement would show.
  DragTo(-6);
  EXPECT_TRUE(Near(car->Position(), CarAt));
  EXPECT_THAT(Sounds(), IsEmpty());
}

// A child on the driver's seat, or a grown-up behind, sits without driving.
TEST_F(FamilyCar, OnlyAGrownUpOnTheDriversSeatMakesItDraggable) {
  Start();
  Seat(Zorbin(), 0);
  Seat(Ramsa(), 1);
  EXPECT_TRUE(IsSitting(Zorbin()));
  EXPECT_TRUE(IsSitting(Ramsa()));
  EXPECT_EQ(car->Driver(), nullptr);
  DragTo(-6);
  EXPECT_TRUE(Near(car->Position(), CarAt));
  EXPECT_THAT(Sounds(), IsEmpty());
}

// It goes three units back, but only one forward, from where it stood.
TEST_F(FamilyCar, WithKoshelAtTheWheelItDragsAlongItsAxisFromThreeBackToOneAhead) {
  Start();
  Seat(Koshel(), 0);
  EXPECT_EQ(car->Driver(), Koshel());
  EXPECT_THAT(Sounds(), ElementsAre("sfx_bd_thebeach_car_prompt_movement"));
  // The second drag starts from -3 and still ends at 1, not at -2: the limits count from the first
  // position, not from where each drag begins.
  for (const auto& [to, expected] : {std::pair{-7.f, -3.f}, {7.f, 1.f}}) {
    DragTo(to);
    EXPECT_TRUE(Near(car->Position(), CarAt + Vec3(expected, 0, 0), 0.05f)) << to;
    EXPECT_TRUE(NearRotation(car->GetNode()->Rotation(), Euler(0, 90, 0))) << to;
    // Koshel goes with it.
    EXPECT_TRUE(Near(Koshel()->Position(), car->sitPegs.at(0)->Position(), 0.05f)) << to;
  }
  // The reading above emptied the journal, so this sound must come from the drags. Contains allows
  // for others beside it.
  EXPECT_THAT(Sounds(), testing::Contains("sfx_bd_thebeach_car_prompt_movement"));
  Koshel()->GetBrickConnectivity()->Disconnect(true);
  EXPECT_EQ(car->Driver(), nullptr);
  EXPECT_FALSE(IsSitting(Koshel()));
}

TEST_F(FamilyCar, TheFrontHonksAndFlashesTwiceOnceAtATimeWhileTheRoofStillOpens) {
  Start();
  const std::vector<Ref<Node>> lights = car->headLights;
  ASSERT_EQ(lights.size(), 2u);
  const auto frontEnd = car->GetNode()->FindDescendant("Front End");
  // A second tap during the flash, and one on the roof.
  int flashes = 0;
  bool wasOn = false;
  finger.Down(frontEnd);
  finger.Up();
  // Counts the changes from off to on, not the steps spent lit: off, on, on, off, on gives 2. The
  // second tap on the front falls within the flash and must add neither a flash nor a horn sound.
  for (int step = 0; step < 60; ++step) {
    const bool on = lights.front()->IsActiveSelf();
    EXPECT_EQ(lights.back()->IsActiveSelf(), on);
    flashes += on && !wasOn;
    wasOn = on;
    if (step == 2) finger.Tap(frontEnd);
    if (step == 4) finger.Tap(car->GetNode()->FindDescendant("Roof"));
    Step();
  }
  EXPECT_EQ(flashes, 2);
  EXPECT_FALSE(car->IsFlashingHeadLights());
  EXPECT_TRUE(car->roof->IsOpen());
  // In order and complete: one horn for two taps on the front, then the roof, which opens although
  // the lights were flashing.
  EXPECT_THAT(Sounds(), ElementsAre("sfx_bd_thebeach_car_ontouch_horn_lights_flash", "sfx_bd_thebeach_car_roof_open"));
  finger.Tap(car->GetNode()->FindDescendant("Roof"));
  StepSeconds(1);
  EXPECT_FALSE(car->roof->IsOpen());
  EXPECT_THAT(Sounds(), ElementsAre("sfx_bd_thebeach_car_roof_close"));
}

TEST_F(FamilyCar, ItsBodyAndRearShakeItOnceAtATimeAndComeBackToRest) {
  Start();
  const Ref<Node> body = car->body;
  // Taken once, before the first tap, so a small shift left over from the first shake would still
  // show after the second.
  const Vec3 rest = body->LocalPosition();
  for (const char* part : {"Main Body", "Rear End"}) {
    finger.Tap(car->GetNode()->FindDescendant(part));
    EXPECT_TRUE(car->IsBouncing());
    // Tapped again in mid-shake; the single sound expected below shows that this starts no second
    // one.
    finger.Tap(car->GetNode()->FindDescendant("Main Body"));
    StepSeconds(0.3f);
    EXPECT_GT(Distance(body->LocalPosition(), rest), 0.001f);
    StepSeconds(1);
    EXPECT_FALSE(car->IsBouncing()) << part;
    EXPECT_TRUE(Near(body->LocalPosition(), rest)) << part;
    EXPECT_TRUE(NearRotation(body->LocalRotation(), Identity)) << part;
    EXPECT_THAT(Sounds(), ElementsAre("sfx_bd_thebeach_car_ontouch_shake")) << part;
  }
}

TEST_F(FamilyCar, AFigureThatLandsInItsWayIsSentAStepAwayButOneBeingDraggedIsNot) {
  Start();
  // About 1.86 from the car's middle on the ground, inside the 2.2 that she must have passed by
  // the end.
  Place(Tuvva(), CarAt + Vec3(1.5f, 0, -1.1f));
  Step(2);
  ASSERT_TRUE(StepUntil([&] { return !IsMoving(Tuvva()); }, 4));
  EXPECT_EQ(Tuvva()->Count("go"), 1);
  EXPECT_GT(Distance(Tuvva()->Position(), CarAt), 2.2f);

  finger.Down(Zorbin());
  // About 1.92 away along the ground, so near enough to be sent off if the finger were not holding
  // him. The count is read before the finger lifts.
  finger.MoveTo(CarAt + Vec3(-1.5f, 0.5f, -1.2f), 0.5f);
  finger.Hold(0.5f);
  EXPECT_EQ(Zorbin()->Count("go"), 0);
  finger.Up();
}

// Sent off while he floated down, his float was cut short and he hung where the walk caught him.
TEST_F(FamilyCar, AFigureFloatingDownIntoItsWayLandsAndThenStepsAway) {
  Start();
  const Vec3 landing = CarAt + Vec3(1.5f, 0, -1.1f);
  // The agent is switched off before he is lifted two units above the landing point, and the float
  // action then brings him down.
  Koshel()->NavAgent()->SetEnabled(false);
  Koshel()->GetNode()->SetPosition(landing + Up * 2);
  Koshel()->PerformAction(std::make_shared<BeachDayFloatDownAction>(landing, Zero), {});
  ASSERT_TRUE(StepUntil([&] { return Koshel()->Count("go") > 0; }, 3));
  // Read as soon as the walk is counted: a height near 0 here shows that he had landed before he
  // was sent off.
  EXPECT_NEAR(Koshel()->Position().y, 0, 0.01f);
  ASSERT_TRUE(StepUntil([&] { return !IsMoving(Koshel()); }, 4));
  EXPECT_GT(Distance(Koshel()->Position(), CarAt), 2.2f);
  EXPECT_NEAR(Koshel()->Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace Testing
