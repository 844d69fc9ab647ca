#include "content/house/HouseBearAnimations.h"

#include "content/figures/bear/BearClips.h"
#include "content/figures/bear/BearGraph.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace Content {
namespace {

using namespace BearClips;
using namespace BearGraph;
using namespace Tracks;

constexpr const char *IsFrozen = "IsFrozen", *FrozenTime = "FrozenTime", *FrozenPose = "frozenPose";
constexpr float SnapFade = 0.08f, ThawFade = 0.25f, SlowFade = 0.2f;

// ---- Statues, as in musical statues: each caught in the middle of a move, and asymmetric, so that it reads from afar.
// BothSides mirrors every track before it, so what is lopsided comes after it.

// Running, one foot off the ground and the arms swinging against the legs, turned to show it from the side.
Clip FrozenStride() {
  return Clip("FrozenStride", 1, Clip::Loop)
      .Turn("EarRight", Still({-30, 0, -10}))
      .BothSides()
      .Turn("Stance", Still({0, 40, 0}))
      .Turn("LegRight", Still({-52, 0, 6}))
      .Move("LegRight", Still({0, 0.1f, 0.06f}))
      .Turn("LegLeft", Still({42, 0, -4}))
      .Move("ReachRight", Still(PawAt(0.66f, 0.4f, -0.46f)))
      .Move("ReachLeft", Still(OnTheLeft(PawAt(0.5f, 0.52f, 0.52f))))
      .Turn("Torso", Still({12, -8, 0}))
      .Turn("Head", Still({-12, -30, -6}))
      .Move("Body", Still({0, 0.06f, 0}))
      .With(Face({.alarm = 0.3f, .open = 0.9f, .round = 1}));
}

// Hooray: up on tiptoe, both paws high and wide, leaning back.
Clip FrozenHooray() {
  return Clip("FrozenHooray", 1, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.68f, 1.08f, 0.1f)))
      .Turn("ReachRight", Still({0, 0, 25}))
      .Turn("LegRight", Still({0, 0, 9}))
      .Turn("EarRight", Still({-20, 0, 16}))
      .BothSides()
      .Move("ReachLeft", Still({-0.04f, -0.08f, 0}))
      .Move("Body", Still({0, 0.07f, 0}))
      .Squash("Body", Still(0.06f))
      .Turn("Torso", Still({-9, 0, -6}))
      .Turn("Head", Still({-16, 0, 10}))
      .With(Face({.joy = 1, .open = 1}));
}

// On one leg, the other lifted out to the side, the arms out to balance and the body leaning over the standing foot.
Clip FrozenOneLeg() {
  return Clip("FrozenOneLeg", 1, Clip::Loop)
      .Turn("LegRight", Still({-30, 0, 55}))
      .Move("LegRight", Still({0.06f, 0.2f, 0}))
      .Move("ReachRight", Still(PawAt(0.78f, 0.8f, 0.02f)))
      .Move("ReachLeft", Still(OnTheLeft(PawAt(0.84f, 0.36f, 0.06f))))
      .Turn("Torso", Still({0, 0, 14}))
      .Move("Torso", Still({-0.06f, 0, 0}))
      .Turn("Head", Still({-6, 0, -18}))
      .Turn("EarRight", Still({0, 0, 20}))
      .Turn("EarLeft", Still({-24, 0, 0}))
      .With(Face({.alarm = 0.6f, .open = 0.35f, .round = 1}));
}

// Flying like an aeroplane: tipped forward on the right foot, the left leg up behind and the arms out like wings,
// turned to show it from the side.
Clip FrozenAeroplane() {
  return Clip("FrozenAeroplane", 1, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.9f, 0.56f, -0.06f)))
      .Turn("ReachRight", Still({0, 0, 30}))
      .Turn("EarRight", Still({-40, 0, 0}))
      .BothSides()
      .Turn("Stance", Still({0, -35, 0}))
      .Turn("LegLeft", Still({70, 0, -6}))
      .Move("LegLeft", Still({0, 0.1f, -0.06f}))
      .Move("ReachLeft", Still({0, 0.14f, 0}))
      .Move("ReachRight", Still({0, -0.12f, 0}))
      .Turn("Torso", Still({14, 0, -16}))
      .Turn("Head", Still({-22, 28, 8}))
      .Move("Body", Still({0, 0.04f, 0}))
      .With(Face({.joy = 1, .open = 0.6f}));
}

// Oh! Paws on the cheeks, knees together, shrinking back with a round mouth.
Clip FrozenSurprise() {
  return Clip("FrozenSurprise", 1, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.38f, 0.9f, 0.4f)))
      .Turn("ReachRight", Still({0, -50, 0}))
      .Turn("LegRight", Still({0, 0, -9}))
      .Turn("EarRight", Still({30, 0, -26}))
      .BothSides()
      .Turn("LegLeft", Still({-18, 0, 0}))
      .Move("LegLeft", Still({0, 0.05f, 0}))
      .Squash("Body", Still(-0.08f))
      .Turn("Torso", Still({-8, 10, 0}))
      .Turn("Head", Still({-8, -14, -8}))
      .With(Face({.alarm = 1, .open = 1, .round = 1}));
}

// Picks a statue as the freeze begins, never the one of the time before.
class PickStatue : public StateBehaviour {
 public:
  int count = 1;

  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) override {
    statue = count < 2 ? 0 : (statue + Random::RangeInt(1, count)) % count;
    animator->SetFloat(FrozenPose, static_cast<float>(statue));
  }

 private:
  int statue = -1;
};

void AddStatues(AnimationGraph& graph) {
  std::vector<AnimatorState::Stop> statues;
  for (const Clip& clip : {FrozenStride(), FrozenHooray(), FrozenOneLeg(), FrozenAeroplane(), FrozenSurprise()})
    statues.push_back({static_cast<float>(statues.size()), clip});
  const int count = static_cast<int>(statues.size());
  // From any posture: one that is carried off while frozen stays a statue.
  graph.Layer("Body")
      .Blend("Frozen", FrozenPose, std::move(statues))
      .FromAny({.when = {When::IsOn(IsFrozen)}, .fade = SnapFade})
      .To({}, {.when = {When::IsOff(IsFrozen)}, .fade = ThawFade})
      .Behaviour<PickStatue>([count](PickStatue& pick) { pick.count = count; });
}

// ---- Puddles

constexpr Vec3 PawSwungBack = PawAt(0.5f, 0.2f, -0.3f);

// Crouch, hop in with both feet, and splash: the paws fly out wide as the feet come down. Children bounce higher.
Clip SmallPuddleJump(float bounce) {
  constexpr float TakeOff = 0.24f, TouchDown = 0.56f, Seconds = 1.3f;
  constexpr Vec3 Splash = PawAt(0.84f, 0.34f, 0.22f);
  return Clip("SmallPuddleJump", Seconds)
      .Move("ReachRight", {{0.18f, PawSwungBack},
                           {0.4f, PawAt(0.6f, 0.8f, 0.3f), Ease::OutCubic},
                           {TouchDown, PawAt(0.7f, 0.5f, 0.3f)},
                           {TouchDown + 0.1f, Splash, Ease::OutBack},
                           {1.05f, Splash},
                           {Seconds, Zero}})
      .Turn("LegRight",
            {{TakeOff, Zero}, {0.4f, {-26, 0, 6}}, {TouchDown, {0, 0, 10}}, {1.1f, {0, 0, 10}}, {Seconds, Zero}})
      .BothSides()
      .Turn("Torso", {{0.18f, {16, 0, 0}}, {0.4f, {-6, 0, 0}}, {TouchDown + 0.08f, {10, 0, 0}}, {0.8f, {-4, 0, 0}}})
      .Turn("Torso", Wiggle({0, 0, 7}, 2, 0.7f, 1.2f))
      .Turn("Head", {{0.18f, {10, 0, 0}}, {0.4f, {-14, 0, 0}}, {TouchDown + 0.08f, {8, 0, 0}}, {0.85f, {-10, 0, 6}}})
      .With(Hop(0.32f * bounce, TakeOff, TouchDown))
      .With(Face({.open = 0.6f}, 0.1f, TouchDown))
      .With(Face({.joy = 1, .open = 1}, TouchDown, Seconds - 0.05f));
}

// A deep crouch, a leap with the paws thrown up and the knees tucked, and a stamp that sends water everywhere.
Clip BigPuddleJump(float bounce) {
  constexpr float TakeOff = 0.36f, TouchDown = 0.84f, Seconds = 1.3f;
  constexpr Vec3 Splash = PawAt(0.9f, 0.62f, 0.12f);
  return Clip("BigPuddleJump", Seconds)
      .Move("ReachRight", {{0.3f, PawAt(0.52f, 0.24f, -0.38f)},
                           {0.52f, PawAt(0.6f, 1.14f, 0.22f), Ease::OutBack},
                           {TouchDown - 0.06f, PawAt(0.7f, 0.8f, 0.2f)},
                           {TouchDown + 0.08f, Splash, Ease::OutBack},
                           {1.15f, Splash},
                           {Seconds, Zero}})
      .Move("ReachRight", Wiggle({0, 0.06f, 0}, 3, TouchDown + 0.08f, 1.2f))
      .Turn("LegRight", {{TakeOff, Zero},
                         {0.58f, {-48, 0, 8}},
                         {TouchDown - 0.06f, {-10, 0, 6}},
                         {TouchDown, {0, 0, 12}},
                         {1.15f, {0, 0, 12}},
                         {Seconds, Zero}})
      .Turn("EarRight", {{0.5f, {-36, 0, 10}}, {TouchDown - 0.04f, {-10, 0, 0}}})
      .BothSides()
      .Turn("Torso", {{0.3f, {24, 0, 0}},
                      {0.52f, {-12, 0, 0}, Ease::OutBack},
                      {TouchDown + 0.08f, {14, 0, 0}},
                      {1.05f, {-6, 0, 0}},
                      {Seconds, Zero}})
      .Turn("Head", {{0.3f, {14, 0, 0}}, {0.52f, {-22, 0, 0}}, {TouchDown + 0.08f, {10, 0, 0}}, {1.05f, {-14, 0, 8}}})
      // The crouch and the landing go deeper than a hop's.
      .Squash("Body", {{0.1f, 0}, {0.3f, -0.14f}, {TakeOff, 0}, {TouchDown, 0}, {TouchDown + 0.07f, -0.16f}, {1, 0}})
      .With(Hop(0.8f * bounce, TakeOff, TouchDown))
      .With(Face({.open = 1, .round = 1}, TakeOff, TouchDown))
      .With(Face({.joy = 1, .open = 1}, TouchDown, Seconds - 0.05f));
}

// ---- Chores. The right paw holds the tool; ahead of the bear is what the tool is for.

// Round and round with the brush at the height of a car's door, leaning in.
Clip Brushing() {
  constexpr float Seconds = 0.8f;
  return Clip("Brushing", Seconds, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.2f, 0.44f, 0.68f)))
      .Move("ReachRight", Swing({0.13f, 0, 0}, 2))
      .Move("ReachRight", Swing({0, 0.08f, 0}, 2, 0.25f))
      .Turn("ReachRight", Still({20, 0, 0}))
      .Turn("ReachRight", Swing({0, 0, 10}, 2))
      .Move("ReachLeft", Still(OnTheLeft(PawAt(0.46f, 0.3f, 0.16f))))
      .Turn("Torso", Still({12, 0, 0}))
      .Turn("Torso", Swing({0, 8, 0}, 2))
      .Turn("Torso", Swing({0, 0, 3}, 2, 0.25f))
      .Turn("Head", Still({6, 0, 0}))
      .Turn("Head", Swing({0, 0, 5}, 1, 0.1f))
      .Squash("Body", Swing(0.025f, 4))
      .With(Face({.joy = 0.3f, .open = 0.25f, .round = 0.6f}));
}

// Both paws on the hose, the nozzle tipped down at the car and swept slowly from side to side.
Clip Washing() {
  constexpr float Seconds = 2.4f;
  return Clip("Washing", Seconds, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.28f, 0.52f, 0.58f)))
      .Move("ReachRight", Swing({0.18f, 0.03f, 0}))
      .Turn("ReachRight", Still({18, 0, 0}))
      .Turn("ReachRight", Swing({0, 20, 0}))
      .Move("ReachLeft", Still(OnTheLeft(PawAt(0.1f, 0.38f, 0.42f))))
      .Move("ReachLeft", Swing({0.12f, 0, 0}, 1, -0.04f))
      .Turn("Torso", Still({5, 0, 0}))
      .Turn("Torso", Swing({0, 14, 0}))
      .Turn("Head", Still({6, 0, 0}))
      .Turn("Head", Swing({0, 12, 0}, 1, -0.06f))
      .Move("Body", Hops({0, 0.025f, 0}, 4))
      .With(Face({.joy = 0.5f, .open = 0.6f}));
}

// The can held out and tipped over the flowers, shaken a little, with a look down at them and a happy sway.
Clip Watering() {
  constexpr float Seconds = 1.6f;
  return Clip("Watering", Seconds, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.46f, 0.48f, 0.52f)))
      .Move("ReachRight", Swing({0.04f, 0.03f, 0}))
      .Turn("ReachRight", Still({40, 0, 0}))
      .Turn("ReachRight", Swing({8, 0, 0}, 2))
      .Move("ReachLeft", Still(OnTheLeft(PawAt(0.5f, 0.2f, -0.04f))))
      .Turn("Torso", Still({14, 0, 0}))
      .Turn("Torso", Swing({0, 0, 5}))
      .Turn("Head", Still({16, 0, 0}))
      .Turn("Head", Swing({0, 0, 7}, 1, 0.1f))
      .With(Face({.joy = 0.5f, .open = 0.35f}));
}

void AddChores(AnimationGraph& graph) {
  for (const auto& [clip, flag] :
       {std::pair{Brushing(), "isBrushing"}, {Washing(), "isWashing"}, {Watering(), "isWatering"}}) {
    // Over pouring, which the tool may also show; a chore is done with the tool as it is held.
    graph.Layer("PawRight")
        .Play(clip)
        .FromAny({.when = {When::IsOn(flag)}, .fade = SlowFade})
        .To({}, {.when = {When::IsOff(flag)}, .fade = SlowFade});
  }
}

// Whatever the bear is in the middle of stands still with time. Walking gives way to a statue anyway, and sitting
// keeps its pace.
void StopWithTime(AnimationGraph& graph) {
  graph.Declare(FrozenTime, 1);
  for (const char* layer : {"Actions", "UpperBody", "PawLeft", "PawRight"}) {
    for (AnimatorState& state : graph.Layer(layer).states) {
      if (!state.speedParameter) state.Speed(state.speed, FrozenTime);
    }
  }
  // Breathing and glancing about too, at the one pace of all bears.
  graph.Layer("Life").State(IdleLife).Speed(1, FrozenTime);
}

}  // namespace

void AddHouseAnimations(Ref<Animator> animator, Bear bear) {
  const bool bouncy = bear == Bear::Zorbin || bear == Bear::Tuvva;
  const float bounce = bouncy ? 1.25f : 1;
  animator->ExtendGraph(bouncy ? "House, bouncy" : "House", [&](AnimationGraph& graph) {
    AddStatues(graph);
    for (const Clip& clip : {SmallPuddleJump(bounce), BigPuddleJump(bounce)})
      EndedByWalking(AddAction(graph, clip, Walking::Immobile));
    AddChores(graph);
    StopWithTime(graph);
  });
}

}  // namespace Content
