/*
 * Pins down the conventions the engine's math must keep: handedness, order of rotation, rounding,
 * smoothing, curves and ray tests. Many checks sit at edges where a plain formula would divide by
 * zero or round the wrong way. Results that pass through trigonometry are compared with a
 * tolerance, those that must be exact with equality.
 */
#include "tests/support/Testing.h"

namespace Testing {
namespace {

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * Forward, Right));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * Forward, Down));
  // Z turns right to up, X turns up to forward and Y turns forward to right. Another order would
  // end elsewhere.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * Right, Right));
  EXPECT_TRUE(Near(EulerAngles(Euler(-20, -90, 30)), {340, 270, 30}));
  EXPECT_NEAR(SignedAngle(Forward, Right, Up), 90, 1e-3);

  for (int i = 0; i < 200; ++i) {
    // The first two rounds look straight up or down, where several sets of angles mean the same
    // rotation. That is why rotations are compared here and not angles.
    const Quat rotation = i < 2 ? Euler(i ? 90 : -90, 40, 25) : Random::Rotation();
    EXPECT_TRUE(NearRotation(Euler(EulerAngles(rotation)), rotation));
    EXPECT_TRUE(NearRotation(LookRotation(rotation * Forward, rotation * Up), rotation));
    EXPECT_TRUE(Near(FromToRotation(Up, rotation * Up) * Up, rotation * Up));
  }
}

TEST(Math, DegenerateInputGivesTheAgreedAnswerAndNeverNaN) {
  EXPECT_EQ(Normalized(Right * 1e-5f), Zero);
  EXPECT_EQ(Angle(Zero, Up), 0);
  EXPECT_EQ(Project(Up, Zero), Zero);
  EXPECT_EQ(LookRotation(Zero), Identity);
  EXPECT_TRUE(Near(LookRotation(Up) * Forward, Up));
  EXPECT_TRUE(Near(FromToRotation(Up, Down) * Up, Down));
  // Opposite directions have no single path between them, and a straight blend would meet at zero
  // length.
  EXPECT_NEAR(Magnitude(Slerp(Left, Right, 0.5f)), 1, 1e-5);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(FloorToInt(Infinity), std::numeric_limits<int>::max());
  EXPECT_EQ(Random::RangeInt(1, 1), 1);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

// As a jigsaw's drop offsets and a wave's brick heights round: halves to the even neighbour, in floats, so that a
// quotient that floats make exactly 1.5 goes up and one just short of a half goes down.
TEST(Math, RoundingTakesHalvesToTheEvenNeighbour) {
  const std::pair<float, float> cases[]{
      {0.5f, 0},
      {1.5f, 2},
      {2.5f, 2},
      {-0.5f, -0.f},
      {-1.5f, -2},
      {-2.5f, -2},
      {0.49999997f, 0},
      {2.5000002f, 3},
      {0.255f / 0.17f, 2},
      {0.425f / 0.17f, 2},
      {8388609.f, 8388609.f},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Round(value), expected);
    // Negative zero equals zero, so only the sign bit shows whether -0.5 kept its sign.
    EXPECT_EQ(std::signbit(Round(value)), std::signbit(expected));
    EXPECT_EQ(RoundToInt(value), static_cast<int>(expected));
  }
}

TEST(Math, SmoothingSettlesWithoutOvershootAndRestsAtDeltaZero) {
  // The starting speed is far too high and would carry the value past 1 unless it were held back.
  float value = 0, velocity = 500;
  EXPECT_EQ(SmoothDamp(value, 1, velocity, 0.2f, Infinity, 0), 0);
  for (int i = 0; i < 60; ++i) {
    value = SmoothDamp(value, 1, velocity, 0.2f);
    EXPECT_LE(value, 1);
  }
  EXPECT_NEAR(value, 1, 1e-3);
}

TEST(Math, CurvesFollowTheirTangentsAndHoldTheirEnds) {
  const auto line = AnimationCurve::Linear(1, 10, 3, 30);
  for (const auto& [time, value] : {std::pair{0.f, 10.f}, {1.5f, 15.f}, {2.6f, 26.f}, {9.f, 30.f}}) {
    EXPECT_NEAR(line.Evaluate(time), value, 1e-4);
  }
  // An ease from 0 to 1 is 3t² - 2t³, and at 0.25 that is 0.1875 - 0.03125.
  EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f, 1e-6);
  EXPECT_EQ(Gradient::Between(Color::Black, Color::White).Evaluate(0.5f), Color::Grey);
}

TEST(Math, RaysMeetPlanesAndBoxesOnlyAhead) {
  const Ray down(Up * 3, Down), up(Up * 3, Up);
  const Bounds box = Bounds::FromSize(Zero, One * 2);
  EXPECT_EQ(Plane(Up, Up).Raycast(down), 2);
  // A line also reaches backwards, so the plane at height 1 lies at -2 from a ray that starts at 3
  // and points up.
  EXPECT_EQ(Plane(Up, Up).IntersectLine(up), -2);
  EXPECT_EQ(box.Raycast(down), 2);
  EXPECT_FALSE(Plane(Up, Up).Raycast(up) || box.Raycast(up) || Plane(Right, Right).IntersectLine(up));
  EXPECT_NEAR(box.Transformed(Trs(Zero, Euler(0, 45, 0))).max.x, std::sqrt(2.f), 1e-5);
}

}  // namespace
}  // namespace Testing
