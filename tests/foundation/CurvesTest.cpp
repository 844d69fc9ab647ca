/*
 * Pins curve code to numbers that can mostly be worked out by hand: easing, jump arcs, Bezier
 * paths, a hanging hose, looping noise and keyframe calculus. The curves are built and asked for
 * values directly, while the hose is a component that needs frames to settle. What happens outside
 * the normal range differs and is checked for each kind of path: Bezier runs on, BezierLine clamps
 * and the noise wraps round.
 */
#include "engine/render/Renderer.h"
#include "foundation/curves/Bezier.h"
#include "foundation/curves/BezierHose.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/curves/KeyframeCurveExtensions.h"
#include "foundation/curves/Noise.h"
#include "foundation/curves/Tween.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

TEST(Easing, GivesTheKnownValues) {
  using namespace Easing;
  const struct {
    float (*in)(float), (*out)(float), (*inOut)(float);
    float inAtQuarter, outAtQuarter, inOutAtThreeQuarters;
  } families[] = {
      {Quadratic::In, Quadratic::Out, Quadratic::InOut, 0.0625f, 0.4375f, 0.875f},
      {Cubic::In, Cubic::Out, Cubic::InOut, 0.0156f, 0.5781f, 0.9375f},
      {Quartic::In, Quartic::Out, Quartic::InOut, 0.0039f, 0.6836f, 0.9688f},
      {Quintic::In, Quintic::Out, Quintic::InOut, 0.001f, 0.7627f, 0.9844f},
      {Sinusoidal::In, Sinusoidal::Out, Sinusoidal::InOut, 0.0761f, 0.3827f, 0.8536f},
      {Exponential::In, Exponential::Out, Exponential::InOut, 0.0055f, 0.8232f, 0.9844f},
      {Circular::In, Circular::Out, Circular::InOut, 0.0318f, 0.6614f, 0.933f},
      {Elastic::In, Elastic::Out, Elastic::InOut, 0.0039f, 1.125f, 1},
      {Back::In, Back::Out, Back::InOut, -0.0641f, 0.8174f, 1.0997f},
      {Bounce::In, Bounce::Out, Bounce::InOut, 0.0273f, 0.4727f, 0.8828f},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(&family - families);
    // In the quadratic row, in gives 0.25² = 0.0625, out gives 1 - 0.75² = 0.4375, and inOut at
    // 0.75 gives 1 - 2 * 0.25² = 0.875.
    EXPECT_TRUE(Near({family.in(0.25f), family.out(0.25f), family.inOut(0.75f)},
                     {family.inAtQuarter, family.outAtQuarter, family.inOutAtThreeQuarters}));
    // An easing that missed 0 or 1 at its ends would make an animation jump. Overshoot, such as
    // 1.125 above, belongs in between.
    for (const float end : {0.f, 1.f})
      EXPECT_TRUE(Near({family.in(end), family.out(end), family.inOut(end)}, One * end));
  }
  // The third argument is the change, not the end value: halfway from 10 with a change of 20 is
  // 20, and BackOut ends at 2 + 3 = 5.
  EXPECT_TRUE(Near({Tween::QuadInOut(0.5f, 10, 20, 1), Tween::EaseMiddle(1, 0, 1, 2), Tween::BackOut(1, 2, 3, 1)},
                   {20, 0.5f, 5}));
}

TEST(JumpCurve, ArcsLikeAThrowAndLandsExactly) {
  const JumpCurve level(Zero, {4, 0, 0}, 1);
  // Both heights fit a parabola that peaks at 1.6875 / (4 * 0.25 * 0.75) = 2.25. A fall from there
  // takes √(2 * 2.25 / 9.81) ≈ 0.677 seconds, and the whole jump twice that, 1.355.
  EXPECT_TRUE(Near(level.Evaluate(0.25f), {1, 1.6875f, 0}));
  EXPECT_TRUE(Near(level.Evaluate(0.75f), {3, 1.6875f, 0}));
  EXPECT_NEAR(level.CalculateTotalJumpDuration(9.81f), 1.355f, 0.001f);

  const Vec3 start{0.1f, 0.7f, -3.3f};
  // Straight up, straight down and hardly sideways are the cases where dividing by the horizontal
  // distance would give infinite or NaN points.
  for (const Vec3& offset : {Vec3{3.3f, -2, 1}, Vec3{1, 2.1f, 0}, Up * 9, Down * 9, Right * 0.001f}) {
    for (const float multiplier : {0.f, 0.3f, 1.f}) {
      const JumpCurve jump(start, start + offset, multiplier);
      // The ends are compared with EXPECT_EQ and not Near, because a jumper has to land on the
      // target itself.
      EXPECT_EQ(jump.Evaluate(0), start);
      EXPECT_EQ(jump.Evaluate(1), start + offset);
      EXPECT_TRUE(IsFinite(jump.Evaluate(0.5f)) && jump.CalculateTotalJumpDuration(10) >= 0);
    }
  }
}

TEST(JumpCurve, OnTheSpotTakesNoTime) {
  const JumpCurve jump(One, One, 1);
  EXPECT_EQ(jump.CalculateTotalJumpDuration(10), 0);
  // Elapsed time over a duration of zero can be 0 / 0, so a NaN must also give the point.
  for (const float t : {0.f, 0.5f, std::nanf("")}) EXPECT_EQ(jump.Evaluate(t), One);
}

TEST(Bezier, IsWalkedByDistanceAndRunsOnBeyondItsEnds) {
  const GameUtils::Bezier straight(Zero, Right, Right * 2, Right * 3, 3);
  // The stored middle points are not the ones passed in: no argument has an x of 1.2 or 1.8.
  EXPECT_TRUE(Near({straight.P1.x, straight.P2.x, straight.length}, {1.2f, 1.8f, 3}));
  for (const float distance : {-1.f, 1.5f, 4.f}) EXPECT_TRUE(Near(straight.GetPoint(distance), Right * distance));

  const GameUtils::Bezier arch(Zero, Up, Up + Right, Right, 20);
  EXPECT_TRUE(Near(arch.GetRay(arch.length / 2).direction, Right, 0.01f));
  EXPECT_GT(arch.GetGFactor(1), 0);
  EXPECT_EQ(arch.GetGFactor(5), 0);
}

TEST(BezierLine, FollowsItsPosesByLength) {
  const std::vector<BezierPointSimplified> poses{{Zero, Identity}, {{2, 0, 2}, Euler(0, 90, 0)}};
  const BezierLine turn(poses, 50);
  EXPECT_TRUE(Near(turn.GetPoint(-1), Zero));
  // The path leaves forwards and arrives heading right, so it is symmetrical and its midpoint lies
  // on the diagonal: 0.576 + 1.424 = 2.
  EXPECT_TRUE(Near(turn.GetPoint(0.5f), {0.576f, 0, 1.424f}));
  EXPECT_TRUE(Near(turn.GetPoint(2), {2, 0, 2}));
  EXPECT_TRUE(NearRotation(turn.GetRotation(0.5f), Euler(0, 45, 0), 2));
  EXPECT_TRUE(NearRotation(turn.GetRotation(1), Euler(0, 90, 0), 2));
}

TEST(BezierHose, SettlesIntoAnArch) {
  // Dormant until the line, the anchor and the elasticity are set, so that the hose wakes with
  // everything in place.
  const Ref<Node> nozzle = Node::CreateDormant("Nozzle");
  nozzle->SetPosition({4, 0, 6});
  const auto line = nozzle->Add<LineRenderer>();
  const auto hose = nozzle->Add<BezierHose>();
  hose->hoseAnchor = Node::Create("Tap");
  hose->hoseAnchor->SetPosition({2, 0, 0});
  hose->hoseElasticity = 0.5f;
  nozzle->Wake();
  Step();
  EXPECT_LT(line->points.at(25).y, 0.1f) << "the middle lags";
  StepSeconds(4);
  // Point 25 is the middle of 0 to 50. Its z is 2 and not the halfway 3, so the settled arch leans
  // towards the tap.
  EXPECT_TRUE(Near(line->points.at(25), {3, 1.5f, 2}));
  EXPECT_TRUE(Near(line->points.at(50), {4, 0, 6}));
  EXPECT_TRUE(Near(hose->bezierPoints[0].RightTangent, {1, 0, 1.25f})) << "the whole position is scaled";

  Destroy(hose->hoseAnchor);
  Step(2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(line->points, testing::IsEmpty()) << "nothing to hang from";
}

TEST(Noise, EasesRoundItsRingOfKeys) {
  const Noise::D3 noise(4);
  EXPECT_TRUE(Near(noise.Evaluate(-1), noise.keyValues[0]));
  // Four keys lie 0.25 apart, so 0.0625 is a quarter of the way to the second, and quadratic
  // easing turns that into 2 * 0.25² = 0.125.
  EXPECT_TRUE(Near(noise.Evaluate(0.0625f), Lerp(noise.keyValues[0], noise.keyValues[1], 0.125f)));
  // -0.125 wraps to 0.875, halfway between the last key and the first.
  EXPECT_TRUE(Near(noise.Evaluate(-0.125f), (noise.keyValues[3] + noise.keyValues[0]) / 2));
}

TEST(KeyframeCurves, AreIntegratedAndDifferentiated) {
  using namespace KeyframeCurveExtensions;
  // 2 / Pi is the area under sin(πx) from 0 to 1.
  EXPECT_NEAR(Integrate(Utils::JumpCurve(), 0, 1, 50), 2 / Pi, 0.01f);
  EXPECT_NEAR(Differentiate(AnimationCurve::Linear(0, 0, 100, 100), 100), 1, 0.7f);
  const AnimationCurve slopes = Derivative(AnimationCurve::EaseInOut(0, 0, 1, 1), 20, 0.4f);
  EXPECT_THAT(slopes.Keys().size(), testing::AllOf(testing::Ge(3), testing::Lt(10)));
  // EaseInOut follows 3t² - 2t³, whose slope 6t - 6t² is 1.5 in the middle.
  EXPECT_NEAR(slopes.Evaluate(0.5f), 1.5f, 0.2f);
}

}  // namespace
}  // namespace Testing
