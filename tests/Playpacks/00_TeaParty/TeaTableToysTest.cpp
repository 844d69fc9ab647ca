/*
 * Works the toys and figures around the tea table in the real garden scene: a robot toy, a
 * butterfly, a watering can, a teapot and a figure who reacts to them. The fixture loads the scene
 * and finds the table's controller, through which the tests reach the rest. Many tests start one
 * action and cut into it with another, in the same step or a few steps later, then let the scene
 * run on. They check that the first action still ends properly: a jump lands, a sound stops, a
 * seat is kept.
 */
#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "Playpacks/00_TeaParty/table/TeaPartyPourer.h"
#include "engine/audio/Sounds.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace TeaParty;
using namespace TeaParty_AudioID;

// The real garden, with its toys worked directly to reach moments that a finger hits only by luck.
class TeaTableToys : public testing::Test {
 protected:
  void ExpectToyToHaveEndedOnce() {
    app.Step(1);
    EXPECT_FALSE(toy->IsOn() || toy->Get<Animator>()->GetBool("isOn"));
    EXPECT_FALSE(Sounds::IsPlaying("mus_tp_gabbletron_loop"));
    // Taking the journal also clears it for a test that calls this twice; otherwise the second
    // call would find two end sounds.
    EXPECT_THAT(app.TakeJournal().sounds, testing::Contains(Music::tp_gabbletron_loop_end).Times(1));
  }

  // Must come before the two members below, which are searched for in the scene it loads.
  Drive::Driver app{"SCN_TeaParty"};
  Ref<TeaPartyActivityController> table = Scenes::FindFirst<TeaPartyActivityController>();
  Ref<TeaPartyGabbletron> toy = table->gabbletron;
};

TEST_F(TeaTableToys, TheToySwitchedOffInAJumpLandsAndEndsOnce) {
  table->ramsaTokkel->SetCurrentActivity(nullptr);
  table->chest->Open();
  app.Step(0.5f);
  // At 0 the toy is switched off in the same step as the jump begins, at 4 it is already moving.
  // The number is also the target's x, so the second jump goes somewhere new.
  for (const int stepsIntoJump : {0, 4}) {
    toy->TurnOn();
    app.Step(1.5f);
    const Vec3 target{stepsIntoJump, 0, -3};
    toy->SlipAway(target);
    Step(stepsIntoJump);
    toy->TurnOff();
    ExpectToyToHaveEndedOnce();
    EXPECT_TRUE(Near(toy->Position(), target));
  }
}

TEST_F(TeaTableToys, TheToyPouncedOnAsItStartsStillRunsItsCycle) {
  table->chest->Open();
  app.Step(0.5f);
  toy->GetBrickConnectivity()->Disconnect();
  toy->TurnOn();
  // Sent off in the same step as TurnOn, before the toy has had time to start. The jump may delay
  // the start but must not swallow it.
  toy->SlipAway({2, 0, -2});
  app.WaitUntil([&] { return toy->IsOn(); }, 1);
}

TEST_F(TeaTableToys, TheToyShutAwayAsItStartsFallsSilent) {
  table->chest->Open();
  app.Step(0.5f);
  toy->TurnOn();
  // No step lies between switching on and closing the lid, and the end sound is still expected
  // exactly once.
  table->chest->Close();
  ExpectToyToHaveEndedOnce();
}

// The can was lifted off the toy with the toy hanging below it, and the chest then took the toy from under it.
TEST_F(TeaTableToys, APropStoredFromUnderTheCanLeavesTheCanWhenTakenOutAgain) {
  const auto can = table->wateringCan->Get<BrickConnectivity>();
  const auto robot = toy->GetBrickConnectivity();
  app.Step(0.5f);
  robot->Disconnect();
  robot->GetNode()->SetPosition({2, 0, -2});
  can->Disconnect();
  app.Step(0.1f);
  // Takes the can's first hole that is not a logical one. The result is used without a check, so
  // the can must have such a hole.
  const Ref<Hole> stud = *std::ranges::find_if(can->holes, [](Ref<Hole> hole) { return !hole->IsLogical(); });
  can->Connect(robot->pegs.front(), stud);
  ASSERT_TRUE(can->HasHoleConnections());
  can->GetNode()->SetParent(nullptr);
  // The link says that the can stands on the robot's peg, but the node tree has the robot hanging
  // from the can. Moving the can therefore carries the robot along.
  robot->GetNode()->SetParent(can->GetNode());
  can->GetNode()->SetPosition({-8, 0.8f, -3});
  table->chest->DropPropToChest(robot);
  const Vec3 left = can->Position();
  // Storing the robot must break the link as well. Left in place, it would pull the can along when
  // the toy is dragged out again.
  EXPECT_FALSE(can->HasHoleConnections());

  table->chest->Open();
  app.Step(0.5f);
  app.Drag(toy->GetNode(), Vec3{2, 0, -2});
  app.Step(1);
  EXPECT_TRUE(Near(can->Position(), left));
  // A path of just its own name shows that the can is still at the top of the scene and not below
  // the toy.
  EXPECT_EQ(can->GetNode()->Path(), "WateringCan");
}

TEST_F(TeaTableToys, TheButterflyLeavesAFigureOfAnotherActivityToItsWalk) {
  const Ref<Tokkel> ramsa = table->ramsaTokkel;
  const Ref<BrickConnectivity> butterfly = table->butterfly->GetBrickConnectivity();
  const Ref<AbstractActivityController> other = Node::Create("Other")->Add<BaseActivityController>();
  // At the tea table the butterfly's departure breaks off the walk, so she does not arrive. With
  // another activity in charge she does. The targets lie on opposite sides, so the second walk has
  // some way to go.
  for (const bool isAtTeaTable : {true, false}) {
    if (!isAtTeaTable) ramsa->SetCurrentActivity(other);
    bool hasArrived = false;
    butterfly->Connect(ramsa->HeadBrick()->pegs.front(), butterfly->holes.front());
    ramsa->GoToDestination({isAtTeaTable ? -3 : 3, 0, 7}, {Unowned, [&] { hasArrived = true; }});
    table->butterfly->FlyToNextSpot();
    app.Step(4);
    EXPECT_NE(hasArrived, isAtTeaTable);
  }
}

// As a figure let off the course hops out of the tunnel it crawled into with the butterfly on its head.
TEST_F(TeaTableToys, TheButterflyLeavingAFigureInMidJumpLetsItLandWhereItJumped) {
  const Ref<Tokkel> ramsa = table->ramsaTokkel;
  const Ref<BrickConnectivity> butterfly = table->butterfly->GetBrickConnectivity();
  const Vec3 landing = Vec3{ramsa->Position().x, 0, ramsa->Position().z} + Left;
  ramsa->SetCurrentActivity(nullptr);
  butterfly->Connect(ramsa->HeadBrick()->pegs.front(), butterfly->holes.front());
  ramsa->JumpTo(landing, Identity);
  table->butterfly->FlyToNextSpot();
  // Checked before any step, so the butterfly is known to have left while the jump was still under
  // way.
  ASSERT_FALSE(butterfly->IsConnectedTo(ramsa->HeadBrick()));
  app.Step(2);
  EXPECT_TRUE(Near(ramsa->Position(), landing));
}

TEST_F(TeaTableToys, TheButterflyFliesOnlyToFarTargetsAndStaysWhenThereIsNone) {
  const auto butterfly = table->butterfly;
  const auto perchOn = [&](Ref<DrinkItem> plant) {
    const auto brick = butterfly->GetBrickConnectivity();
    brick->Connect(plant->Get<TeaPartyButterflySnapTarget>()->snapPegs.front(), brick->holes.front());
  };
  const auto sitsOn = [&](Ref<DrinkItem> plant) { return butterfly->GetNode()->IsWithin(plant->GetNode()); };
  const auto home = table->plantsWateringTargets.at(0), next = table->plantsWateringTargets.at(1);
  // Leaves one target enabled, so whether the butterfly flies depends only on how far away that
  // plant is.
  TeaPartyButterflySnapTarget::ForAllTargets(
      [&](auto target) { target->SetEnabled(target->GetNode() == next->GetNode()); });
  perchOn(home);

  // The limit lies between these two distances: at 4.4 the butterfly stays where it is, at 4.5 it
  // goes.
  next->GetNode()->SetPosition(butterfly->Position() + Left * 4.4f);
  butterfly->FlyToNextSpot();
  EXPECT_TRUE(sitsOn(home));
  next->GetNode()->SetPosition(butterfly->Position() + Left * 4.5f);
  butterfly->FlyToNextSpot();
  app.WaitUntil([&] { return sitsOn(next); });
}

TEST_F(TeaTableToys, AFigureWithNoActivityIsTakenBackAtTheTable) {
  const Ref<Tokkel> ramsa = table->ramsaTokkel;
  ramsa->SetCurrentActivity(nullptr);
  ramsa->GoToDestination({-8, 0, -3});
  // This spot is too far from the table for her to be taken back, while the next one, at x = 0, is
  // close enough.
  app.Step(5);
  EXPECT_FALSE(ramsa->CurrentActivity());
  ramsa->GoToDestination({0, 0, -3});
  app.Step(3);
  EXPECT_EQ(ramsa->CurrentActivity(), table);

  ramsa->SetCurrentActivity(nullptr);
  app.Tap(ramsa);
  EXPECT_EQ(ramsa->CurrentActivity(), table) << "let go beside the table, she only needs a touch";
}

TEST_F(TeaTableToys, AFigureDistractedInMidAirComesDownAndGoesOnWhoeverHasIt) {
  const Ref<Tokkel> ramsa = table->ramsaTokkel;
  ramsa->SetCurrentActivity(Node::Create("Other")->Add<BaseActivityController>());
  ramsa->JumpTo({0, 0, -3}, Identity);
  app.Step(0.25f);
  // Makes sure that she is well off the ground, or the interruption would not test a jump at all.
  ASSERT_GT(ramsa->Position().y, 0.5f);
  bool hasGoneOn = false;
  ramsa->DoAfter(0.5f, {Unowned, [&] { hasGoneOn = true; }}, true);
  app.Step(1);
  EXPECT_NEAR(ramsa->Position().y, 0, 0.01f);
  // The delayed action must run although she was in the air and belongs to another activity when
  // it was requested.
  EXPECT_TRUE(hasGoneOn);
}

TEST_F(TeaTableToys, ASeatedFigureKeepsItsSeatAsTheButterflyLeaves) {
  const Ref<Tokkel> ramsa = table->ramsaTokkel;
  const Ref<BrickConnectivity> body = ramsa->GetBrickConnectivity(),
                               butterfly = table->butterfly->GetBrickConnectivity();
  ramsa->InterruptCurrentAction();
  table->chairs.at(1)->TokkelGoToChairAndSit(ramsa);
  app.WaitUntil([&] { return body->HasHoleConnections(); }, 6);
  // Noted before the butterfly lands, so any turn that its visit causes will show.
  const Quat seated = ramsa->GetNode()->Rotation();
  butterfly->Connect(ramsa->HeadBrick()->pegs.front(), butterfly->holes.front());
  table->butterfly->FlyToNextSpot();
  // Waiting for her voice places the check during her reaction to the departure, when a turn would
  // be visible.
  app.WaitForSound(VO::emb_ramsa_frustrated_disappointed, 2);
  EXPECT_TRUE(NearRotation(ramsa->GetNode()->Rotation(), seated));
}

TEST_F(TeaTableToys, AFrightenedFigureRunsFromTheToyAndThenComesCloser) {
  const Ref<Tokkel> ramsa = table->ramsaTokkel;
  // Measured on the ground plane, so differences in height do not count.
  const auto distance = [&] { return Distance(XZ(ramsa->Position()), XZ(toy->Position())); };
  // Taken out of play so that it cannot disturb her while she runs.
  table->butterfly->GetNode()->SetActive(false);
  toy->GetBrickConnectivity()->Disconnect();
  toy->GetNode()->SetPosition({ramsa->Position().x + 1, 0, ramsa->Position().z});
  table->StartRoutine(table->FreakedByGabbletronRoutine(ramsa));
  app.WaitUntil([&] { return distance() > 3; }, 3);
  // She must keep her distance for a while before she comes back to within 1.5.
  app.Step(2);
  EXPECT_GT(distance(), 3);
  app.WaitUntil([&] { return distance() < 1.5f; }, 4);
}

TEST_F(TeaTableToys, APourFillsOnlyTheCupThatItIsAimedAt) {
  const auto pot = table->teaPot->Get<TeaPartyPourer>();
  // Relies on the scene having a cup on the table's fourth peg.
  const auto cup = table->tableBrick->pegs.at(3)->AttachedBrick()->Get<TeaPartyVolumetricDrinkItem>();
  pot->StartPouringTo(cup->drinkPourerPeg->GetNode());
  app.Step(0.3f);
  // Aims elsewhere without stopping first. The cup's level must come from the first 0.3 of pouring
  // alone, as the second 0.3 goes to the plant.
  pot->StartPouringTo(table->plantsWateringTargets.front()->drinkPourerPeg->GetNode());
  app.Step(0.3f);
  pot->StopPouring();
  EXPECT_NEAR(cup->volumetricLiquid->FillAmount(), 0.55f, 0.02f);
}

}  // namespace
}  // namespace Testing
