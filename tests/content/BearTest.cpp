/*
 * Plays a bear's animations through the animator's parameters and checks where the states, limbs
 * and sounds end up. Build makes the figure and records the idle state of each layer, and tests
 * compare later states with that record to tell whether the bear has left idle or come back. The
 * statue test does without Build, because it wants a posed bear with no tea party animations
 * added.
 */
#include "content/figures/Bear.h"

#include "content/sounds/SoundAssets.h"
#include "content/teaparty/TeaPartyBearAnimations.h"
#include "engine/animation/Animator.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Content;

const Strings Triggers{"Wave",
                       "Cheer",
                       "Laugh",
                       "FreakOut",
                       "JumpOnSpot",
                       "JumpInstantly",
                       "Land",
                       "Fall",
                       "Drink_RightHand",
                       "Drink_LeftHand",
                       "Eat_RightHand",
                       "Eat_LeftHand",
                       "Hand_Reach_Right",
                       "Hand_Reach_Left",
                       "BendFWD",
                       "PourDrink_LeftHand",
                       "PourDrink_RightHand",
                       "RabbitCatch",
                       "MakeMudpie"};
const Strings Flags{"isDragHanging", "isJumping",          "isFalling",  "isTurning",   "isPouring", "isSitting",
                    "isWaving",      "isPlayingWithRCToy", "isCrawling", "isBalancing", "isDancing"};
// Seconds within which an action must have found its way back to idle.
constexpr float LongestAction = 3;

class BearTest : public testing::Test {
 protected:
  // The animations are added while the figure is dormant, so it wakes with all its layers. One
  // step then lets the animator settle before the idle states are noted, so a test must call this
  // before it compares with idle.
  void Build(Bear bear) {
    RegisterSoundAssets();
    root = Node::CreateDormant("Figure");
    body = AddBearBody(root, bear);
    AddTeaPartyAnimations(body.animator, bear);
    root->Wake();
    Step();
    idle = States();
  }

  // One name per layer, in layer order, so a change in a single layer is enough to make two
  // results differ.
  Strings States() const {
    Strings states;
    for (int layer = 0; layer < body.animator->LayerCount(); ++layer) {
      states.push_back(body.animator->CurrentState(layer).name.Name());
    }
    return states;
  }

  Ref<Node> root;
  BearBody body;
  Strings idle;
};

TEST_F(BearTest, EveryTriggerAndFlagLeavesIdleAndComesBack) {
  Build(Bear::Zorbin);
  for (const Strings& parameters : {Triggers, Flags}) {
    for (const std::string& parameter : parameters) {
      // Triggers go through SetBool as well, which lets one loop serve both lists. Setting false
      // afterwards ends a flag's state.
      body.animator->SetBool(parameter, true);
      StepSeconds(0.3f);
      EXPECT_NE(States(), idle) << parameter;
      body.animator->SetBool(parameter, false);
      EXPECT_TRUE(StepUntil([&] { return States() == idle; }, LongestAction)) << parameter;
    }
  }
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), IsEmpty());
}

TEST_F(BearTest, MashingNeverTrapsItNorScalesWhatItHolds) {
  Build(Bear::Koshel);
  // A fixed seed, so a failure comes back in the same way on the next run.
  RandomGenerator random(1);
  // Relies on RangeInt leaving out its upper bound, as size() is no valid index.
  const auto anyOf = [&](const Strings& names) { return names[random.RangeInt(0, static_cast<int>(names.size()))]; };
  for (int round = 0; round < 10; ++round) {
    for (int press = 0; press < 40; ++press) {
      body.animator->SetTrigger(anyOf(Triggers));
      body.animator->SetBool(anyOf(Flags), random.Value() < 0.5f);
      Step(random.RangeInt(0, 6));
      ASSERT_TRUE(Near(body.rightHand->WorldScale(), One));
    }
    // A flag left on would hold its state, so idle can be expected only once they are all off.
    for (const std::string& flag : Flags) body.animator->SetBool(flag, false);
    StepSeconds(LongestAction);
    ASSERT_EQ(States(), idle);
  }
}

TEST_F(BearTest, APlantedFootKeepsPaceWithTheGround) {
  for (const Bear bear : {Bear::Tuvva, Bear::Koshel}) {
    for (const float speed : {2.5f, 5.f}) {
      Build(bear);
      // Follows a point 0.42 below the leg's node, in world space.
      const auto sole = [leg = root->FindDescendant("LegRight")] { return leg->TransformPoint(Down * 0.42f).z; };
      body.animator->SetFloat("walkSpeed", speed);
      body.animator->Play("Move");
      Step();
      const float before = sole();
      Step(4);
      // The figure walks on the spot, so a planted foot has to slide back as fast as the ground
      // would: at speed 5, by 20 times Delta() over the four steps.
      EXPECT_NEAR((before - sole()) / (4 * Time::Delta()), speed, 0.05f);
    }
  }
}

TEST_F(BearTest, DrinkingBringsAHeldCupToTheMouthAndForbidsWalking) {
  Build(Bear::Ramsa);
  body.animator->SetLayerWeight(body.animator->LayerIndex("OverrideHandAngle_Left"), 1);
  // The head is turned too, so the cup has to find the mouth away from its usual place.
  body.animator->SetFloat("headRotation_horizontal", 0.5f);
  body.animator->SetTrigger("Drink_LeftHand");
  StepSeconds(0.7f);
  const Vec3 brimFromHandle{0, 0.16f, 0.27f};
  EXPECT_LT(Distance(body.leftHand->TransformPoint(brimFromHandle), body.mouth->Position()), 0.2f);
  EXPECT_EQ(body.animator->CurrentState(1).tag, AnimatorId("Immobile"));
}

TEST_F(BearTest, FootstepsSoundOnlyWhileItWalks) {
  Build(Bear::Ramsa);
  StepSeconds(1);
  // Taking the journal also shows that idling was silent, so the footsteps counted below come from
  // walking.
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), IsEmpty());
  body.animator->SetFloat("walkSpeed", 2.5f);
  StepSeconds(1);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), testing::Contains("sfx_tp_ramsa_footsteps").Times(testing::Ge(3)));
}

TEST_F(BearTest, AStatueKeepsItsPose) {
  root = Node::CreateDormant("Statue");
  body = AddPosedBear(root, Bear::Tuvva, BearPoses::Cheering);
  // Read before the figure wakes, so the pose must already be applied by then and not by the first
  // frame.
  const Vec3 paw = body.leftHand->Position();
  EXPECT_GT(paw.y, body.neck->Position().y);
  root->Wake();
  StepSeconds(2);
  EXPECT_TRUE(Near(body.leftHand->Position(), paw));
}

}  // namespace
}  // namespace Testing
