#include "bricks/behaviours/BaseDraggable3DVehicle.h"
#include "bricks/behaviours/Flicks.h"
#include "bricks/behaviours/LooseBrickSwitches.h"
#include "bricks/behaviours/ReturnToOrigin.h"
#include "bricks/behaviours/RotatingTouchable.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/bricks/ToyTable.h"

namespace Testing {
namespace {

class BrickBehaviours : public ToyTable {
 protected:
  // Lets `upper` go in the air with `hanging` below it by its studs, as a drag of the upper one leaves them.
  void LetGoWithOneHangingBelow(Ref<BrickConnectivity> upper, Ref<BrickConnectivity> hanging) {
    StartSeated(upper, hanging);
    upper->GetNode()->SetParent(nullptr);
    hanging->GetNode()->SetParent(upper->GetNode());
    Step();
    for (Ref<BrickConnectivity> brick : {upper, hanging}) brick->Get<DraggableBrickGravity>()->RemovePhysicsBody();
    upper->Get<TouchInput>()->onDragEnd.Invoke({});
    StepSeconds(2);
  }
};
constexpr Vec3 OnThePlate{0, PlateHeight, 0};

TEST_F(BrickBehaviours, ABrickFallsWhenItIsLetGoInTheAirAndOnlyThen) {
  const auto brick = Loose();
  Put(brick, OnThePlate);
  ASSERT_TRUE(brick->IsConnectedTo(plate));
  EXPECT_FALSE(brick->Get<RigidBody>());

  Carry(brick, MidAir);
  EXPECT_TRUE(Near(brick->Position(), MidAir, 0.05f));
  finger.Up();
  StepSeconds(2);
  EXPECT_TRUE(Near(brick->Position(), {MidAir.x, 0, 0}, 0.1f));
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound),
              ElementsAre(HasSubstr("movement"), "sfx_emb_brick_click_01", HasSubstr("movement"),
                          "sfx_emb_brick_un_click", "sfx_emb_brick_drop_01"));

  Put(brick, OnThePlate);
  EXPECT_FALSE(brick->Get<RigidBody>());
  brick->Disconnect();
  EXPECT_TRUE(brick->Get<RigidBody>());
}

// The toy box, cleared while a child carried a brick with one of its bricks on board, knocked the roof off that brick.
// The roof was given its body with its colliders still off for the carrying, and fell through everything for good.
TEST_F(BrickBehaviours, ABrickKnockedOffACarriedOneFallsOntoTheFloor) {
  const auto carried = Loose(), middle = Loose({}, MidAir),
             roof = Loose({{4, 2}, Palette::Red, BrickShape::Roof}, MidAir);
  StartSeated(middle, carried);
  StartSeated(roof, middle);
  Carry(carried, MidAir);
  ASSERT_FALSE(roof->bodyCollider->IsActiveAndEnabled());

  roof->Disconnect();
  StepSeconds(2);
  EXPECT_TRUE(roof->Get<RigidBody>());
  EXPECT_TRUE(roof->bodyCollider->IsActiveAndEnabled());
  EXPECT_GT(roof->Position().y, -0.1f);
  EXPECT_FALSE(middle->bodyCollider->IsActiveAndEnabled());  // still carried
  finger.Up();
}

// One that hangs below it by its studs, carried along, holds nothing up: let go in the air, the two floated for good.
TEST_F(BrickBehaviours, ABrickLetGoWithAnotherHangingBelowItFalls) {
  const auto hanging = Loose({}, MidAir);
  const auto carried = Loose({}, MidAir + Up);
  LetGoWithOneHangingBelow(carried, hanging);
  EXPECT_LT(carried->Position().y, MidAir.y);
}

// Carried with a long brick on top, it was let go where the overhang of that brick took the studs of a taller post.
// Given a body, it fell and took that brick along, still bound to the post, to end under the ground.
TEST_F(BrickBehaviours, ABrickLetGoWhereWhatItCarriesIsSeatedTakesThatAlong) {
  const auto post = Loose({{2, 2, 2 * LayerHeight}}), carried = Loose({}, MidAir), rider = Loose({{4, 2}}, MidAir);
  StartSeated(post, plate, 2);
  StartSeated(rider, post, 0, 2);
  Step();
  const Vec3 underOverhang = rider->holes.at(0)->Position() - (carried->pegs.at(0)->Position() - carried->Position());
  carried->GetNode()->SetPosition(underOverhang);
  rider->Connect(post->pegs.at(0), rider->holes.at(2), false);
  ASSERT_TRUE(rider->IsConnectedTo(carried) && rider->IsConnectedTo(post));
  for (Ref<BrickConnectivity> brick : {carried, rider}) brick->Get<DraggableBrickGravity>()->RemovePhysicsBody();
  carried->GetNode()->SetParent(post->GetNode());  // as the drag of the lower one and its release leave them
  rider->GetNode()->SetParent(carried->GetNode());

  carried->Get<TouchInput>()->onDragEnd.Invoke({});
  StepSeconds(2);
  EXPECT_TRUE(carried->Get<RigidBody>());
  EXPECT_FALSE(rider->IsConnectedTo(post) || post->IsConnectedTo(rider));
  EXPECT_TRUE(rider->IsConnectedTo(carried));
  EXPECT_GT(carried->Position().y, -0.05f);
  EXPECT_GT(rider->Position().y, carried->Position().y);
}

// In the toy box a brick was let go where the overhang of the brick on top took the studs of one that another finger
// carried. It fell from there, and the brick on top rode along with its body still off for the carrying: it swung down
// through the floor as the two toppled, and when the other finger let go its body came back in there, and the floor
// pushed both out below.
TEST_F(BrickBehaviours, ABrickThatFallsOffACarriedOneTakesWhatItCarriesOutOfTheCarrying) {
  const auto post = Loose({{2, 2, 2 * LayerHeight}}), carried = Loose({}, MidAir), rider = Loose({{4, 2}}, MidAir);
  Finger other{1};
  Carry(post, MidAir + Left * 3, other);
  StartSeated(rider, post, 0, 2);
  Step();
  const Vec3 underOverhang = rider->holes.at(0)->Position() - (carried->pegs.at(0)->Position() - carried->Position());
  carried->GetNode()->SetPosition(underOverhang);
  rider->Connect(post->pegs.at(0), rider->holes.at(2), false);
  ASSERT_TRUE(rider->IsConnectedTo(carried) && rider->IsConnectedTo(post));
  // As the release of the lower one on the carried post leaves them.
  for (Ref<BrickConnectivity> brick : {carried, rider}) {
    brick->Get<DraggableBrickGravity>()->RemovePhysicsBody();
    brick->bodyCollider->GetNode()->SetActive(false);
  }
  carried->GetNode()->SetParent(post->GetNode());
  rider->GetNode()->SetParent(carried->GetNode());

  carried->Get<TouchInput>()->onDragEnd.Invoke({});
  EXPECT_TRUE(carried->Get<RigidBody>());
  EXPECT_TRUE(carried->bodyCollider->IsActiveAndEnabled());
  EXPECT_TRUE(rider->bodyCollider->IsActiveAndEnabled());
  EXPECT_FALSE(post->bodyCollider->IsActiveAndEnabled());  // still carried
  other.Up();
}

// One that hangs below it and was let go in the air gave the brick on top its body. A child who picked up the lower
// one took the upper along, its colliders off for the carrying and its body left on: it fell through everything.
TEST_F(BrickBehaviours, ABrickWithABodyThatIsCarriedAlongLosesIt) {
  const auto hanging = Loose({}, MidAir), upper = Loose({}, MidAir + Up);
  LetGoWithOneHangingBelow(upper, hanging);
  ASSERT_TRUE(upper->Get<RigidBody>());

  Carry(hanging, MidAir);
  EXPECT_FALSE(upper->Get<RigidBody>());
  EXPECT_TRUE(Near(upper->Position(), hanging->Position() + Up * LayerHeight, 0.01f));
  finger.Up();
}

// Pressed down into the plate where no seat will take it: it must come out on top, not sink through.
TEST_F(BrickBehaviours, ABrickLetGoInsideThePlateRisesOutOfIt) {
  StartSeated(Loose(), plate, 3);
  const auto brick = Loose();
  brick->snappingDistance = 0;
  Carry(brick, Right * 0.3f);
  ASSERT_LT(brick->Position().y, PlateHeight);
  finger.Up();
  StepSeconds(2);
  EXPECT_GT(brick->Position().y, PlateHeight - 0.02f);
}

// Shoved under a brick that overhangs the end of the plate, as the toy box's unseen wall shoved one along the floor, a
// loose brick was pressed down into the floor and slept there jammed, out of reach. It comes up on top and falls again.
TEST_F(BrickBehaviours, ABrickShovedUnderAnOverhangDoesNotSleepInTheFloor) {
  const auto overhang = Loose({{4, 2}}, MidAir);
  StartSeated(overhang, plate, PlateWidth - 1);
  const auto brick = Loose({{4, 2}});
  Step();
  const Bounds above = overhang->bodyCollider->WorldBounds();
  ASSERT_GT(above.max.x, PlateWidth * StudPitch / 2 + 1) << "overhangs the end of the plate";
  brick->GetNode()->SetPosition({above.Center().x + 0.4f, 0, 0});
  StepSeconds(4);
  EXPECT_GT(brick->Position().y, -0.05f) << fmt::format("{}", brick->Position());
  EXPECT_TRUE(brick->Get<RigidBody>()->IsSleeping());
  EXPECT_TRUE(Drive::Target(brick).TryPressPoint()) << "within a finger's reach";
}

TEST_F(BrickBehaviours, ACarriedBrickPushesNothingAndIsInNobodysWay) {
  const auto resting = Loose({}, {MidAir.x, 0, 0});
  resting->pegs.clear();
  resting->Get<DraggableBrickGravity>()->AddPhysicsBody();
  StepSeconds(0.5f);
  const Vec3 place = resting->Position();
  const auto carried = Loose();
  Carry(carried, place + Left * 0.2f);
  ASSERT_LT(Distance(carried->Position(), place), 0.3f);
  EXPECT_TRUE(Near(resting->Position(), place, 0.01f));
  EXPECT_THAT(Physics::OverlapSphere(place + Up * 0.3f, 0.1f), ElementsAre(resting->bodyCollider));
}

// In the toy box a brick was let go on one that another finger carried, and that finger went on down through a heap.
// The brick on board had its body back, and shoved the loose bricks in its way down through the house and the plate.
TEST_F(BrickBehaviours, ABrickLetGoOnACarriedOneIsCarriedOnWithItsBodyOff) {
  const Vec3 heap = MidAir + Right * 2;
  const auto resting = Loose({}, heap + Up * LayerHeight);
  resting->pegs.clear();
  resting->Get<DraggableBrickGravity>()->AddPhysicsBody();
  resting->Get<RigidBody>()->SetUsesGravity(false);
  const auto carried = Loose(), rider = Loose({}, Aside + Left * 2);
  Carry(carried, MidAir);
  Finger other{1};
  Carry(rider, MidAir + Up * LayerHeight, other);
  other.Up();
  Step();
  ASSERT_TRUE(rider->IsConnectedTo(carried));
  EXPECT_FALSE(rider->bodyCollider->IsActiveAndEnabled());

  finger.MoveBy(XY(camera->WorldToScreen(heap) - camera->WorldToScreen(carried->Position())), 0.3f);
  StepSeconds(0.6f);
  ASSERT_LT(Distance(rider->Position(), heap + Up * LayerHeight), 0.1f);
  EXPECT_TRUE(Near(resting->Position(), heap + Up * LayerHeight, 0.01f));

  finger.Up();
  StepSeconds(3);
  EXPECT_TRUE(rider->bodyCollider->IsActiveAndEnabled());
  EXPECT_TRUE(carried->Get<RigidBody>());
  EXPECT_NEAR(carried->Position().y, 0, 0.05f);
}

TEST_F(BrickBehaviours, ABrickIsAnObstacleOnlyWhileItStandsAlone) {
  const auto brick = Loose();
  const auto obstacle = brick->GetNode()->Add<NavigationObstacle>();
  brick->GetNode()->Add<NavigationObstacleToggle>();
  Carry(brick, MidAir);
  EXPECT_FALSE(obstacle->IsEnabled());
  finger.Up();
  EXPECT_TRUE(obstacle->IsEnabled());

  StepSeconds(2);
  StartSeated(Loose(), brick);
  Put(brick, Aside);
  EXPECT_FALSE(obstacle->IsEnabled());
}

TEST_F(BrickBehaviours, APropHopsBackOntoItsOriginUnlessThatIsTaken) {
  const auto prop = Loose({}, Aside, {.falls = false});
  StartSeated(prop, plate);
  prop->GetNode()->Add<ReturnToOrigin>();
  const Vec3 home = prop->Position();
  Step(2);
  Put(prop, MidAir);
  StepSeconds(0.22f);
  EXPECT_NEAR(prop->Position().y, (home.y + MidAir.y) / 2 + 2.25f, 0.3f);
  StepSeconds(0.3f);
  EXPECT_EQ(plate->pegs[0]->attachedHole, prop->holes[0]);

  Put(prop, MidAir);
  const auto squatter = Loose();
  StartSeated(squatter, plate);
  StepSeconds(0.6f);
  EXPECT_TRUE(Near(prop->Position(), home));
  EXPECT_FALSE(prop->IsAttached());
  EXPECT_EQ(plate->pegs[0]->attachedHole, squatter->holes[0]);

  // Caught on its way, as a figure's hand catches a toy, it stays where it was caught.
  Put(prop, MidAir);
  StepSeconds(0.1f);
  const auto catcher = Loose({}, MidAir + Left * 3, {.falls = false});
  StartSeated(prop, catcher);
  const Vec3 caught = prop->Position();
  StepSeconds(0.6f);
  EXPECT_TRUE(Near(prop->Position(), caught));
  EXPECT_EQ(catcher->pegs[0]->attachedHole, prop->holes[0]);
}

TEST_F(BrickBehaviours, ASpinnerFollowsTheFingerAndSpinsOnUntilItDiesOut) {
  const Ref<Node> node = AddTouchBox(root, "Spinner", Up * 2);
  node->Add<TouchInput>();
  const auto spinner = node->Add<RotatingTouchable>();
  std::vector<float> turns;
  Heard heard;
  spinner->onRotate.Add(Unowned, [&](Ref<RotatingTouchable>, float degrees) { turns.push_back(degrees); });
  heard.Note(spinner->onFreeRotationEnd, "end");

  finger.Tap(node);
  StepSeconds(2);
  EXPECT_EQ(turns.size(), 77u);
  EXPECT_EQ(turns.at(0), 5);
  EXPECT_THAT(heard.Take(), ElementsAre("end"));

  spinner->maxVelocity = 3;
  finger.Down(node);
  finger.MoveBy({-300, 0}, 0.1f);
  EXPECT_GT(turns.back(), 3);
  finger.Up();
  EXPECT_EQ(turns.back(), 3);
  spinner->SetAllowFreeRotation(false);
  turns.clear();
  Step(3);
  EXPECT_THAT(turns, IsEmpty());
}

TEST_F(BrickBehaviours, AVehicleStaysOnItsRoad) {
  AddTouchBox(root, "Road", {0, -0.4f, -2}, {12, 1, 2})->Add<NavigationSurface>();
  const Ref<Node> car = AddTouchBox(root, "Car", {-3, 0.1f, -2}, One);
  const auto agent = car->Add<NavigationAgent>();
  MakeDraggable<BaseDraggable3DVehicle>(car)->GetDragSettings()->SetDraggingPlane(Up, Zero);
  Step();
  finger.Drag(car, Vec3{3, 0, 4});
  EXPECT_NEAR(car->Position().x, 3, 0.2f);
  EXPECT_NEAR(car->Position().z, -1.4f, 0.2f);
  EXPECT_TRUE(agent->IsStopped());
}

TEST_F(BrickBehaviours, OnlyAShortAndLongEnoughDragIsAFlick) {
  const Ref<Node> node = AddTouchBox(root, "Board", Up * 2);
  node->Add<TouchInput>();
  Heard heard;
  node->Add<AdditionalTouch::AdditionalSwipeable>()->onSwipe.Add(Unowned, [&](auto, float distance, auto direction) {
    heard.Add(fmt::format("{} {:.0f}", std::array{"up", "down", "left", "right"}[int(direction)], distance));
  });
  for (const auto& [move, seconds] : {std::pair{Vec2(250, 0), 0.2f},
                                      {{250, 0}, 0.5f},
                                      {{150, -220}, 0.2f},
                                      {{-190, 190}, 0.1f},
                                      {{-210, 100}, 0.1f},
                                      {{0, 205}, 0.1f}}) {
    finger.Down(node);
    finger.MoveBy(move, seconds);
    finger.Up();
  }
  EXPECT_THAT(heard.Take(), ElementsAre("right 250", "down 220", "left 210", "up 205"));
}

// A car that hears of its drag's end only after a flick has sent it off stops where it is: whatever order a scene
// adds the two in, the draggable hears first.
TEST_F(BrickBehaviours, ADraggedThingHearsItsDragEndBeforeAFlickIsTold) {
  struct Car : AbstractDraggable {
    void HandleTap(PointerEvent) override {}
    void HandleDragBegin(PointerEvent) override {}
    void HandleDragUpdate(PointerEvent) override {}
    void HandleDragEnd(PointerEvent) override { heard->Add("drag end"); }
    Heard* heard = nullptr;
  };
  Heard heard;
  const Ref<Node> car = root->AddDormantChild("Car", Up * 2);
  car->Add<BoxCollider>()->size = One * 2;
  car->Add<TouchInput>();
  car->Add<AdditionalTouch::AdditionalSwipeable>()->onSwipe.Add(Unowned, [&](auto...) { heard.Add("flick"); });
  car->Add<Car>()->heard = &heard;
  car->Wake();
  finger.Down(car);
  finger.MoveBy({250, 0}, 0.2f);
  finger.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("drag end", "flick"));
}

TEST(Toss, ClassifiesUpwardMovesByTheirSpeed) {
  WMPhysics::Toss toss;
  toss.Stamp(One, 1, true);
  toss.Stamp(One * 9, 1.03f, false);
  EXPECT_EQ(toss.Velocity, Zero);
  toss.Stamp(One + Up * 0.3f, 1.06f, false);
  EXPECT_TRUE(Near(toss.Velocity, Up * 6));
  EXPECT_TRUE(toss.IsTossed && !toss.IsThrown);
  toss.Stamp(One + Up * 5, 1.2f, false);
  EXPECT_TRUE(Near(toss.Velocity, Up * 10));
  EXPECT_TRUE(toss.IsThrown);
  toss.Stamp(One, 1.3f, false);
  EXPECT_FALSE(toss.IsTossed || toss.IsThrown);
}

}  // namespace
}  // namespace Testing
