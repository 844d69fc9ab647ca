/*
 * Defines the clips that last, from gaits and sitting to steering and dancing, and those added on
 * top, such as breathing and looking about. A clip is put together from tracks on named joints,
 * and tracks on the same joint add up. What is written before BothSides is for the right side and
 * is mirrored to the left, shifted by the given part of the loop; what follows it stays as it is.
 * Loops use whole numbers of swings, so that the end meets the beginning. Stroll, Walk and Run
 * share Stepping, which works out the feet from a Gait.
 */
#include "content/figures/bear/BearClips.h"

namespace Content::BearClips {
namespace {

using namespace Tracks;

// The measures of one gait. The first three decide whether the feet hold their place on the
// ground; the others are for looks.
struct Gait {
  float speed, seconds;  // of two steps
  float contact;         // the part of that time for which a foot is down
  float footLift, bounce, armSwing, lean, waddle;
};

// Where the right foot is, from its place at rest: it lands ahead, goes back with the ground, and swings forward.
Vec3 FootAt(const Gait& gait, float time) {
  // While the foot is down, the ground passes by this far: for the walk 2.5 * 0.48 * 0.44 = 0.528.
  // The foot covers that distance evenly from half a stride ahead to half a stride behind, in
  // 0.211 seconds, which is 2.5 units a second again.
  const float phase = time / gait.seconds, stride = gait.speed * gait.seconds * gait.contact;
  if (phase < gait.contact) return {0, 0, stride * (0.5f - phase / gait.contact)};
  // Runs from 0 as the foot leaves the ground to 1 as it lands. Height is zero at both ends and
  // the place matches the other phase there, so the foot never jumps.
  const float swing = InverseLerp(gait.contact, 1, phase);
  return {0, gait.footLift * std::sin(swing * Pi), stride * SmoothStep(-0.5f, 0.5f, swing)};
}

Clip Stepping(const char* name, const Gait& gait) {
  // The leg swings for this much of the way and slides at the hip for the rest, or its toes would dig in.
  constexpr float Swung = 0.6f, LegLength = BearSkeleton::Hip.y;
  // The angle at which a leg of this length carries its foot 0.6 of the way. The argument of asin
  // must stay within -1 and 1, so a stride can't outgrow the leg; the run, the longest, reaches
  // 0.188 / LegLength.
  const auto swing = [=](float time, float) {
    return Right * -std::asin(FootAt(gait, time).z * Swung / LegLength) * Rad2Deg;
  };
  // The remaining 0.4 of the way, and the whole of the lift.
  const auto slide = [=](float time, float) { return FootAt(gait, time) * Vec3(1, 1, 1 - Swung); };
  // Shifts the waddle so that it peaks when the right foot is half way through its contact: for
  // the walk 0.25 - 0.22 = 0.03, which reaches the peak of the swing, a quarter, at phase 0.22.
  const float midStep = -gait.contact;
  // A loop is two steps, so the left side follows half a loop later, while torso and ears bounce
  // twice. The arm starts at the back as the foot of its side lands in front. The head turns back
  // most of the lean to look ahead: 12 of 15 degrees for the run.
  return Clip(name, gait.seconds, Clip::Loop)
      .Turn("LegRight", Track<Vec3>(swing))
      .Move("LegRight", Track<Vec3>(slide))
      .Move("ReachRight", Swing({0, 0, -gait.armSwing}, 1, 0.25f))
      .Move("ReachRight", Still(Vec3(0.2f, 0.5f, 0) * gait.armSwing))
      .Turn("EarRight", Swing({-gait.bounce * 200, 0, 0}, 2, -0.2f))
      .BothSides(0.5f)
      .Move("Torso", Hops({0, gait.bounce, 0}, 2, 0.1f))
      .Turn("Torso", Still({gait.lean, 0, 0}))
      .Turn("Torso", Swing({0, gait.armSwing * 30, 0}, 1, 0.25f))
      .Turn("Torso", Swing({0, 0, -gait.waddle}, 1, 0.25f + midStep / 2))
      .Turn("Head", Still({-gait.lean * 0.8f, 0, 0}))
      .Turn("Head", Swing({0, -gait.armSwing * 22, gait.waddle * 0.6f}, 1, 0.2f));
}

// Covers the right side alone, so callers still have to add BothSides. Their own tracks for the
// same joints are added to these.
Clip Flapping(Clip clip, float pawCycles, float legCycles) {
  return clip.Move("ReachRight", Swing({0.02f, -0.1f, 0.06f}, pawCycles))
      .Turn("LegRight", Swing({32, 0, 0}, legCycles))
      .Turn("LegRight", Still({8, 0, 8}));
}

// A nameless clip for Clip::With: one ear swings out at the given time and has settled half a
// second later.
Clip EarFlick(const char* ear, float at) {
  return Clip("", at + 0.5f).Turn(ear, Settle({-50, 0, 14}, 2, at, at + 0.5f));
}

constexpr float StrollSeconds = 0.62f;

}  // namespace

// As long as a stroll, so that slower steps are shorter and not slower too.
Clip Stand() { return Clip("Stand", StrollSeconds, Clip::Loop); }

// With a contact of 0.5 one foot takes over just as the other lifts.
Clip Stroll() {
  return Stepping("Stroll", {.speed = 1,
                             .seconds = StrollSeconds,
                             .contact = 0.5f,
                             .footLift = 0.07f,
                             .bounce = 0.03f,
                             .armSwing = 0.12f,
                             .lean = 2,
                             .waddle = 4});
}

Clip Walk() {
  return Stepping("Walk", {.speed = 2.5f,
                           .seconds = 0.48f,
                           .contact = 0.44f,
                           .footLift = 0.12f,
                           .bounce = 0.06f,
                           .armSwing = 0.22f,
                           .lean = 5,
                           .waddle = 5});
}

// The right foot is down from 0 to 0.33 and the left from 0.5 to 0.83, so between them the bear is
// off the ground.
Clip Run() {
  return Stepping("Run", {.speed = 5,
                          .seconds = 0.38f,
                          .contact = 0.33f,
                          .footLift = 0.22f,
                          .bounce = 0.11f,
                          .armSwing = 0.36f,
                          .lean = 15,
                          .waddle = 4})
      .With(Face({.open = 0.65f}));
}

Clip Shuffle() {
  // The right foot is back down at 0.17, half of the loop, which is when the left one lifts.
  return Clip("Shuffle", 0.34f, Clip::Loop)
      .Move("LegRight", {{0.085f, {0, 0.09f, 0.02f}}, {0.17f, Zero}})
      .Move("ReachRight", Still({0.06f, 0.08f, 0}))
      .BothSides(0.5f)
      .Turn("Torso", Swing({0, 0, 4}))
      .Move("Torso", Hops({0, 0.025f, 0}, 2));
}

Clip Hang() {
  return Flapping(Clip("Hang", 1.4f, Clip::Loop), 3, 3)
      .Move("ReachRight", Still(PawAt(0.74f, 0.62f, 0.1f)))
      .Move("LegRight", Still({0, -0.05f, 0}))
      .BothSides(0.5f)
      .Squash("Body", Still(0.05f))
      // It sways from the scruff of its neck.
      .Turn("Stance", Swing({0, 0, 6}))
      .Move("Stance", Swing({0.15f, 0, 0}))
      .Turn("Head", Swing({0, 0, -5}, 1, -0.1f))
      .With(Face({.alarm = 0.15f, .open = 0.8f}));
}

Clip Leap() {
  // Clip::Hold keeps the last pose for jumps longer than the clip. The legs are set one by one
  // after BothSides because they split, one forward and one back, and are not mirror images.
  return Clip("Leap", 0.6f, Clip::Hold)
      .Move("ReachRight", {{0, PawOutstretched}, {0.2f, PawRaised, Ease::OutBack}})
      .Turn("EarRight", {{0.15f, {-25, 0, -18}}, {0.5f, {10, 0, 0}}})
      .BothSides()
      .Turn("LegRight", {{0.2f, {-48, 0, 6}}})
      .Turn("LegLeft", {{0.2f, {36, 0, -6}}})
      .Squash("Body", {{0, 0.16f}, {0.3f, 0}})
      .With(Face({.open = 0.9f}));
}

Clip Plummet() {
  // Together with the 8 degrees from Flapping, the legs swing 32 degrees to either side of -22.
  return Flapping(Clip("Plummet", 0.5f, Clip::Loop), 3, 2)
      .Move("ReachRight", Still(PawRaised))
      .Turn("LegRight", Still({-30, 0, 8}))
      .Turn("EarRight", Still({0, 0, 22}))
      .BothSides(0.5f)
      .Squash("Body", Still(0.1f))
      .With(Face({.alarm = 1, .open = 0.9f, .round = 1}));
}

Clip Sit() {
  // Plays above the layers for walking and acting, so the tracks that stand still at zero are not
  // idle: they replace the turns and hops from below. The left leg dangles 0.11 of the loop, or
  // 0.44 seconds, after the right and is at rest by about 3.04, before the loop ends.
  return Clip("Sit", 4, Clip::Loop)
      .Turn("LegRight", Still({-80, 14, 0}))
      .Move("LegRight", Still({0, -0.01f, 0.13f}))
      .Turn("LegRight", Wiggle({11, 0, 0}, 3, 0, 2.6f))
      .BothSides(0.11f)
      .Move("Stance", Still(Down * BearSkeleton::BottomHeight))
      .Turn("Stance", Still(Zero))
      // No hop takes it off its seat.
      .Move("Body", Still(Zero));
}

Clip Steer() {
  constexpr float Seconds = 4, Bumps = 10;
  // Half a loop later means the opposite for one swing or five, so the paws steer against each
  // other, as on a wheel. For ten bumps it is five whole ones, so both ears bounce together. Keep
  // the paws' counts odd and Bumps even.
  return Clip("Steer", Seconds, Clip::Loop)
      .Move("ReachRight", Still(PawOnWheel))
      .Turn("ReachRight", Still({-20, 0, 30}))
      // A slow turn one way and back, with little corrections on top; the other paw goes the other way.
      .Move("ReachRight", Swing({-0.02f, 0.06f, 0}))
      .Move("ReachRight", Swing({0, 0.015f, 0}, 5, 0.2f))
      .Turn("EarRight", Swing({-9, 0, 0}, Bumps, -0.15f))
      .BothSides(0.5f)
      .Turn("Torso", Still({4, 0, 0}))
      .Turn("Torso", Swing({0, 0, -3}))
      .Move("Torso", Hops({0, 0.025f, 0}, Bumps))
      .Squash("Torso", Swing(0.012f, Bumps, 0.4f))
      .Turn("Head", Still({-4, 0, 0}))
      .Turn("Head", Swing({0, 0, 4}, 1, 0.1f))
      .Turn("Head", Swing({1.5f, 0, 0}, Bumps, -0.1f))
      .With(Face({.joy = 0.4f, .open = 0.15f}));
}

Clip KeepWaving() {
  return Clip("KeepWaving", 0.8f, Clip::Loop)
      .Move("ReachRight", Still(PawWaving))
      .Move("ReachRight", Swing({0.11f, -0.1f, 0}, 2))
      .Turn("Torso", Still({0, 0, 7}))
      .Turn("Head", Still({0, 0, 8}))
      .Turn("Head", Swing({0, 0, 2}))
      .With(Face({.open = 0.75f}));
}

Clip KeepPouring() {
  // The paw tips between 38 and 46 degrees. This plays on a layer after the one for holding, so it
  // replaces the held pose.
  return Clip("KeepPouring", 0.8f, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.36f, 0.56f, 0.6f)))
      .Turn("ReachRight", Still({42, 0, 0}))
      .Turn("ReachRight", Swing({4, 0, 0}))
      .Turn("Head", Still({10, 8, -7}))
      .With(Face({.open = 0.35f, .round = 1}));
}

Clip Hold(float handAngle) {
  // There are just three poses: 0.25 gives the same as 0. The graph asks for 0, 0.5 and 1 and
  // blends between them.
  const Vec3 paw = handAngle < 0.5f   ? PawAt(0.5f, 0.16f, 0.24f)
                   : handAngle > 0.5f ? PawAt(0.58f, 0.76f, 0.42f)
                                      : PawHolding;
  // Turning by zero is what keeps a held thing upright: it replaces the paw's turn from the layers
  // below.
  return Clip("Hold", 1, Clip::Loop).Move("ReachRight", Still(paw)).Turn("ReachRight", Still(Zero));
}

Clip Life() {
  constexpr float Seconds = 13, Breaths = 5;
  // One breath takes 2.6 seconds. The torso moves and tilts at the same times, so that weight and
  // lean shift together; change both lists alike. The ears flick at 1 and 6.6, and the look around
  // waits until the weight is back in the middle at 10. The keyed tracks begin and end at zero, so
  // the loop has no jolt.
  return Clip("Life", Seconds, Clip::Loop)
      .Move("ReachRight", Swing({0.012f, 0.012f, 0}, Breaths, -0.1f))
      .BothSides()
      .Squash("Torso", Swing(0.016f, Breaths))
      // Cameras look down on it, so it keeps its chin up.
      .Turn("Head", Still({-7, 0, 0}))
      .Turn("Head", Swing({-1.2f, 0, 0}, Breaths, -0.15f))
      .Move("Torso", {{1.5f, Zero},
                      {2.3f, {0.03f, 0, 0}},
                      {5, {0.03f, 0, 0}},
                      {6, {-0.03f, 0, 0}},
                      {9, {-0.03f, 0, 0}},
                      {10, Zero}})
      .Turn("Torso",
            {{1.5f, Zero}, {2.3f, {0, 0, 2.5f}}, {5, {0, 0, 2.5f}}, {6, {0, 0, -2.5f}}, {9, {0, 0, -2.5f}}, {10, Zero}})
      .Turn("Torso", Wiggle({0, 6, 0}, 2, 10.3f, 12.8f))
      .Turn("Head", {{2.8f, Zero},
                     {3.3f, {0, 0, -8}, Ease::OutBack},
                     {4.8f, {0, 0, -7}},
                     {5.6f, Zero},
                     {7.4f, Zero},
                     {7.9f, {0, 0, 7}, Ease::OutBack},
                     {9, {0, 0, 6}},
                     {9.8f, Zero}})
      .With(EarFlick("EarRight", 1))
      .With(EarFlick("EarLeft", 6.6f))
      .With(EarFlop(11, 11.6f));
}

// The values are twice what is seen: an alarm of 1.4 shows as 0.7 and a round mouth of 1.6 as 0.8.
// The torso's two swings are a quarter apart, so it circles rather than rocks.
Clip Dizzy() {
  // The game shows it at half weight.
  return Clip("Dizzy", 0.9f, Clip::Loop)
      .Turn("Torso", Swing({14, 0, 0}))
      .Turn("Torso", Swing({0, 0, 16}, 1, 0.25f))
      .Turn("Head", Swing({20, 0, 0}, 1, -0.15f))
      .Turn("Head", Swing({0, 0, 26}, 1, 0.1f))
      .MaterialValue("Face", "_Gaze", Swing(3.f, 2))
      .With(Face({.alarm = 1.4f, .open = 0.9f, .round = 1.6f}));
}

// The eyes run ahead of the head: at half the amount the neck has turned 45 degrees, while _Gaze
// is already at 1, the end of its range.
Clip LookAcross(float amount) {
  return Clip("LookAcross", 1, Clip::Loop)
      .Turn("Neck", Still({0, 90 * amount, 0}))
      .MaterialValue("Face", "_Gaze", Still(2 * amount));
}

Clip LookUp(float amount) { return Clip("LookUp", 1, Clip::Loop).Turn("Neck", Still({-90 * amount, 0, 0})); }

// Four bars: paws in the air from side to side, the twist, and a twirl.
Clip Dance() {
  // A beat lasts half a second. The kicks fill the first two seconds, the twist runs from 2 to
  // 3.25 and the twirl takes the rest.
  constexpr float Seconds = 4, Beats = 8, TwistAt = 2, TwirlAt = 3.25f;
  constexpr Vec3 Fist = PawAt(0.56f, 0.42f, 0.3f);
  // The paws pump in turn, so their swings come after BothSides, half a swing apart. In the twist
  // the head turns back 22 of the torso's 30 degrees and keeps facing front. The twirl ends on 360
  // degrees exactly at the end of the loop, which looks the same as the 0 it starts again from.
  return Clip("Dance", Seconds, Clip::Loop)
      .Move("ReachRight", {{0, PawRaised},
                           {TwistAt - 0.15f, PawRaised},
                           {TwistAt + 0.1f, Fist},
                           {TwirlAt - 0.1f, Fist},
                           {TwirlAt + 0.15f, PawOutstretched},
                           {3.8f, PawOutstretched}})
      .Turn("EarRight", Swing({14, 0, -10}, Beats, 0.1f))
      .BothSides()
      .Move("ReachRight", Swing({0.03f, -0.16f, 0}, Beats / 2, 0.5f))
      .Move("ReachLeft", Swing({-0.03f, -0.16f, 0}, Beats / 2))
      .Turn("LegRight", {{0.25f, {-25, 0, 24}}, {0.5f, Zero}, {1, Zero}, {1.25f, {-25, 0, 24}}, {1.5f, Zero}})
      .Turn("LegLeft",
            {{0.5f, Zero}, {0.75f, {-25, 0, -24}}, {1, Zero}, {1.5f, Zero}, {1.75f, {-25, 0, -24}}, {2, Zero}})
      .Move("Body", Hops({0, 0.14f, 0}, Beats))
      .Squash("Body", Swing(0.06f, Beats, -0.25f))
      .Turn("Stance", Swing({0, 0, 7}, Beats / 2))
      .Turn("Head", Swing({0, 0, 9}, Beats / 2, -0.1f))
      .Turn("Torso", Wiggle({0, 30, 0}, 3, TwistAt, TwirlAt))
      .Turn("Head", Wiggle({0, -22, 0}, 3, TwistAt, TwirlAt))
      .Turn("Body", {{TwirlAt, Zero}, {Seconds, {0, 360, 0}}})
      .With(Face({.open = 0.85f}))
      .With(Face({.joy = 1}, 1, 3.2f));
}

}  // namespace Content::BearClips
