/*
 * Checks the animations that driving adds to a bear, by stepping time and measuring its pose. Each
 * test compares the acting bear with a twin that gets the same steps but not the gesture, so that
 * movement common to both cancels out. The first test tries each parameter on two bears; the
 * second watches paws and seat while a driver gestures.
 */
#include "content/drive/DriveBearAnimations.h"

#include "content/figures/bear/BearSkeleton.h"
#include "tests/support/PosedBear.h"

namespace Testing {
namespace {

using namespace Content;

// A bear with this pack's animations.
struct Figure : PosedBear {
  Figure(Bear bear, Vec3 at) : PosedBear(bear, at, AddDriveAnimations) {}
};

TEST(DriveBearAnimations, EachParameterMovesTheBearAndLetsItGo) {
  struct Case {
    const char* parameter;
    // A flag lasts until it is cleared. The others must end without the test clearing them.
    bool isFlag;
    float seconds;  // a moment at which it shows
  };
  const Case cases[] = {
      {"Drive", false, 0.5f},  {"CarCheer", false, 0.8f}, {"Triumph", false, 0.6f},          {"Frustrated", false, 1},
      {"Peeing", false, 0.5f}, {"Negative", false, 0.6f}, {"AttractAttention", false, 0.6f}, {"isDriving", true, 1}};
  // Long enough for each move to end and to blend back into the idle pose.
  constexpr float Longest = 4;
  for (const Bear bear : {Bear::Zorbin, Bear::Koshel}) {
    for (const Case& test : cases) {
      Figure acting(bear, {0, 0, 0}), resting(bear, {4, 0, 0});
      EXPECT_TRUE(acting.body.animator->HasParameter(test.parameter)) << test.parameter;
      acting.body.animator->SetBool(test.parameter, true);
      StepSeconds(test.seconds);
      // Too small a difference means that the parameter exists but moves nothing at that moment.
      EXPECT_GT(acting.Unlike(resting), 10) << test.parameter;
      if (test.isFlag) acting.body.animator->SetBool(test.parameter, false);
      StepSeconds(Longest);
      EXPECT_LT(acting.Unlike(resting), 1) << test.parameter;
    }
  }
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), IsEmpty());
}

TEST(DriveBearAnimations, TheDriverWavesAndTriumphsWithTheRightPawAndKeepsTheLeftOnTheWheel) {
  // Standing with nothing held, a bear would wave with its left paw.
  for (const char* gesture : {"isWaving", "Triumph"}) {
    Figure driver(Bear::Koshel, Zero), twin(Bear::Koshel, {4, 0, 0});
    for (const Figure* figure : {&driver, &twin}) {
      // The twin sits and drives as well, and only the gesture is kept from it.
      figure->body.animator->SetBool("isSitting", true);
      figure->body.animator->SetBool("isDriving", true);
    }
    StepSeconds(1);
    const Vec3 start = driver.FromFeet(driver.body.rightHand);
    const Ref<Node> stance = driver.root->FindDescendant("Stance");
    // Worked out at each call from the stance node, so it follows the body as it rises or leans.
    const auto bottom = [&] { return stance->TransformPoint(Up * BearSkeleton::BottomHeight).y; };
    const float seat = bottom();

    driver.body.animator->SetBool(gesture, true);
    float highest = seat, farthest = 0, slip = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      // Measured against the twin's paw rather than a fixed point, so the paw's ordinary movement
      // at the wheel does not count as slipping.
      slip = std::max(slip, Distance(driver.FromFeet(driver.body.leftHand), twin.FromFeet(twin.body.leftHand)));
      highest = std::max(highest, bottom());
      farthest = std::max(farthest, Distance(driver.FromFeet(driver.body.rightHand), start));
    }
    EXPECT_LT(slip, 0.12f) << gesture;
    EXPECT_GT(farthest, 0.3f) << gesture;
    // The bear may not hop off its seat, as a gesture made for a standing bear could have it do.
    EXPECT_LT(highest - seat, 0.03f) << gesture;
  }
}

}  // namespace
}  // namespace Testing
