/*
 * Checks the animations that the house adds to a bear: freezing as a statue, puddle jumps and
 * chores. The tests set parameters on a posed bear, step time and then measure its pose from its
 * feet, or compare it with a resting bear. Freezing takes two parameters that change together, so
 * most tests of it go through one helper. Statues have no names here and are told apart by where
 * the paws are.
 */
#include "content/house/HouseBearAnimations.h"

#include "figures/AnimationId.h"
#include "tests/support/PosedBear.h"

namespace Testing {
namespace {

using namespace Content;
namespace Id = KanvoVesko::Tokkels::AnimationId;

// A bear with this pack's animations.
struct Figure : PosedBear {
  Figure(Bear bear, Vec3 at) : PosedBear(bear, at, AddHouseAnimations) {}
};

// Changes both parameters together: FrozenTime is 0 while frozen and otherwise 1, which is also
// its value on a new figure.
void Freeze(const Figure& figure, bool isFrozen) {
  figure.Animator()->SetBool("IsFrozen", isFrozen);
  figure.Animator()->SetFloat("FrozenTime", isFrozen ? 0 : 1);
}

TEST(HouseBearAnimations, EachParameterMovesTheBearAndLetsItGo) {
  struct Case {
    AnimatorId parameter;
    bool isFlag;
    float seconds;  // a moment at which it shows
  };
  // IsFrozen is set here without FrozenTime, so this case shows that the flag alone moves the bear
  // out of its idle pose.
  const Case cases[] = {{"IsFrozen", true, 0.5f}, {"isBrushing", true, 1},          {"isWashing", true, 1},
                        {"isWatering", true, 1},  {"SmallPuddleJump", false, 0.4f}, {"BigPuddleJump", false, 0.6f}};
  // The time in which each move must end, or fade once its flag is cleared.
  constexpr float Longest = 3;
  for (const Bear bear : {Bear::Zorbin, Bear::Koshel}) {
    for (const Case& test : cases) {
      Figure acting(bear, {0, 0, 0}), resting(bear, {4, 0, 0});
      EXPECT_TRUE(acting.Animator()->HasParameter(test.parameter)) << test.parameter.Name();
      acting.Animator()->SetBool(test.parameter, true);
      StepSeconds(test.seconds);
      EXPECT_GT(acting.Unlike(resting), 10) << test.parameter.Name();
      if (test.isFlag) acting.Animator()->SetBool(test.parameter, false);
      StepSeconds(Longest);
      EXPECT_LT(acting.Unlike(resting), 1) << test.parameter.Name();
    }
  }
  // The rest that the house uses comes from the family's graph, and moves as its tests show.
  Figure figure(Bear::Tuvva, Zero);
  for (const AnimatorId parameter :
       {AnimatorId("FrozenTime"), Id::IsFalling, Id::IsDragHanging, Id::Fall, Id::Land, Id::Cheer, Id::Wave, Id::Laugh,
        Id::FreakOut, Id::WalkSpeed, Id::HandAngle_Left, Id::HandAngle_Right, Id::HeadRotation_Horizontal}) {
    EXPECT_TRUE(figure.Animator()->HasParameter(parameter)) << parameter.Name();
  }
  EXPECT_FLOAT_EQ(figure.Animator()->GetFloat("FrozenTime"), 1);
  // Pins the position of the layer, which would shift if another were put in before it.
  EXPECT_EQ(figure.Animator()->LayerIndex("Dizzy"), 10);
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), IsEmpty());
}

TEST(HouseBearAnimations, EachFreezeStrikesAnotherStatue) {
  Figure figure(Bear::Ramsa, Zero);
  std::vector<Vec3> paws;
  for (int freeze = 0; freeze < 30; ++freeze) {
    // Each round gives the bear 0.4 seconds to reach its statue and 0.6 to leave it before the
    // next.
    Freeze(figure, true);
    StepSeconds(0.4f);
    // Folds both paws into one vector that stands for the statue. The left counts twice, so that a
    // mirrored pose differs: paws at 1 and 0 along x give 1, and swapped they give 2.
    paws.push_back(figure.FromFeet(figure.body.rightHand) + figure.FromFeet(figure.body.leftHand) * 2.f);
    Freeze(figure, false);
    StepSeconds(0.6f);
  }
  int statues = 0;
  for (std::size_t i = 0; i < paws.size(); ++i) {
    // The same statue may not come twice in a row.
    if (i > 0) EXPECT_GT(Distance(paws[i], paws[i - 1]), 0.1f) << i;
    // Looks for the same statue among the earlier rounds only. If there is none, the search ends
    // at round i itself and the statue counts as new: A, B, A, C makes three.
    const auto seen =
        std::find_if(paws.begin(), paws.begin() + i, [&](Vec3 paw) { return Distance(paw, paws[i]) < 0.01f; });
    if (seen == paws.begin() + i) ++statues;
  }
  EXPECT_GE(statues, 4);
}

// A stride, an aeroplane and a stand on one leg read from afar by their legs alone, one ahead of or out from the other.
TEST(HouseBearAnimations, ThreeStatuesPartTheLegs) {
  for (const Bear bear : {Bear::Zorbin, Bear::Koshel}) {
    Figure figure(bear, Zero);
    const Ref<Node> left = figure.root->FindDescendant("LegLeft"), right = figure.root->FindDescendant("LegRight");
    std::vector<Vec3> seen;
    int parted = 0;
    for (int freeze = 0; freeze < 30; ++freeze) {
      Freeze(figure, true);
      StepSeconds(0.4f);
      const Vec3 paws = figure.FromFeet(figure.body.rightHand) + figure.FromFeet(figure.body.leftHand) * 2.f;
      // Each statue is examined only the first time it is seen, so `parted` counts statues and not
      // freezes.
      if (std::none_of(seen.begin(), seen.end(), [&](Vec3 paw) { return Distance(paw, paws) < 0.01f; })) {
        seen.push_back(paws);
        // The angle in degrees between the two legs, whichever of them is ahead or out.
        if (Angle(left->LocalRotation(), right->LocalRotation()) > 45) ++parted;
      }
      Freeze(figure, false);
      StepSeconds(0.6f);
    }
    // Thirty freezes must have brought up every statue, and no more than these five.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(parted, 3);
  }
}

TEST(HouseBearAnimations, TimeStandsStillInTheMiddleOfAnythingAndGoesOnAfter) {
  // Two moves that end by themselves, and one that lasts until its flag is cleared.
  for (const AnimatorId doing : {AnimatorId("Cheer"), AnimatorId("BigPuddleJump"), AnimatorId("isWashing")}) {
    Figure figure(Bear::Koshel, Zero), twin(Bear::Koshel, {4, 0, 0});
    figure.Animator()->SetBool(doing, true);
    // Long enough for the move to be under way, so that the freeze catches it in the middle.
    StepSeconds(0.45f);
    Freeze(figure, true);
    // Lets the change into the frozen pose finish before the pose is noted. From then on nothing
    // may move by more than 5 mm.
    StepSeconds(0.3f);
    const Vec3 paw = figure.FromFeet(figure.body.rightHand), head = figure.FromFeet(figure.body.head);
    StepSeconds(1.5f);
    EXPECT_LT(Distance(figure.FromFeet(figure.body.rightHand), paw), 0.005f) << doing.Name();
    EXPECT_LT(Distance(figure.FromFeet(figure.body.head), head), 0.005f) << doing.Name();

    Freeze(figure, false);
    // Washing would go on for ever, and the figure would never come to match its resting twin.
    if (doing == AnimatorId("isWashing")) figure.Animator()->SetBool(doing, false);
    StepSeconds(0.2f);
    // Shortly after the thaw the paw must have left its frozen place.
    EXPECT_GT(Distance(figure.FromFeet(figure.body.rightHand), paw), 0.02f) << doing.Name();
    StepSeconds(3);
    EXPECT_LT(figure.Unlike(twin), 1) << doing.Name();
  }
}

TEST(HouseBearAnimations, APuddleJumpHoldsTheBearInPlaceAndEndsInTimeForTheNext) {
  for (const char* jump : {"SmallPuddleJump", "BigPuddleJump"}) {
    Figure figure(Bear::Zorbin, Zero);
    const float standing = figure.FromFeet(figure.body.head).y;
    figure.Animator()->SetTrigger(jump);
    StepSeconds(0.2f);
    // The tag on this layer marks the bear as held in place while it jumps.
    EXPECT_EQ(figure.Animator()->CurrentState(Id::ImmobileLayer).tag, Id::Immobile) << jump;
    float highest = 0;
    // Follows the head frame by frame to catch the top of the jump, which a single look could
    // miss.
    for (int frame = 0; frame < 60; ++frame, Step()) highest = std::max(highest, figure.FromFeet(figure.body.head).y);
    EXPECT_GT(highest - standing, 0.2f) << jump;
    StepSeconds(0.3f);
    // The hold has to be gone by now, or it would run on into the next jump.
    EXPECT_NE(figure.Animator()->CurrentState(Id::ImmobileLayer).tag, Id::Immobile) << jump;
  }
}

TEST(HouseBearAnimations, AChorePutsTheToolPawOutAhead) {
  for (const char* chore : {"isBrushing", "isWashing", "isWatering"}) {
    Figure figure(Bear::Tuvva, Zero);
    // Measured from the feet, where a greater z is further ahead of the bear.
    const float resting = figure.FromFeet(figure.body.rightHand).z;
    figure.Animator()->SetBool(chore, true);
    StepSeconds(1);
    EXPECT_GT(figure.FromFeet(figure.body.rightHand).z - resting, 0.3f) << chore;
  }
}

}  // namespace
}  // namespace Testing
