/*
 * Plays at the tea table and checks what the figures, cups, toy, chest and butterfly do, by their
 * sounds, events and state. The TeaTableJourney tests enter through the home screen, while the
 * TeaTableInView tests load the scene directly at three screen sizes and work out what hides what
 * from the camera. The figures act on their own meanwhile, so a test first removes what could
 * disturb it, such as the butterfly, and waits for a sound or a state before it goes on. Taking
 * the journal separates what was heard before a step from what that step causes.
 */
#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "Playpacks/00_TeaParty/table/TeaPartyPourer.h"
#include "engine/audio/Sounds.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "figures/food/FoodItem.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/camera/CameraController.h"
#include "tests/journeys/TeaPartyJourney.h"

namespace Testing {
namespace {

using namespace TeaParty;
using namespace TeaParty_AudioID;

class TeaTableJourney : public TeaPartyJourney {
 protected:
  static Ref<TeaPartyActivityController> Table() { return Scenes::FindFirst<TeaPartyActivityController>(); }
  static Ref<BrickConnectivity> BrickOf(Ref<Component> thing) { return thing->Get<BrickConnectivity>(); }
  static bool IsSitting(Ref<Tokkel> figure) { return figure->AnimationDriver()->GetBool(AnimationId::IsSitting); }
  static bool IsOnTable(Ref<Component> item) { return BrickOf(item)->IsConnectedTo(Table()->tableBrick); }
  // From 0, drunk up, to 1, poured full.
  static float Level(Ref<TeaPartyVolumetricDrinkItem> cup) { return cup->volumetricLiquid->FillAmount(); }

  // Where it lands is left to chance, and its leaving distracts a figure from whatever it is doing.
  static void ShooButterfly() { Table()->butterfly->GetNode()->SetActive(false); }

  // Leaves Zorbin seated, with empty hands.
  void WatchIntroduction() {
    // The sigh comes before the cup is put down, so his hands are waited for as well. Taking the
    // journal then lets later waits for the same sounds start on a fresh page.
    app.WaitForSound(VO::emb_zorbin_refreshing_ahh);
    app.WaitUntil([] { return Zorbin()->HeldBricks().empty(); });
    TakeJournal();
  }

  // What the wait takes, in seconds.
  static float Timed(const std::function<void()>& wait) {
    const float start = Time::Now();
    wait();
    return Time::Now() - start;
  }
};

TEST_F(TeaTableJourney, ZorbinPoursSitsAndDrinks) {
  ShooButterfly();
  // With no patience at all, both events must already have happened when the garden starts to take
  // touches.
  app.WaitForEvent("playTeaPartyIntroMusic", 0);
  app.WaitForEvent("activity_tea_time", 0);
  EXPECT_TRUE(Sounds::IsPlaying(SFX::tp_common_ambience_loop));

  // The cup on the table's first peg is the one followed to the end: he fills it and drinks, then
  // a finger fills it again and a tap has him empty it.
  const auto cup = Table()->tableBrick->pegs.front()->AttachedBrick()->Get<TeaPartyVolumetricDrinkItem>();
  app.WaitForSound(SFX::tp_tea_pot_pour_loop);
  app.WaitForSound(SFX::tp_tea_pot_pour_loop_end);
  EXPECT_FALSE(Sounds::IsPlaying(SFX::tp_tea_pot_pour_loop));
  EXPECT_FLOAT_EQ(Level(cup), 1);
  app.WaitUntil([&] { return IsSitting(Zorbin()) && Contains(Zorbin()->HeldBricks(), BrickOf(cup)); }, 4);
  WatchIntroduction();
  ASSERT_TRUE(IsOnTable(cup));

  Drive::Finger& finger = app.GetFinger();
  finger.Down("Teapot");
  finger.MoveTo(cup, 0.5f);
  // Long enough over the cup to bring it to the full level, which the drink below needs if it is
  // to show a drop from 1 to 0.
  finger.Hold(1.2f);
  finger.Up();
  ASSERT_FLOAT_EQ(Level(cup), 1);

  app.Step(1);
  app.Tap(Zorbin());
  app.WaitForSound(SFX::tp_zorbin_sipping_water, 2);
  EXPECT_FALSE(IsOnTable(cup));
  EXPECT_NEAR(Timed([&] { app.WaitForSound(VO::emb_zorbin_refreshing_ahh); }), 1, 0.05f);
  EXPECT_EQ(Level(cup), 0);
  app.WaitUntil([&] { return IsOnTable(cup); }, 1);
}

TEST_F(TeaTableJourney, ACupcakeLastsThreeBites) {
  ShooButterfly();
  WatchIntroduction();
  const auto cake = Find<FoodItem>("Cupcake");
  // Put into his hand, the cake is bitten at once. After that a tap on him ends with it on the
  // table, a tap on the cake has him pick it up, and one more tap on him finishes it.
  app.Drag(cake, Zorbin()->VirtualBrick_RightHand()->Position());
  app.WaitForSound(SFX::tp_zorbin_eating_cupcake, 0.1f);
  app.WaitForSound(SFX::tp_zorbin_burp, 1.1f);
  app.Tap(Zorbin());
  app.WaitUntil([&] { return IsOnTable(cake); }, 2);
  app.Step(0.5f);
  app.Tap(cake);
  app.WaitUntil([&] { return !Zorbin()->HeldBricks().empty(); }, 3);
  app.Tap(Zorbin());
  app.WaitUntil([&] { return !cake; }, 2);
  EXPECT_THAT(Zorbin()->HeldBricks(), IsEmpty());
}

TEST_F(TeaTableJourney, RamsaGoesRoundThePlantsAndComesToOneThatIsTapped) {
  ShooButterfly();
  const auto can = Table()->wateringCan->Get<DrinkPourer>();
  // Waits for the current pour to end before it waits for the next, or one watering would be
  // counted twice. She stands two units from the plant and faces it, so the plant nearest to a
  // point two units ahead of her is the one she waters: at x 3, facing right, that point is at x
  // 5.
  const auto nextWatered = [&] {
    app.WaitUntil([&] { return !can->IsPouring(); });
    app.WaitUntil([&] { return can->IsPouring(); });
    const Vec3 aim = Ramsa()->Position() + Ramsa()->GetNode()->Forward() * 2;
    return DistanceUtils::GetNearestObject(aim, Table()->plantsWateringTargets);
  };
  std::vector<Ref<DrinkItem>> watered;
  for (int i = 0; i < 5; ++i) watered.push_back(nextWatered());
  // A set drops duplicates, so equal sizes mean five different plants in a row.
  EXPECT_EQ(std::set(watered.begin(), watered.end()).size(), watered.size());

  // The fourth and not the fifth, which she has just begun to water: she has to walk to another
  // plant for the tap to show.
  app.Tap(watered.at(3));
  EXPECT_EQ(nextWatered(), watered.at(3));
}

TEST_F(TeaTableJourney, TheToySpringsOutIsChasedAndIsPutAway) {
  ShooButterfly();
  const auto toy = Table()->gabbletron;
  const auto chest = Table()->chest;
  app.WaitForSound(SFX::tp_gabbletron_chest_rattle, 20);
  app.Tap(Zorbin());
  TakeJournal();
  // Eight seconds after the last touch, or after the grab that it leads to.
  EXPECT_THAT(Timed([&] { app.WaitForSound(SFX::tp_gabbletron_chest_rattle, 9); }),
              testing::AllOf(testing::Ge(8), testing::Le(9)));

  app.Tap(chest);
  app.WaitForSound(SFX::tp_chest_open, 0.1f);
  app.WaitForEvent("playGabbletronMusicLoop", 0.1f);
  EXPECT_EQ(toy->CyclesCount(), 1);
  app.WaitUntil([&] { return toy->IsOn(); }, 0.5f);
  // Counted from when the toy is on, not from the chest opening, which can be up to half a second
  // earlier.
  const float start = Time::Now();
  // Figures are bricks as well: a peg in his second hole is what tells that he is up on something.
  app.WaitUntil([&] { return BrickOf(Zorbin())->holes.at(1)->attachedPeg != nullptr; }, 4, "Zorbin to climb a chair");
  app.WaitForSound(VO::emb_ramsa_shock_surprise, 8);  // her lunge has missed
  EXPECT_LT(Distance(Ramsa()->Position(), toy->Position()), 3);

  app.WaitForSound(Music::tp_gabbletron_loop_end);
  const float end = Time::Now();
  EXPECT_THAT(end - start, testing::AllOf(testing::Ge(10), testing::Le(13))) << "the cycle waits while it jumps";
  app.WaitForEvent("playTeaPartyMusicLoop");
  EXPECT_NEAR(Time::Now() - end, 5, 0.1f);
  app.WaitUntil([&] { return chest->IsOnTop(BrickOf(toy)) && !chest->IsOpen(); }, 10, "Ramsa to put it away");

  app.Step(1);
  // Back in the chest, the toy is shown when the lid opens but does not start again, so its count
  // stays at 1.
  app.Tap(chest);
  app.Step(1);
  EXPECT_TRUE(toy->GetNode()->IsActive());
  EXPECT_EQ(toy->CyclesCount(), 1);
}

TEST_F(TeaTableJourney, TheChestTakesWhatIsDroppedInAndShowsTheNewestTwo) {
  ShooButterfly();
  WatchIntroduction();
  const auto chest = Table()->chest;
  const Ref<BrickConnectivity> toy = BrickOf(Table()->gabbletron), pot = Find<BrickConnectivity>("Teapot");
  // The chest is not empty at the start, so later counts are relative to this one: with 4 things
  // in it, storing the pot makes 5, and taking it out makes 4 again.
  const int count = CountOf(chest->PropsInChest());
  Drive::Finger& finger = app.GetFinger();
  finger.Down(pot);
  finger.MoveTo(chest->aimPeg->Position(), 0.5f);
  finger.Hold(0.5f);
  // Holding something over the chest opens it too, and it has to tell that apart from being opened
  // with a tap.
  EXPECT_TRUE(chest->IsOpen() && !chest->WasOpenWithTap());
  finger.Up();
  app.Step(0.5f);
  EXPECT_FALSE(chest->IsOpen() || pot->GetNode()->IsActive());

  app.Tap(chest);
  app.Step(1);
  EXPECT_TRUE(pot->GetNode()->IsActive());
  // The pot went in last, so opening the chest brings out the pot and neither shows nor starts the
  // toy. Once the pot is out on the lawn, the toy is on top, as the end of the test expects.
  EXPECT_FALSE(toy->GetNode()->IsActive() || Table()->gabbletron->IsOn()) << "the toy is buried";

  app.Drag(pot, chest->aimPeg->Position() + Up * 0.4f);
  app.Step(0.5f);
  EXPECT_EQ(CountOf(chest->PropsInChest()), count + 1) << "lifted and let go, it is stored once";

  app.Tap(chest);
  app.Step(1);
  app.Drag(pot, "0.5,0.15");
  app.Step(1);
  EXPECT_EQ(CountOf(chest->PropsInChest()), count);
  EXPECT_TRUE(chest->IsOnTop(toy));
  EXPECT_NEAR(pot->Position().y, 0, 0.1f);
}

// Lifted off the robot's head, the cup took the robot along, hanging below it and sunk into the lawn, and there they
// stayed once it was let go.
TEST_F(TeaTableJourney, ACupLiftedOffTheRobotLeavesItStanding) {
  ShooButterfly();
  WatchIntroduction();
  const Ref<BrickConnectivity> robot = BrickOf(Table()->gabbletron);
  app.Tap(Table()->chest);
  app.WaitUntil([] { return Table()->gabbletron->IsOn(); }, 2);
  // The toy jumps about while it is on, so it is dragged to its place only when its turn is over.
  // Otherwise the position compared at the end could change without the cup.
  app.WaitUntil([] { return !Table()->gabbletron->IsOn(); });
  app.Drag(robot, "0.3,0.2");
  app.Step(2);
  // Nobody comes for the cup or the robot.
  for (Ref<Tokkel> figure : Snapshot(Tokkel::AllTokkels())) figure->GetNode()->SetActive(false);

  const Ref<BrickConnectivity> cup = Table()->tableBrick->pegs.front()->AttachedBrick();
  const Vec3 stands = robot->Position();
  app.Drag(cup, robot->pegs.front()->Position());
  app.Step(1);
  ASSERT_TRUE(cup->IsConnectedTo(robot));
  app.Drag(cup, "0.7,0.25");
  app.Step(2);
  // Asked of both bricks, so a link that is left on one side only is noticed too.
  EXPECT_FALSE(cup->IsConnectedTo(robot) || robot->IsConnectedTo(cup));
  EXPECT_NEAR(Distance(robot->Position(), stands), 0, 0.01f);
  EXPECT_NEAR(cup->Position().y, 0, 0.1f) << "on the lawn";
}

TEST_F(TeaTableJourney, TheButterflyFleesATapAndRestsOnAFigure) {
  const auto butterfly = Table()->butterfly;
  const auto isPerched = [&] { return BrickOf(butterfly)->HasHoleConnections(); };
  WatchIntroduction();
  app.WaitUntil([] { return IsSitting(Zorbin()); });
  const auto sunflower = Table()->plantsWateringTargets.at(4);
  app.Drag(butterfly, sunflower->Get<TeaPartyButterflySnapTarget>()->snapPegs.front()->Position());
  ASSERT_TRUE(BrickOf(butterfly)->IsConnectedTo(BrickOf(sunflower)));

  const Vec3 from = butterfly->Position();
  app.Tap(butterfly);
  float highest = 0, nearestChase = Infinity;
  // The condition also takes the measurements: each time it is asked before the butterfly perches,
  // it updates the greatest height and Zorbin's smallest distance, measured along the ground with
  // the height left out.
  app.WaitUntil([&] {
    if (isPerched()) return true;
    highest = std::max(highest, butterfly->Position().y);
    nearestChase = std::min(nearestChase, Magnitude(XZ(butterfly->Position() - Zorbin()->Position())));
    return false;
  });
  EXPECT_LE(highest, 2.5f);
  // The target whose node the butterfly now hangs under, whether plant or figure. If there is none
  // the result is an empty Ref, which the assertion after it catches before anything is read from
  // it.
  const auto landedOn = [&] {
    for (const auto target : TeaPartyButterflySnapTarget::AllTargets()) {
      if (butterfly->GetNode()->IsWithin(target->GetNode())) return target;
    }
    return Ref<TeaPartyButterflySnapTarget>();
  }();
  ASSERT_TRUE(landedOn);
  if (!landedOn->Get<Tokkel>()) EXPECT_GT(Distance(from, landedOn->Position()), 4.47f);  // a figure walks on
  // He was seated when the butterfly was tapped. Being up now, and having come within 2 units of
  // it, shows that he went after it.
  EXPECT_FALSE(IsSitting(Zorbin()));
  EXPECT_LT(nearestChase, 2);

  Drive::Finger& finger = app.GetFinger();
  finger.Down(butterfly);
  finger.MoveTo("0.5,0.9", 0.3f);
  finger.Hold(3);
  finger.MoveTo(Zorbin()->HeadBrick()->pegs.front()->Position(), 0.3f);
  finger.Hold(0.5f);
  // Taken just before the finger lifts: the laugh is then looked for with no patience, so it must
  // come from the landing itself and not from the chase.
  TakeJournal();
  finger.Up();
  ASSERT_TRUE(butterfly->GetNode()->IsWithin(Zorbin()->GetNode()));
  app.WaitForSound(VO::emb_zorbin_laugh, 0);
  EXPECT_NEAR(Timed([&] { app.WaitUntil(std::not_fn(isPerched)); }), 4, 0.05f);
}

TEST_F(TeaTableJourney, LeavingInTheMiddleOfThingsEndsEverySoundAndStartsAfresh) {
  app.WaitForSound(SFX::tp_tea_pot_pour_loop);
  LeaveGarden(Exit::HomeButton);

  OpenGarden();
  app.Tap(Table()->chest);
  app.WaitUntil([] { return Table()->gabbletron->IsOn(); });
  app.Step(2);
  LeaveGarden(Exit::BackKey);

  // The first visit already had this pouring sound. With a fresh page, the wait at the end needs
  // the new garden to play it.
  TakeJournal();
  OpenGarden();
  // The toy was running when the second visit ended, so a count of 0 shows that nothing of it was
  // carried over.
  EXPECT_EQ(Table()->gabbletron->CyclesCount(), 0);
  app.WaitForSound(SFX::tp_tea_pot_pour_loop);
}

TEST_F(TeaTableJourney, SurvivesAToddler) {
  // Kept at the table: no buttons, and no panning.
  const Ref<Node> buttons = Scenes::FindNode("Hud");
  buttons->SetActive(false);
  CameraInput::CameraController::Instance()->SetEnabled(false);
  app.Monkey(25);
  // LeaveGarden taps the Home button, so the buttons have to be back by then.
  buttons->SetActive(true);

  ShooButterfly();
  // Longer than the 13 seconds at most that the toy may stay on in the test above, so a turn begun
  // by the last random touch is over.
  app.Step(15);
  EXPECT_FALSE(Table()->gabbletron->IsOn());
  EXPECT_FALSE(Sounds::IsPlaying("mus_tp_gabbletron_loop"));
  std::vector<Ref<Component>> things{Zorbin(), Ramsa()};
  std::ranges::copy(Table()->handAccessoryItems, std::back_inserter(things));
  for (const Ref<Component> thing : things) {
    // A cupcake may have been eaten, which leaves its Ref empty, and things in the chest may be
    // switched off, so neither has to be active and touchable.
    if (!thing || thing->GetNode()->IsWithin(Table()->chest->inChestPeg->GetNode())) continue;
    SCOPED_TRACE(thing->GetNode()->Path());
    EXPECT_TRUE(thing->GetNode()->IsActive() && thing->Get<TouchInput>()->IsTouchable());
    EXPECT_TRUE(Near(thing->GetNode()->WorldScale(), One, 0.05f));
    // What hangs on no peg has nothing to hold it up and must lie on the ground.
    if (!BrickOf(thing)->HasHoleConnections()) EXPECT_NEAR(thing->Position().y, 0, 0.1f);
  }
  LeaveGarden(Exit::HomeButton);
}

// The tea table as the child sees it, at each shape of screen.
class TeaTableInView : public testing::TestWithParam<Vec2i> {
 protected:
  // What a box covers in the camera's view: the upright rectangle round its corners, and how far
  // its centre is from the camera.
  struct Silhouette {
    Rect screen;
    float depth = 0;
  };
  static Silhouette SilhouetteOf(const Bounds& box) {
    const Ref<Camera> camera = Camera::Main();
    Vec2 low{Infinity}, high{-Infinity};
    // The three bits of the number choose the smaller or larger x, y and z, which gives all eight
    // corners: 5, binary 101, takes the largest x, the smallest y and the largest z.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                    corner & 4 ? box.max.z : box.min.z};
      const Vec3 seen = camera->WorldToViewport(at);
      low = glm::min(low, Vec2(seen));
      high = glm::max(high, Vec2(seen));
    }
    return {Rect::FromCorners(low, high), camera->WorldToViewport(box.Center()).z};
  }
  static Bounds Drawn(Ref<Node> thing) {
    // Starts inside out so that the first renderer sets both ends. A node without renderers gives
    // back this inverted box.
    Bounds all{Vec3{Infinity}, Vec3{-Infinity}};
    for (Ref<Renderer> part : thing->GetAllInChildren<Renderer>())
      all = {glm::min(all.min, part->WorldBounds().min), glm::max(all.max, part->WorldBounds().max)};
    return all;
  }
  static bool Hides(const Bounds& near, const Bounds& far) {
    const Silhouette front = SilhouetteOf(near), back = SilhouetteOf(far);
    // Stricter than the eye: rectangles that overlap count as hiding even where the shapes inside
    // them leave a gap.
    return front.depth < back.depth && front.screen.Overlaps(back.screen);
  }
  // The box the figure would fill with its feet at this point, without moving it there. A capsule
  // of height 2 and radius 0.5 on the ground gives a box 1 wide, 1 deep and 2 high, from y 0 to y
  // 2.
  static Bounds Standing(Ref<Tokkel> figure, Vec3 feet) {
    const auto body = figure->Get<CapsuleCollider>();
    return Bounds::FromSize(feet + Up * body->height / 2, {2 * body->radius, body->height, 2 * body->radius});
  }

  Drive::Driver app{App::Options{.scene = "SCN_TeaParty", .size = GetParam()}};
};

// Ramsa waters each plant from two units to its left or right. Stopped in front of the table, she hid the table and
// Zorbin on his chair while he poured.
TEST_P(TeaTableInView, RamsaWatersFromWhereSheHidesNeitherTheTableNorASeatedBear) {
  const auto table = Scenes::FindFirst<TeaPartyActivityController>();
  const auto ramsa = Drive::Target("Ramsa").RequireNode()->Get<Tokkel>();
  const auto zorbin = Drive::Target("Zorbin").RequireNode()->Get<Tokkel>();
  app.Step(1);

  std::vector<std::pair<std::string, Bounds>> party{{"the table", Drawn(table->tableBrick->GetNode())}};
  // Zorbin's box is put on each chair whether he sits there or not, so Ramsa may not hide any of
  // the seats.
  for (Ref<Chair> chair : table->chairs)
    party.emplace_back(chair->GetNode()->Path(), Standing(zorbin, chair->SitPeg()->Position()));

  for (Ref<DrinkItem> plant : table->plantsWateringTargets) {
    for (const float side : {-1.f, 1.f}) {
      // Both places are worked out and not walked to, so plants and sides that she might not reach
      // during a run are covered as well.
      const Bounds bear = Standing(ramsa, plant->Position() + Right * 2 * side);
      for (const auto& [what, box] : party) {
        EXPECT_FALSE(Hides(bear, box)) << "watering " << plant->GetNode()->Path() << " from x "
                                       << plant->Position().x + 2 * side << ", she hides " << what;
      }
    }
  }
}

// Seated at the end of the table, a figure pours a cup at the back from beside the table's end. With no room there,
// Ramsa came round in front of the table and hid it.
TEST_P(TeaTableInView, PouringFromTheFarChairRamsaStandsBesideTheTable) {
  const auto table = Scenes::FindFirst<TeaPartyActivityController>();
  const Ref<Tokkel> ramsa = table->ramsaTokkel;
  const auto pot = table->teaPot->Get<HandAccessoryItem>();
  app.WaitUntil([&] { return !table->inputBlocker->IsActive() && !pot->GetInParent<Tokkel>(); });
  // The cup in the middle of the back row is the only one, and nearer than any plant.
  const Ref<BrickConnectivity> back = table->tableBrick->pegs.at(5)->AttachedBrick();
  ASSERT_TRUE(back && back->Get<DrinkItem>());
  for (Ref<Peg> peg : table->tableBrick->pegs) {
    if (const Ref<BrickConnectivity> item = peg->AttachedBrick(); item && item != back && item->Get<DrinkItem>())
      item->GetNode()->SetActive(false);
  }
  ramsa->InterruptCurrentAction();
  // Her hand must be free before the pot can go into it, so the watering can is taken off first.
  // She is then seated, and gets the pot only once she sits.
  table->wateringCan->Get<BrickConnectivity>()->Disconnect();
  table->chairs.at(1)->TokkelGoToChairAndSit(ramsa);
  app.WaitUntil([&] { return ramsa->AnimationDriver()->GetBool(AnimationId::IsSitting); }, 6);
  pot->GetBrickConnectivity()->Connect(ramsa->VirtualBrick_RightHand()->pegs.at(0), pot->LogicalConnectionHole());

  app.Tap(ramsa);
  app.WaitUntil([&] { return pot->Get<DrinkPourer>()->IsPouring(); }, 8, "Ramsa to pour");
  EXPECT_FALSE(Hides(Standing(ramsa, ramsa->Position()), Drawn(table->tableBrick->GetNode())))
      << fmt::format("she pours from {}", ramsa->Position());
}

// Poured from above a cup and let go there, the teapot comes down behind it, on the ray from the eye: it lay behind the
// table, and behind the chair at the far side, where a child could not find it.
TEST_P(TeaTableInView, TheTeapotLetGoAfterAPourLandsInView) {
  const auto table = Scenes::FindFirst<TeaPartyActivityController>();
  const Ref<Node> pot = table->teaPot;
  const float height = pot->Get<NavigationObstacle>()->height;
  std::vector<Ref<BrickConnectivity>> cups;
  for (Ref<Peg> peg : table->tableBrick->pegs) {
    if (const Ref<BrickConnectivity> item = peg->AttachedBrick(); item && item->Get<DrinkItem>()) cups.push_back(item);
  }
  // Without this, a table with no cups would skip the loop below and pass with nothing checked.
  ASSERT_THAT(cups, testing::SizeIs(3));
  std::vector<Ref<Node>> inFront{table->tableBrick->GetNode(), table->zorbinTokkel->GetNode(),
                                 table->ramsaTokkel->GetNode()};
  for (Ref<Chair> chair : table->chairs) inFront.push_back(chair->GetNode());
  app.WaitUntil([&] { return !table->inputBlocker->IsActive() && !pot->IsWithin(table->zorbinTokkel->GetNode()); });
  app.Step(1);

  Drive::Finger& finger = app.GetFinger();
  for (Ref<BrickConnectivity> cup : cups) {
    // Each round picks the pot up from where the last one left it, so it also has to be within
    // reach of a finger there.
    finger.Down(pot);
    finger.MoveTo(cup->Get<DrinkItem>()->drinkPourerPeg->Position(), 0.6f);
    finger.Hold(0.4f);
    ASSERT_TRUE(pot->Get<DrinkPourer>()->IsPouring()) << cup->GetNode()->Path();
    finger.Up();
    app.Step(1.5f);
    EXPECT_NEAR(pot->Position().y, 0, 0.01f);
    // Against what is drawn, not the boxes that take fingers, which are more generous.
    const Vec3 belly = Camera::Main()->WorldToViewport(pot->Position() + Up * height / 2);
    for (Ref<Node> thing : inFront) {
      for (Ref<Renderer> part : thing->GetAllInChildren<Renderer>()) {
        // Part by part, and only against the middle of the pot: one box round a whole chair would
        // also cover the gaps between its parts, through which the pot can be seen.
        const Silhouette seen = SilhouetteOf(part->WorldBounds());
        EXPECT_FALSE(seen.depth < belly.z && seen.screen.Contains(Vec2(belly))) << fmt::format(
            "let go above {}, it lies at {} behind {}", cup->Position(), pot->Position(), part->GetNode()->Path());
      }
    }
  }
}

// Widths from 1.33 to 2.33 times the height. The generator names each run after its size, such as
// 1280x720, so a failure tells which screen it was.
INSTANTIATE_TEST_SUITE_P(, TeaTableInView, testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace Testing
