/*
 * Plays out scenes with a figure and the things it can hold, wear, pour, eat or stand on, and
 * checks where they end up and which events were heard. A scene is built first, then Start sets it
 * going, and finger moves or direct calls alternate with steps of simulated time, because reaches,
 * falls, pours and throws take several steps to finish. Events noted in the shared log are read
 * with Take, which also empties it, so a later check sees only what came after. Waits are chosen
 * to look at a state either in the middle of an action or once it has settled.
 */
#include "content/toybox/BrickRig.h"
#include "content/toybox/Holdables.h"
#include "content/toybox/ToyBricks.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "figures/TokkelExtensions.h"
#include "figures/accessories/HoldableBrick.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "figures/food/HeatableItem.h"
#include "tests/figures/FigureStage.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace Content;
using Pegs = std::vector<Ref<Peg>>;

class Items : public FigureStage {
 protected:
  Ref<Node> Place(Vec3 position = {}) const { return stage->AddChild("Item", position); }
  template <class Item = HandAccessoryItem>
  Ref<Item> AddHeld(HandAlignment hands, Vec3 position = {}) const {
    // The alignment only says which hands may take the item. It lies at its place on the stage
    // until something grabs it.
    return MakeHeldItem<Item>(Place(position), {.hands = hands});
  }
  // TryGrabItem only begins the reach, so the steps after it let the hand arrive. A failed ASSERT
  // leaves this helper but not the calling test, which then goes on with an item that is not held.
  void Grab(Ref<IHoldable> item) {
    ASSERT_TRUE(zorbin->TryGrabItem(item));
    StepSeconds(0.3f);
  }
  static Ref<LineRenderer> LineOf(Ref<DrinkPourer> pourer) { return pourer->liquidStream->Get<LineRenderer>(); }
  // Carries Zorbin down through what rests at `resting`, back up and home, and says whether it stayed put.
  testing::AssertionResult CarryZorbinThrough(Ref<Component> brick, Vec3 resting) {
    finger.Down(zorbin);
    // The finger comes down to 0.1 above the resting place, low enough for the figure to overlap
    // what lies there, and rises again before moving sideways. A shove in either direction would
    // show in the position compared at the end.
    for (const float depth : {0.4f, 0.1f, 0.4f}) finger.MoveTo(resting + Up * depth, 0.3f);
    finger.MoveTo(Home, 0.3f);
    finger.Up();
    // The second of stepping lets a shoved brick finish moving, so that a slow slide is not
    // mistaken for staying put.
    StepSeconds(1);
    if (Near(brick->Position(), resting, 0.02f)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("shoved to {} from {}", brick->Position(), resting);
  }

  // These initialisers read zorbin, which works because a base class is constructed before the
  // members of the derived one. The pegs are kept as handles, so a test can still compare against
  // them after things were attached.
  Ref<Peg> left = zorbin->virtualBrick_leftHand->pegs[0], right = zorbin->virtualBrick_rightHand->pegs[0];
  Ref<Peg> both = zorbin->virtualBrick_bothHands->pegs[0], head = zorbin->headBrick->pegs[0];
  Heard heard;
};

TEST_F(Items, AreOfferedThePegsThatSuitThemUntilTheFigureGoes) {
  using enum HandAlignment;
  const auto twoGrips = AddHeld<AmbidextrousHandAccessoryItem>(LeftOrRight);
  // The brick hangs under a dormant node, and its hole is the one case that expects no pegs at
  // all.
  const auto brick = AddToyBrick<HoldableBrick>(stage->AddDormantChild("Bricks"), {});
  brick->holdableHole = AddHole(brick->GetBrickConnectivity(), Zero, ConnectionType::Logical);
  // An item for either hand offers both pegs through a single hole, left first. The ambidextrous
  // one has a hole for each hand instead, and each hole gets only its own peg. The order matters,
  // since the lists are compared as vectors.
  const std::pair<Ref<Hole>, Pegs> cases[] = {{AddHeld(LeftOrRight)->hole, {left, right}},
                                              {AddHeld(Left)->hole, {left}},
                                              {AddHeld(Right)->hole, {right}},
                                              {AddHeld(Both)->hole, {both}},
                                              {twoGrips->hole, {left}},
                                              {twoGrips->RightHandHole(), {right}},
                                              {MakeWornItem(Place(), {})->hole, {head}},
                                              {brick->holdableHole, {}}};
  Start();
  for (const auto& [hole, pegs] : cases) EXPECT_EQ(hole->PotentialLogicalPegs(), pegs);

  // An item with a hole for each hand cannot be aligned to both hands at once, so registering a
  // figure with it must throw rather than pick a peg.
  twoGrips->handAlignment = Both;
  EXPECT_THROW(twoGrips->RegisterTokkelForSnapping(zorbin), Error);
  // Pegs of a destroyed figure must leave the lists of all the holes, or an item could later snap
  // to a hand that is gone.
  DestroyNow(zorbin->GetNode());
  for (const auto& [hole, pegs] : cases) EXPECT_THAT(hole->PotentialLogicalPegs(), IsEmpty());
}

TEST_F(Items, CanBeHeldOnlyWithTheHandsThatAreFree) {
  using enum HandAlignment;
  // Two items want the left hand so that holding the first can be seen to rule out the second. The
  // tray needs both hands and is ruled out too, while the item for either hand still has the right
  // one.
  const auto first = AddHeld(Left), second = AddHeld(Left), either = AddHeld(LeftOrRight), tray = AddHeld(Both);
  Start();
  EXPECT_TRUE(TokkelExtensions::CanHold(zorbin, tray));
  Grab(first);
  for (auto item : {first, second, tray}) EXPECT_FALSE(TokkelExtensions::CanHold(zorbin, item));
  EXPECT_TRUE(TokkelExtensions::CanHold(zorbin, either));
  // A held item must not go on blocking paths, as it would otherwise stand in the way of the very
  // figure carrying it.
  EXPECT_FALSE(first->Get<NavigationObstacle>()->IsEnabled());
}

TEST_F(Items, AFigureNeverTakesWhatSheStandsOn) {
  const auto item = AddHeld(HandAlignment::Right, {2, 0, -1}), reached = AddHeld(HandAlignment::Right, {-2, 0, -1});
  // The items need a stud of their own before a figure can stand on them.
  for (auto held : {item, reached}) AddPeg(held->GetBrickConnectivity(), Up * 0.3f);
  Start();
  const auto figure = zorbin->GetBrickConnectivity();
  const auto standOn = [&](Ref<HandAccessoryItem> held) {
    figure->Connect(held->GetBrickConnectivity()->pegs.at(0), figure->holes.at(0));
  };
  standOn(item);
  // Already standing on the item, the figure is refused at once. The other item is accepted first
  // and stood on afterwards, so there the check has to be made again when the reach ends.
  EXPECT_FALSE(zorbin->TryGrabItem(item));
  // Put on it in the middle of the reach.
  figure->Disconnect();
  ASSERT_TRUE(zorbin->TryGrabItem(reached));
  standOn(reached);
  // This is longer than the 0.3 seconds in which Grab completes, so a reach that wrongly went on
  // would have put the item in the hand by now.
  StepSeconds(0.5f);
  for (auto held : {item, reached}) EXPECT_FALSE(held->GetNode()->IsWithin(zorbin->GetNode()));
  EXPECT_TRUE(figure->IsConnectedTo(reached->GetBrickConnectivity()));
  EXPECT_TRUE(zorbin->HeldBricks().empty());
}

TEST_F(Items, FallHopAndThenStandInTheWay) {
  // From 2.1 the item falls 2 units and comes to rest at 0.1, the floor plus the offset set below.
  const auto drop = AddHeld(HandAlignment::Left, {2, 2.1f, 0})->Get<SurfaceDropItem>();
  drop->dropHeightOffset = 0.1f;
  drop->dropLayerMask = Layers::Everything;
  // The part hangs one unit beneath the item, and the mask lets in all layers. If the item took
  // its own collider for the surface, it would stop far above the floor.
  drop->GetNode()->AddChild("OwnPart", Down)->Add<BoxCollider>();
  heard.Note(drop->onDroppedOnSurface, "landed");
  Start();
  // The obstacle is switched off by hand so that finding it enabled later proves that the landing
  // did it.
  drop->SetNavObstaclesActive(false);
  drop->DropDown();
  // The two waits bracket the landing: nothing is heard after 0.45 seconds, and the event has come
  // after 0.55.
  StepSeconds(0.45f);
  EXPECT_THAT(heard.Take(), IsEmpty());
  StepSeconds(0.1f);
  EXPECT_THAT(heard.Take(), ElementsAre("landed"));
  EXPECT_TRUE(Near(drop->Position(), {2, 0.1f, 0}, 0.06f));
  EXPECT_TRUE(drop->Get<NavigationObstacle>()->IsEnabled());

  // The target lies far below the floor, so the fall is still under way when the finger takes the
  // item. No landing may follow, which is also why the obstacle stays off.
  drop->DropToPosition({2, -30, 0});
  finger.Down(drop);
  finger.MoveBy({0, 120}, 0.1f);
  finger.Hold(3);
  EXPECT_THAT(heard.Take(), IsEmpty()) << "a drag ends the fall";
  EXPECT_FALSE(drop->Get<NavigationObstacle>()->IsEnabled());
}

TEST_F(Items, AJugMovesFromCupToCupInOnePour) {
  const auto jug = MakeJug(Place({-2, 0, -2}), {}, {});
  const auto first = MakeCup(Place({0, 0, 0}), {}), second = MakeCup(Place({0.9f, 0, 0}), {});
  heard.Note(jug->onPourAudioBegin, "begin");
  heard.Note(jug->onPourAudioEnd, "end");
  Start();
  finger.Down(jug);
  // The finger stops 0.4 to the left of the cup, within reach of its peg without being on it. The
  // jug then stands on that side, half a unit above the peg, and leans 45 degrees down towards the
  // cup.
  finger.MoveTo(first->Position() + Left * 0.4f, 0.4f);
  finger.Hold(0.3f);
  EXPECT_TRUE(Near(LineOf(jug)->points.back(), first->drinkPourerPeg->Position()));
  EXPECT_NEAR(jug->Position().y, first->drinkPourerPeg->Position().y + 0.5f, 1e-3f);
  EXPECT_LT(jug->Position().x, -0.7f) << "on the finger's side";
  EXPECT_TRUE(Near(jug->GetNode()->Forward(), Normalized(Right + Down), 0.05f));

  // The second cup is 0.9 away, near enough to go over to it without a break. An interrupted pour
  // would show below as a second begin and end.
  finger.MoveTo(second, 0.3f);
  finger.Hold(0.3f);
  EXPECT_TRUE(Near(LineOf(jug)->points.back(), second->drinkPourerPeg->Position()));
  EXPECT_TRUE(LineOf(jug)->IsEnabled());
  finger.MoveBy({0, 300}, 0.2f);
  EXPECT_THAT(heard.Take(), ElementsAre("begin", "end"));
  EXPECT_FALSE(LineOf(jug)->IsEnabled());
}

TEST_F(Items, SauceBeginsSilentlyAndAStreamEndsWithItsTarget) {
  const auto bottle = MakeSauceBottle(Place({-2, 0, -2}), {});
  const auto food = MakeFood(Place(), Snack::Apple);
  heard.Note(bottle->onPourAudioBegin, "begin");
  heard.Note(bottle->onPourAudioEnd, "end");
  Start();
  finger.Drag(bottle, food);
  // The drag runs through a whole pour and lets go, yet only the end is heard: unlike the jug, the
  // bottle does not announce the beginning.
  EXPECT_THAT(heard.Take(), ElementsAre("end"));

  // Here the stream is started directly, without the bottle being brought to the food. Nothing but
  // the loss of the target can then end it, and one step is enough for the line to vanish.
  bottle->liquidStream->PourTo(food->GetNode());
  Step(2);
  EXPECT_TRUE(LineOf(bottle)->IsEnabled());
  DestroyNow(food->GetNode());
  Step();
  EXPECT_FALSE(LineOf(bottle)->IsEnabled());
}

TEST_F(Items, AStreamPouredAnewInMidStepIsNotHiddenByTheOneItReplaces) {
  const auto bottle = MakeSauceBottle(Place({-2, 0, -2}), {});
  const auto first = MakeFood(Place(), Snack::Apple), second = MakeFood(Place({0.9f, 0, 0}), Snack::Apple);
  Start();
  const Ref<LiquidStream> stream = bottle->liquidStream;
  // Started first, it steps ahead of the pour it replaces.
  bottle->StartRoutine([&]() -> Routine {
    // The two waits make the new pour begin while the first is already running, in the second of
    // the two steps taken below. The first pour still gets its turn in that same step, and its
    // winding up must leave the line of its successor alone.
    co_await NextFrame();
    co_await NextFrame();
    stream->PourTo(second->GetNode());
  });
  stream->PourTo(first->GetNode());
  Step(2);
  EXPECT_TRUE(LineOf(bottle)->IsEnabled());
  // An enabled line is not proof enough, since the first pour could be the one still showing. Its
  // last point tells which food it runs to.
  EXPECT_TRUE(Near(LineOf(bottle)->points.back(), second->Position()));
  stream->Stop();
  Step();
  EXPECT_FALSE(LineOf(bottle)->IsEnabled());
}

TEST_F(Items, SauceStaysOnTheFirstFoodAndAHiddenBottleShowsNoStream) {
  const auto bottle = MakeSauceBottle(Place({-2, 0, -2}), {});
  const auto first = MakeFood(Place(), Snack::Apple), second = MakeFood(Place({0.9f, 0, 0}), Snack::Apple);
  Start();
  finger.Down(bottle);
  for (auto food : {first, second}) {
    finger.MoveTo(food, 0.3f);
    finger.Hold(0.4f);
    // The hole follows the finger to the second food while the stream keeps ending at the first,
    // so the attached peg and the end of the line are expected to differ on the second round.
    EXPECT_EQ(bottle->pourerHole->attachedPeg, food->saucePourerPeg);
    EXPECT_TRUE(Near(LineOf(bottle)->points.back(), first->saucePourerPeg->Position()));
  }
  // Going inactive cuts the pour short without the finger letting go. The line must not be left
  // showing when the bottle comes back.
  bottle->GetNode()->SetActive(false);
  bottle->GetNode()->SetActive(true);
  Step();
  EXPECT_FALSE(LineOf(bottle)->IsEnabled());
}

TEST_F(Items, FoodGoesBackOnItsPlateAfterOverlappingBitesUntilTheLast) {
  const auto plate = MakePlate(Place({-2, 0, -1}), {});
  // The last argument makes the third bite the final one: two leave the food whole enough to
  // return to its plate, and the third removes it.
  const auto food = MakeFood(Place({2, 0, -1}), Snack::Cupcake, 3);
  Start();
  finger.Drag(food, plate);
  ASSERT_EQ(plate->foodSnapPeg->attachedHole, food->foodSnapHole);

  food->EatByTokkel(zorbin);
  // The first bite is still going on here, which is why the food cannot be touched. The second
  // bite begins on top of it, and the food must still find its way back to the plate and not to a
  // point halfway to the mouth.
  StepSeconds(0.15f);
  EXPECT_FALSE(food->Get<TouchInput>()->IsTouchable());
  food->EatByTokkel(zorbin);
  StepSeconds(1.5f);
  EXPECT_TRUE(Near(food->Position(), plate->foodSnapPeg->Position()));
  EXPECT_TRUE(food->Get<TouchInput>()->IsTouchable());

  food->EatByTokkel(zorbin);
  // The crumbs are counted as the food shrinks, at a moment tied to its size instead of to a fixed
  // time, because they are short-lived compared with the steps around them.
  ASSERT_TRUE(StepUntil([&] { return food->GetNode()->LocalScale().x < 0.5f; }, 2));
  EXPECT_EQ(zorbin->breadcrumbsParticleSystem->ParticleCount(), 14);
  StepSeconds(0.25f);
  // A handle to a destroyed component tests false. The plate must also have let go of the hole, or
  // its peg would stay taken.
  EXPECT_FALSE(food);
  EXPECT_FALSE(plate->foodSnapPeg->attachedHole);
}

TEST_F(Items, FoodThatIsBittenInMidDragStaysInTheHand) {
  const auto food = MakeFood(Place({2, 0, -1}), Snack::Apple, 3);
  Start();
  finger.Down(food);
  // The food is in the right hand but still under the finger when it is bitten. After letting go,
  // the same 1.5 seconds in which food went back to its plate must leave it with the figure.
  finger.MoveTo(right->Position(), 0.3f);
  finger.Hold(0.5f);
  food->EatByTokkel(zorbin);
  finger.Up();
  StepSeconds(1.5f);
  EXPECT_TRUE(food->GetNode()->IsWithin(zorbin->GetNode()));
}

TEST_F(Items, AHatHidesTheHairAndAnItemTakenInMidReachIsNotGrabbed) {
  const auto hat = MakeWornItem(Place({2, 0, -1}), ItemShapes::PartyHat(Palette::Red));
  Start();
  finger.Drag(hat, head->Position());
  ASSERT_EQ(head->attachedHole, hat->hole);
  EXPECT_FALSE(zorbin->wigParent->IsActive());
  // The hair follows the connection on the head peg, so taking the hat off in code brings it back
  // just as a finger would.
  hat->GetBrickConnectivity()->Disconnect();
  EXPECT_TRUE(zorbin->wigParent->IsActive());

  // The scene has already started, so the node stays dormant until the cup is put together and is
  // woken as a whole.
  const auto node = stage->AddDormantChild("Cup", {4, 0, -1});
  const auto cup = MakeHeldItem(node, ItemShapes::Cup(Palette::Red));
  node->Wake();
  Step();
  finger.Down(cup);
  // The figure accepts the cup while the finger holds it. The finger then carries it off before
  // the hand arrives, so the reach must end with empty hands and without its callback being
  // called.
  ASSERT_TRUE(zorbin->TryGrabItem(cup, Count()));
  finger.MoveBy({0, 60}, 0.1f);
  finger.Hold(0.3f);
  EXPECT_THAT(zorbin->HeldBricks(), IsEmpty());
  EXPECT_EQ(calls, 0);
}

TEST_F(Items, HeatRaisesEachThresholdAsItIsCrossed) {
  const auto pan = Place()->Add<HeatableItem>();
  pan->minTemp = -10;
  pan->steamParticles = Place()->Add<ParticleSystem>();
  pan->smokeParticles = Place()->Add<ParticleSystem>();
  // The smoke starts out hidden so that finding it active at the end shows that burning switched
  // it on.
  pan->smokeParticles->GetNode()->SetActive(false);
  heard.Note(pan->onHeated, "heated");
  heard.Note(pan->onBurned, "burned");
  heard.Note(pan->onFrozen, "frozen");
  Start();
  // Amounts add up, and an event comes only on crossing its threshold: the second step stays above
  // the first threshold and is silent. The large drop is held at the minimum of -10, so 310 more
  // gives 300 and crosses both thresholds in one call. Without that floor the pan would end 411
  // below where it began and stay silent.
  const std::pair<float, Strings> steps[] = {
      {78, {"heated"}}, {100, {}}, {100, {"burned"}}, {-999, {"frozen"}}, {310, {"heated", "burned"}}};
  for (const auto& [amount, events] : steps) {
    pan->IncreaseTemperature(amount);
    EXPECT_EQ(heard.Take(), events) << amount;
  }
  EXPECT_FALSE(pan->steamParticles->emissionEnabled);
  EXPECT_TRUE(pan->smokeParticles->GetNode()->IsActive());
}

TEST_F(Items, AFigureLiftedOffALooseBrickLeavesItBehind) {
  const auto brick = AddToyBrick(stage, {}, Zero, {.falls = false});
  Start();
  const auto feet = zorbin->GetBrickConnectivity();
  zorbin->NavAgent()->SetEnabled(false);
  // The figure is connected by hand, which leaves the brick unheld by anything but the feet.
  // Dragging the figure must break that connection instead of taking the brick along as a child.
  feet->Connect(brick->GetBrickConnectivity()->pegs[0], feet->holes[1]);
  finger.Drag(zorbin, Vec3{-2, 0, -1});
  StepSeconds(1);
  EXPECT_TRUE(Near(brick->Position(), Zero));
  EXPECT_FALSE(brick->GetNode()->IsWithin(zorbin->GetNode()));
  EXPECT_FALSE(feet->HasHoleConnections());
  EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);
}

TEST_F(Items, AFigureJumpsOffABrickThatIsThrown) {
  const auto brick = AddToyBrick(stage, {}, Zero, {.falls = false});
  Start();
  const auto feet = zorbin->GetBrickConnectivity();
  zorbin->NavAgent()->SetEnabled(false);
  feet->Connect(brick->GetBrickConnectivity()->pegs[0], feet->holes[1]);
  const Vec3 stood = zorbin->Position();
  // The callback keeps the pointer and not a copy of the text, which is fine for the literals
  // passed here, as they live as long as the program.
  const auto note = [&](const char* name) { return Callback<>(Unowned, [this, name] { heard.Add(name); }); };

  BaseDraggableBrickExtensions::ThrowToLocation(brick, {3, 0, 0}, 0.5f, 2, note("always"), note("complete"));
  StepSeconds(1.5f);
  // The figure lands on the floor 0.75 in front of where it stood, while the brick flies on alone
  // to its target.
  EXPECT_TRUE(Near(zorbin->Position(), {stood.x, 0, stood.z - 0.75f}, 0.06f));
  EXPECT_TRUE(Near(brick->Position(), {3, 0, 0}));
  EXPECT_THAT(heard.Take(), ElementsAre("complete", "always"));

  // The figure left this brick in the first throw, so the jump must do nothing, its callback
  // included.
  TokkelExtensions::JumpFromBrick(zorbin, brick->GetBrickConnectivity(), note("not on it"), 1);
  BaseDraggableBrickExtensions::ThrowToLocation(brick, Zero, 0.5f, 2, note("always"), note("complete"));
  // Killing the throw skips the completion but still runs the callback that is due in either case,
  // so cleanup placed there is not lost.
  Tweens::Kill(brick->GetNode());
  StepSeconds(1.5f);
  EXPECT_THAT(heard.Take(), ElementsAre("always"));
}

// From a brick flicked towards the viewer at the tree, Ramsa jumped to a point past the front of the floor, and stood
// there for good where no finger found her.
TEST_F(Items, AFigureJumpsOffABrickFarBeyondTheFloorOntoIt) {
  const auto brick = AddToyBrick(stage, {}, {0, 3, -12}, {.falls = false});
  Start();
  const auto feet = zorbin->GetBrickConnectivity();
  zorbin->NavAgent()->SetEnabled(false);
  feet->Connect(brick->GetBrickConnectivity()->pegs[0], feet->holes[1]);
  // The brick is looked up through the feet, which gives the one connected just above. The landing
  // is expected about 8 units nearer than the brick, at z -4, where there is floor to stand on.
  TokkelExtensions::JumpFromBrick(zorbin, feet->DirectlyAttachedBricksToHoles().front(), nullptr, 0.75f);
  StepSeconds(2);
  EXPECT_NEAR(zorbin->Position().z, -4, 0.5f);
  EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);
}

// Moved by the finger and not by the physics, a carried figure shoved what she passed through, at no speed: a brick
// lying by the tree was pressed down through the floor.
TEST_F(Items, ACarriedFigurePassesThroughWhatLiesAbout) {
  const auto brick = AddToyBrick(stage, {}, {0, 0.5f, 0});
  Start();
  finger.Drag(brick, Vec3{0, 1.5f, 0});
  StepSeconds(2);
  // The brick gets its body when it is let go, and without one it could not be shoved at all, so
  // the check below would pass for nothing.
  ASSERT_TRUE(brick->Get<RigidBody>()) << "let go in the air, it fell";
  const Vec3 resting = brick->Position();

  EXPECT_TRUE(CarryZorbinThrough(brick, resting));
}

// The touch shape let bricks through, but a solid part of what she held still shoved them, carried along by the finger.
// When she is put back with a brick inside it, the part waits until the brick is gone before it turns solid again.
TEST_F(Items, WhatACarriedFigureHoldsPassesThroughWhatLiesAbout) {
  const auto brick = AddToyBrick(stage, {}, {0, 0.5f, 0});
  const auto item = AddHeld(HandAlignment::Left);
  const auto part = item->GetNode()->AddChild("Part")->Add<BoxCollider>();
  Start();
  Grab(item);
  // The brick must have come to rest before its position is read, or its own fall would count as a
  // shove.
  StepSeconds(2);
  const Vec3 resting = brick->Position();

  EXPECT_TRUE(CarryZorbinThrough(brick, resting));
  EXPECT_TRUE(part->isTrigger) << "still in his hand";
  item->GetBrickConnectivity()->Disconnect();
  StepSeconds(0.1f);
  EXPECT_FALSE(part->isTrigger) << "out of his hand and clear of the brick, it stops things again";
}

// What he held hung above the floor and went where his walk took it, shoving the bricks it met. In the garden it pushed
// one against the side of a bush and sank in until the brick's shortest way out was down, into the lawn.
TEST_F(Items, WhatAWalkingFigureHoldsPassesThroughWhatLiesAbout) {
  const auto item = AddHeld(HandAlignment::Left);
  const auto part = item->GetNode()->AddChild("Part")->Add<BoxCollider>();
  // The part is made wide so that it sweeps over the brick beside the path, which the figure
  // itself does not reach.
  part->size = {0.5f, 0.3f, 0.5f};
  // Beside his path, in the way of his left hand only.
  const Vec3 besidePath{-1.5f, 0, 0.9f};
  const auto brick = AddToyBrick(stage, {{2, 2, 2 * LayerHeight}}, besidePath + Up);
  Start();
  Grab(item);
  StepSeconds(2);
  const Vec3 resting = brick->Position();
  // This makes sure that the brick landed flat where the hand will pass. Lying elsewhere, it would
  // never be met.
  ASSERT_TRUE(Near(resting, besidePath, 0.02f)) << fmt::format("it fell onto the floor, at {}", resting);

  zorbin->GoToDestination(Home + Right * 4);
  StepSeconds(3);
  EXPECT_TRUE(Near(brick->Position(), resting, 0.02f)) << fmt::format("shoved to {}", brick->Position());
  // Without this check, a figure that never set out would also leave the brick untouched.
  EXPECT_GT(zorbin->Position().x, besidePath.x + 1) << "he walked past it";
}

// Seated on a brick lying tilted by the lawn, a figure stood clear of the ground, but the cup in her hand was under it
// for good.
TEST_F(Items, AFigureFitsOnlyWhereWhatItHoldsStaysOutOfTheGround) {
  const auto cup = AddHeld(HandAlignment::Left, Home + Forward);
  Start();
  Grab(cup);
  const auto feet = zorbin->GetBrickConnectivity();
  const Ref<Node> ground = stage->AddChild("Ground", Down * 2);
  ground->SetLayer(Layers::IgnoreRaycast);
  // The box is 4 high and centred 2 below zero, so its top lies at height 0. That is the level the
  // cup is measured against below.
  ground->Add<BoxCollider>()->size = {14, 4, 8};
  feet->environmentColliders = {ground->Get<Collider>()};
  // The figure stands a hair above the ground so that touching it does not count as overlap. A
  // held cup that counted as an obstacle would already fail here, and the search below could then
  // prove nothing.
  ASSERT_TRUE(feet->TestPhysicalFitment(Home + Up * 0.01f, Identity, false, nullptr))
      << "his own cup is not in the way";

  const Ref<Collider> cupFit = cup->GetBrickConnectivity()->penetrationTestColliders.at(0);
  for (const float pitch : {90.f, -90.f, 180.f}) {
    const Quat lying = AngleAxis(pitch, Right);
    // The search climbs in steps of 0.02 and stops at the first height that fits, at most about 3.
    // The lowest fit is the one where a cup left out of the test would still be in the ground.
    float height = 0;
    while (height < 3 && !feet->TestPhysicalFitment(Home + Up * height, lying, false, nullptr)) height += 0.02f;
    zorbin->GetNode()->SetPositionAndRotation(Home + Up * height, lying);
    EXPECT_GT(cupFit->WorldBounds().min.y, 0) << "pitched " << pitch << "°, fits " << height << " up";
  }
}

// Let go over a brick that lay aslant in a heap by the statue, Zorbin was seated on its studs and took on its lean. Her
// weight toppled it, and the blocks in her hands swung down into the lawn.
TEST_F(Items, AFigureIsSeatedOnlyOnStudsNearUpright) {
  const float tilts[] = {0, 20, 45};
  std::vector<Ref<BrickConnectivity>> bricks;
  for (int i = 0; i < CountOf(tilts); ++i) {
    const auto brick = AddToyBrick(stage, {}, Vec3{-2 + 2.f * i, 0.5f, 0}, {.falls = false});
    brick->GetNode()->SetRotation(AngleAxis(tilts[i], Forward));
    bricks.push_back(brick->GetBrickConnectivity());
  }
  Start();
  const auto feet = zorbin->GetBrickConnectivity();
  for (int i = 0; i < CountOf(tilts); ++i) {
    const Ref<Peg> stud = bricks.at(i)->pegs.back();
    finger.Down(zorbin);
    // The figure is brought in along the stud's own axis, so a leaning brick is approached
    // squarely and only its lean can decide whether the figure is seated.
    finger.MoveTo(stud->Position() + stud->GetNode()->Up() * 0.3f, 0.5f);
    StepSeconds(0.3f);
    finger.Up();
    StepSeconds(1);
    // The tilts of 0 and 20 degrees seat the figure, and 45 does not.
    EXPECT_EQ(feet->IsConnectedTo(bricks.at(i)), tilts[i] <= 30) << "leaning " << tilts[i] << "°";
    // The figure must be off this brick and upright at home before the next round, or its old
    // connection and lean would carry over.
    if (feet->HasHoleConnections()) feet->Disconnect();
    zorbin->GetNode()->SetPositionAndRotation(Home, Identity);
    Step();
  }
}

// A finger took a suitcase from Zorbin's hands straight into Koshel's, whom another finger carried. Let go there, the
// suitcase heard that it had left Zorbin before it heard of Koshel, took itself for one let go loose and fell out of
// his hands, still his child: it sank through the lawn as he was carried next.
TEST_F(Items, ABrickHandedFromOneFigureToAnotherStaysInTheSecondOnesHands) {
  const auto koshel = AddFigure(Home + Right * 3);
  const auto suitcase = AddToyBrick<HoldableBrick>(stage, {}, Home + Forward);
  suitcase->holdableHole = AddHole(suitcase->GetBrickConnectivity(), Zero, ConnectionType::Logical);
  Start();
  // The cast gives both entries the same type, without which the braced list could not be deduced.
  for (Ref<Tokkel> figure : {Ref<Tokkel>(zorbin), koshel}) suitcase->RegisterTokkelForSnapping(figure);
  const auto brick = suitcase->GetBrickConnectivity();
  brick->Connect(both, suitcase->holdableHole);
  Step();

  // The new connection is made with no Disconnect before it, so leaving one figure and joining the
  // other happen within a single call.
  brick->Connect(koshel->virtualBrick_bothHands->pegs.at(0), suitcase->holdableHole);
  StepSeconds(1);
  EXPECT_THAT(koshel->HeldBricks(), ElementsAre(brick));
  EXPECT_TRUE(zorbin->HeldBricks().empty());
  EXPECT_TRUE(suitcase->GetNode()->IsWithin(koshel->GetNode()));
  // A body would mean that the suitcase had gone loose and was falling while still a child of the
  // second figure.
  EXPECT_FALSE(suitcase->Get<RigidBody>());
}

}  // namespace
}  // namespace Testing
