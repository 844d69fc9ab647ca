#include "content/drive/DriveBearAnimations.h"

#include "content/figures/bear/BearClips.h"
#include "content/figures/bear/BearGraph.h"
#include "engine/animation/Animator.h"

namespace Content {
namespace {

using namespace BearClips;
using namespace BearGraph;
using namespace Tracks;

constexpr float SlowFade = 0.2f;

// Takes the wheel, leans back and pushes off: off we go.
Clip Drive() {
  return Clip("Drive", 1.2f)
      .Move("ReachRight", {{0, PawOnWheel},
                           {0.28f, PawOnWheel + Vec3(0, 0.06f, -0.06f)},
                           {0.5f, PawOnWheel, Ease::OutBack},
                           {1.2f, PawOnWheel}})
      .Move("ReachRight", Wiggle({0, 0.03f, 0}, 2, 0.5f, 1))
      .Turn("ReachRight", Still({-20, 0, 30}))
      .BothSides()
      .Turn("Torso", {{0.28f, {-12, 0, 0}}, {0.5f, {10, 0, 0}, Ease::OutBack}, {0.75f, {4, 0, 0}}, {1.2f, {4, 0, 0}}})
      .Turn("Head", {{0.28f, {-10, 0, 0}}, {0.5f, {6, 0, 0}}, {0.7f, {-8, 0, 0}}, {1.2f, {-4, 0, 0}}})
      .Squash("Body", {{0.25f, 0.05f}, {0.5f, -0.08f}, {0.7f, 0.02f}, {0.9f, 0}})
      .With(EarFlop(0.5f, 1.2f))
      .With(Face({.joy = 1, .open = 0.7f}, 0.2f, 1.15f));
}

// Out of the window, with the head tipped towards it. The body goes on with the road, or the other paw would leave the
// wheel.
Clip WaveFromTheWheel() {
  return Clip("WaveFromTheWheel", 0.7f, Clip::Loop)
      .Move("ReachRight", Still(PawWaving + Vec3(0.04f, 0.02f, -0.06f)))
      .Move("ReachRight", Swing({0.14f, -0.08f, 0}, 2))
      .Turn("ReachRight", Swing({0, 0, 12}, 2, 0.1f))
      .Turn("Head", Still({-6, 10, 10}))
      .Turn("Head", Swing({0, 0, 3}, 2, 0.15f))
      .With(Face({.joy = 1, .open = 0.7f}));
}

// Seated, both arms up and paws waggling, bouncing twice on the seat.
Clip CarCheer() {
  constexpr Vec3 High = PawAt(0.46f, 1.12f, 0.1f);
  return Clip("CarCheer", 2.2f)
      .Move("ReachRight", {{0.12f, PawAt(0.42f, 0.3f, 0.3f)}, {0.32f, High, Ease::OutBack}, {1.85f, High}})
      .Move("ReachRight", Wiggle({0.1f, 0.02f, 0}, 6, 0.35f, 1.8f))
      .Turn("EarRight", Wiggle({0, 0, 14}, 6, 0.3f, 1.9f))
      .BothSides()
      .Turn("Torso", {{0.12f, {8, 0, 0}}, {0.35f, {-10, 0, 0}, Ease::OutBack}, {1.8f, {-6, 0, 0}}})
      .Turn("Torso", Wiggle({0, 0, 7}, 3, 0.4f, 1.8f))
      .Move("Torso", Hops({0, 0.12f, 0}, 1))
      .Move("Torso", Wiggle({0, 0.05f, 0}, 3, 0.35f, 1.75f))
      .Turn("Head", {{0.12f, {8, 0, 0}}, {0.35f, {-16, 0, 0}}, {1.8f, {-12, 0, 0}}})
      .Turn("Head", Wiggle({0, 0, 10}, 3, 0.4f, 1.8f))
      .Squash("Body", {{0.1f, -0.08f}, {0.3f, 0.06f}, {0.5f, 0}})
      .Squash("Body", Settle(-0.06f, 1.5f, 1.85f, 2.2f))
      .With(Face({.joy = 1, .open = 1}, 0.1f, 2.15f));
}

// The right fist goes down, punches the air and pumps three times; the other paw keeps to whatever it was doing, so
// a driver keeps it on the wheel. Standing, it leans into it and hops as it punches.
Clip Triumph(bool seated) {
  constexpr float Seconds = 3.6f;
  constexpr Vec3 Low = PawAt(0.5f, 0.2f, 0.12f), High = PawAt(0.34f, 1.16f, 0.16f), Pumped = PawAt(0.44f, 0.66f, 0.3f);
  constexpr Vec3 Neutral = PawAt(0.32f, 0.5f, 0.4f);
  Clip clip = Clip("Triumph", Seconds)
                  .Turn("EarRight", Settle({24, 0, -20}, 1.5f, 0.5f, 1.2f))
                  .BothSides()
                  .Move("ReachRight", {{0.3f, Low},
                                       {0.5f, High, Ease::OutBack},
                                       {1.15f, High},
                                       {1.35f, Pumped},
                                       {1.55f, High, Ease::OutBack},
                                       {1.75f, Pumped},
                                       {1.95f, High, Ease::OutBack},
                                       {2.15f, Pumped},
                                       {2.35f, High, Ease::OutBack},
                                       {2.9f, High},
                                       {Seconds, Neutral}})
                  .Move("ReachRight", Wiggle({0.03f, 0.02f, 0}, 4, 0.55f, 1.15f))
                  .Turn("Head", {{0.3f, {10, 0, 0}}, {0.55f, {-22, 0, 8}}, {2.35f, {-18, 0, 6}}, {2.9f, {-6, 0, 0}}})
                  .Turn("Head", Wiggle({6, 0, 0}, 3, 1.15f, 2.35f))
                  .With(Face({.joy = 1, .open = 1}, 0.4f, 3.3f));
  // A driver's body goes on with the road, or the paw on the wheel would leave it.
  if (seated) return clip;
  return clip
      .Turn("Torso", {{0.3f, {10, 4, 0}},
                      {0.55f, {-10, -3, 4}, Ease::OutBack},
                      {1.2f, {-7, -2, 3}},
                      {2.35f, {-7, -2, 3}},
                      {2.9f, {-3, 0, 1}},
                      {Seconds, Zero}})
      .Turn("Torso", Wiggle({5, 0, 0}, 3, 1.15f, 2.35f))
      .With(Hop(0.55f, 0.36f, 0.78f));
}

// Paws folded hard, stamp, stamp, stamp, then a huff with the chin up and the head turned away, and a foot that taps.
// A child stamps higher.
Clip Frustrated(float stamp) {
  constexpr float Seconds = 3.2f, Folded = 0.35f, Huff = 1.85f;
  constexpr Vec3 Crossed = PawAt(-0.2f, 0.5f, 0.4f), Lifted{0, 0.18f, 0.05f};
  constexpr Vec3 Thigh{-36, 0, 0};
  const auto stampOf = [&](float at) {
    return Track<Vec3>{{at, Zero}, {at + 0.12f, Lifted * stamp, Ease::OutQuad}, {at + 0.2f, Zero, Ease::InQuad}};
  };
  const auto liftOf = [&](float at) {
    return Track<Vec3>{{at, Zero}, {at + 0.12f, Thigh * stamp, Ease::OutQuad}, {at + 0.2f, Zero, Ease::InQuad}};
  };
  Clip clip("Frustrated", Seconds);
  clip.Move("ReachRight",
            {{0.12f, PawAt(0.55f, 0.3f, 0.1f)}, {Folded, Crossed, Ease::OutBack}, {Seconds - 0.3f, Crossed}})
      .BothSides()
      // The left arm over the right.
      .Move("ReachLeft", {{Folded, {0, -0.06f, 0.07f}}, {Seconds - 0.3f, {0, -0.06f, 0.07f}}});
  for (int i = 0; i < 4; ++i) {
    const float at = Folded + 0.05f + i * 0.34f;
    const std::string leg = i % 2 ? "LegLeft" : "LegRight";
    clip.Move(leg, stampOf(at)).Turn(leg, liftOf(at));
    clip.Squash("Body", {{at + 0.12f, 0.04f}, {at + 0.2f, -0.1f, Ease::OutQuad}, {at + 0.3f, 0}});
    clip.With(EarFlop(at + 0.2f, at + 0.45f));
  }
  // The tapping foot.
  clip.Turn("LegRight", Wiggle({-6, 0, 0}, 4, Huff + 0.2f, Seconds - 0.2f))
      .Move("LegRight", Wiggle({0, 0.03f, 0}, 4, Huff + 0.2f, Seconds - 0.2f));
  return clip
      .Turn("Torso", {{0.2f, {-6, 0, 0}},
                      {Folded, {6, 0, 0}},
                      {Huff - 0.1f, {6, 0, 0}},
                      {Huff + 0.15f, {-8, -14, 0}, Ease::OutBack},
                      {Seconds - 0.3f, {-6, -12, 0}}})
      .Turn("Torso", Wiggle({0, 0, 4}, 2, Folded, Huff))
      .Turn("Head", {{Folded, {12, 0, 0}},
                     {Huff - 0.1f, {12, 0, 0}},
                     {Huff + 0.2f, {-20, -30, 10}, Ease::OutBack},
                     {Seconds - 0.3f, {-18, -28, 8}}})
      .Turn("Head", Wiggle({0, 10, 0}, 3, Folded, Huff - 0.15f))
      .Squash("Body", {{Huff - 0.1f, 0}, {Huff, 0.06f}, {Huff + 0.25f, -0.04f}, {Huff + 0.45f, 0}})
      .With(Face({.alarm = 0.3f, .open = 0.05f, .round = 1}, 0.05f, Seconds - 0.1f));
}

// From foot to foot with the paws clasped and a look each way, then quite still with a sigh of relief, a little shiver,
// and a peek back over the shoulder. The game turns it away first.
Clip Peeing(float hop) {
  constexpr float Seconds = 3.4f, Calm = 1, Shiver = 2.75f, Steps = 4;
  constexpr Vec3 Clasped = PawAt(0.12f, 0.3f, 0.44f), Resting = PawAt(0.3f, 0.22f, 0.3f);
  // Every other step, or every step; each lifts by `height`.
  const auto stepsOf = [&](int first, int every, float height) {
    Track<Vec3> steps{{0, Zero}};
    for (int i = first; i < Steps; i += every) {
      const float at = 0.05f + i * (Calm - 0.1f) / Steps;
      steps.keys.push_back({at + 0.11f, Up * height * hop, Ease::OutQuad});
      steps.keys.push_back({at + 0.22f, Zero, Ease::InQuad});
    }
    return steps;
  };
  return Clip("Peeing", Seconds)
      .Move("ReachRight",
            {{0.15f, Clasped, Ease::OutBack}, {Calm - 0.1f, Clasped}, {Calm + 0.2f, Resting}, {Shiver + 0.3f, Resting}})
      // Knees together.
      .Turn("LegRight", {{0.1f, {0, 0, -7}}, {Calm - 0.1f, {0, 0, -7}}, {Calm + 0.1f, Zero}})
      .BothSides()
      .Move("LegRight", stepsOf(0, 2, 0.1f))
      .Move("LegLeft", stepsOf(1, 2, 0.1f))
      .Move("Body", stepsOf(0, 1, 0.06f))
      .Turn("Body", Wiggle({0, 0, 10}, 2, 0.05f, Calm - 0.05f))
      .Squash("Body", Wiggle(0.06f, Steps, 0.05f, Calm - 0.05f))
      .Turn("Head", Wiggle({0, 40, 0}, 1.5f, 0.1f, Calm - 0.1f))
      // Relief: the shoulders drop, the chin lifts and the head sways as if humming.
      .Turn("Torso", {{Calm, Zero},
                      {Calm + 0.3f, {-7, 0, 0}},
                      {Shiver, {-7, 0, 0}},
                      {Shiver + 0.45f, {0, 22, 0}},
                      {Seconds - 0.1f, {0, 22, 0}},
                      {Seconds, Zero}})
      .Move("Torso", {{Calm, Zero}, {Calm + 0.3f, Down * 0.04f}, {Shiver, Down * 0.04f}, {Seconds, Zero}})
      .Turn("Head", {{Calm, Zero},
                     {Calm + 0.35f, {-16, 0, 0}},
                     {Shiver, {-16, 0, 0}},
                     {Shiver + 0.3f, {6, 0, 0}},
                     {Shiver + 0.45f, {-6, 80, 8}, Ease::OutBack},
                     {Seconds - 0.1f, {-6, 78, 8}},
                     {Seconds, Zero}})
      .Turn("Head", Wiggle({0, 0, 9}, 2, Calm + 0.3f, Shiver))
      .Turn("Body", Wiggle({0, 0, 3}, 5, Shiver, Shiver + 0.35f))
      .Squash("Body", Wiggle(0.04f, 5, Shiver, Shiver + 0.35f))
      .With(EarFlop(Shiver, Seconds))
      .With(Face({.alarm = 0.7f, .open = 0.5f, .round = 1}, 0.02f, Calm))
      .With(Face({.joy = 1, .open = 0.15f}, Calm + 0.05f, Seconds - 0.05f));
}

// Oh no: the paws fall open, the head shakes, the ears droop, and a sigh.
Clip Negative() {
  constexpr float Seconds = 1.8f;
  constexpr Vec3 Open = PawAt(0.66f, 0.3f, 0.26f);
  return Clip("Negative", Seconds)
      .Move("ReachRight", {{0.1f, PawAt(0.42f, 0.46f, 0.3f)}, {0.35f, Open, Ease::OutBack}, {1.4f, Open}})
      .Turn("EarRight", {{0.3f, {30, 0, -20}}, {1.4f, {30, 0, -20}}})
      .BothSides()
      .Turn("Torso", {{0.1f, {-6, 0, 0}}, {0.35f, {14, 0, 0}}, {1.4f, {12, 0, 0}}})
      .Move("Torso", {{0.35f, Down * 0.04f}, {1.4f, Down * 0.04f}})
      .Turn("Head", {{0.1f, {-8, 0, 0}}, {0.35f, {10, 0, 0}}, {1.4f, {12, 0, 6}}})
      .Turn("Head", Wiggle({0, 22, 0}, 3, 0.3f, 1.3f))
      .Squash("Body", {{0.1f, 0.04f}, {0.4f, -0.07f}, {1.4f, -0.05f}, {1.65f, 0}})
      .With(Face({.alarm = 1, .open = 0.35f, .round = 1}, 0.05f, 1.75f));
}

// Hey, over here! Both paws high, waving wide, and a hop on each side.
Clip AttractAttention() {
  constexpr float Seconds = 2;
  constexpr Vec3 High = PawAt(0.5f, 0.96f, 0.2f);
  return Clip("AttractAttention", Seconds)
      .Move("ReachRight", {{0.1f, PawAt(0.42f, 0.3f, 0.2f)}, {0.28f, High, Ease::OutBack}, {1.7f, High}})
      .Move("ReachRight", Wiggle({0.2f, -0.06f, 0}, 3, 0.3f, 1.7f))
      .Turn("EarRight", Wiggle({0, 0, 12}, 3, 0.3f, 1.7f))
      .BothSides()
      .Turn("Torso", Wiggle({0, 0, 8}, 1.5f, 0.3f, 1.7f))
      .Turn("Head", {{0.1f, {6, 0, 0}}, {0.3f, {-10, 0, 0}}, {1.7f, {-10, 0, 0}}})
      .Turn("Head", Wiggle({0, 0, 9}, 1.5f, 0.3f, 1.7f))
      .With(Hop(0.28f, 0.3f, 0.6f))
      .With(Hop(0.28f, 0.95f, 1.25f))
      .With(Face({.joy = 0.5f, .open = 1}, 0.1f, 1.9f));
}

// A child stamps higher and dances more.
void AddStates(AnimationGraph& graph, bool isChild) {
  AsPosture(graph.Layer("Body").Play(Steer()), "isDriving");
  // A driver waves with the right paw whatever it holds, as it punches the air, and keeps the left on the wheel.
  const AnimatorTransition stop{.when = {When::IsOff("isWaving")}, .fade = SlowFade};
  graph.Layer("UpperBody")
      .Play(WaveFromTheWheel())
      .FromAny({.when = {When::IsOn("isWaving"), When::IsOn("isDriving")}, .fade = SlowFade})
      .To({}, stop)
      .To({}, {.when = {When::IsOff("isDriving")}, .fade = SlowFade});
  graph.Layer("Actions").Play(Drive()).On("Drive", SlowFade, SlowFade);
  AddAction(graph, CarCheer(), Walking::Allowed);
  // As at the table's bend, "isSitting" picks the driver's version.
  graph.Layer("Actions")
      .Blend("Triumph", "isSitting", {{0, Triumph(false)}, {1, Triumph(true)}})
      .On("Triumph", DefaultCrossFade, SlowFade);
  AddAction(graph, Frustrated(isChild ? 1.3f : 1), Walking::Immobile);
  AddAction(graph, Peeing(isChild ? 1.3f : 1), Walking::Immobile);
  AddAction(graph, Negative(), Walking::Allowed);
  AddAction(graph, AttractAttention(), Walking::Allowed);
}

}  // namespace

void AddDriveAnimations(Ref<Animator> animator, Bear bear) {
  const bool isChild = bear == Bear::Zorbin || bear == Bear::Tuvva;
  animator->ExtendGraph([&](AnimationGraph& graph) { AddStates(graph, isChild); });
}

}  // namespace Content
