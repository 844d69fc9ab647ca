#include "content/beach/BeachBearAnimations.h"

#include "content/figures/bear/BearClips.h"
#include "content/figures/bear/BearGraph.h"
#include "engine/animation/Animator.h"
#include "figures/AnimationId.h"

namespace Content {
namespace {

using namespace BearClips;
using namespace BearGraph;
using namespace Tracks;
using namespace KanvoVesko::Tokkels;

// Feet wide and knees bent, crouched low with the paws out to the sides, bobbing with the swell. At a lean of 1 it
// tips to its right: the right paw dips and the left one rises, and the head keeps level.
Clip Surf(float lean) {
  constexpr float Seconds = 1.6f;
  return Clip("Surf", Seconds, Clip::Loop)
      .Turn("LegRight", Still({-14, 0, 20}))
      .Move("LegRight", Still({0.05f, 0.03f, 0}))
      .Move("ReachRight", Still(PawAt(0.84f, 0.5f, 0.12f)))
      .Move("ReachRight", Swing({0, 0.05f, 0}))
      .Turn("EarRight", Swing({-12, 0, 6}, 1, 0.2f))
      .BothSides(0.5f)
      .Move("ReachRight", Still(Down * 0.24f * lean))
      .Move("ReachLeft", Still(Up * 0.24f * lean))
      .Turn("Stance", Still({0, 0, -16 * lean}))
      .Turn("Torso", Still({18, 0, -6 * lean}))
      .Turn("Head", Still({-14, 0, 20 * lean}))
      .Move("Body", Still({0, -0.06f, 0}))
      .Move("Body", Swing({0, 0.03f, 0}, 2))
      .Squash("Body", Still(-0.1f))
      .With(Face({.joy = 1, .open = 0.7f}));
}

// Both paws high over the head, hanging from them with the legs dangling and paddling the air, swaying a little.
Clip Float() {
  constexpr float Seconds = 1.8f;
  return Clip("Float", Seconds, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.4f, 1.14f, 0.14f)))
      .Turn("LegRight", Swing({-24, 0, 4}, 1))
      .Move("LegRight", Still({0, -0.04f, 0}))
      .Turn("EarRight", Swing({-20, 0, 10}, 2))
      .BothSides(0.5f)
      .Squash("Body", Still(0.08f))
      .Turn("Stance", Swing({0, 0, 5}))
      .Turn("Torso", Still({-6, 0, 0}))
      .Turn("Head", Still({-8, 0, 0}))
      .Turn("Head", Swing({0, 0, 6}, 1, 0.15f))
      .With(Face({.joy = 0.8f, .open = 1, .round = 0.6f}));
}

// Bent over a spade held in both paws: down into the sand, and a scoop thrown over the right shoulder, three times
// in 2.7 s.
Clip Dig() {
  constexpr float Seconds = 0.9f, In = 0.3f, Lift = 0.55f, Throw = 0.7f;
  constexpr Vec3 InTheSand = PawAt(0.2f, 0.02f, 0.62f), Raised = PawAt(0.5f, 0.62f, 0.22f);
  return Clip("Dig", Seconds, Clip::Loop)
      .Move("ReachRight", {{0, Raised},
                           {In, InTheSand, Ease::InCubic},
                           {Lift, InTheSand},
                           {Throw, Raised, Ease::OutCubic},
                           {Seconds, Raised}})
      .Move("ReachLeft", {{0, OnTheLeft(PawAt(0.1f, 0.4f, 0.3f))},
                          {In, OnTheLeft(PawAt(0.02f, 0.12f, 0.56f)), Ease::InCubic},
                          {Lift, OnTheLeft(PawAt(0.02f, 0.12f, 0.56f))},
                          {Throw, OnTheLeft(PawAt(0.1f, 0.4f, 0.3f)), Ease::OutCubic},
                          {Seconds, OnTheLeft(PawAt(0.1f, 0.4f, 0.3f))}})
      .Turn("Torso",
            {{0, {14, 0, 0}}, {In, {28, 12, 0}}, {Lift, {28, 12, 0}}, {Throw, {8, -24, 0}}, {Seconds, {14, 0, 0}}})
      .Turn("Head", {{0, {4, 0, 0}}, {In, {6, 0, 0}}, {Throw, {-8, -16, 0}}, {Seconds, {4, 0, 0}}})
      .Turn("LegRight", Still({-10, 0, 10}))
      .Turn("LegLeft", Still({10, 0, -10}))
      .Squash("Body", {{0, 0}, {In, -0.08f}, {Lift, -0.08f}, {Throw, 0.02f}, {Seconds, 0}})
      .With(Face({.joy = 0.5f, .open = 0.4f, .round = 0.8f}));
}

// Up like a shot with everything flung out, ears up and mouth wide, and down again in 0.6 s.
Clip FreakJump() {
  constexpr float TakeOff = 0.04f, TouchDown = 0.44f, Seconds = 0.6f;
  constexpr Vec3 Flung = PawAt(0.86f, 1, 0.06f);
  return Clip(AnimationId::FreakJump.Name(), Seconds)
      .Move("ReachRight", {{0, Zero}, {0.14f, Flung, Ease::OutBack}, {TouchDown, Flung}, {Seconds, Zero}})
      .Turn("LegRight", {{TakeOff, Zero}, {0.16f, {-30, 0, 30}}, {TouchDown - 0.06f, {-10, 0, 14}}, {Seconds, Zero}})
      .Turn("EarRight", {{0.06f, {-30, 0, 26}}, {TouchDown, {-20, 0, 16}}, {Seconds, Zero}})
      .BothSides()
      .Turn("Torso", {{0.14f, {-12, 0, 0}}, {TouchDown + 0.06f, {10, 0, 0}}, {Seconds, Zero}})
      .Turn("Head", {{0.14f, {-18, 0, 0}}, {Seconds, Zero}})
      .With(Hop(0.6f, TakeOff, TouchDown))
      .With(Face({.alarm = 1, .open = 1, .round = 1}, 0, Seconds));
}

}  // namespace

void AddBeachAnimations(Ref<Animator> animator, Bear) {
  animator->ExtendGraph([](AnimationGraph& graph) {
    AnimatorLayer& body = graph.Layer("Body");
    AsPosture(body.Blend("Surf", AnimationId::SurfingLean, {{-1, Surf(-1)}, {0, Surf(0)}, {1, Surf(1)}}),
              AnimationId::IsSurfing);
    AsPosture(body.Play(Dance()), AnimationId::IsDancing);
    AsPosture(body.Play(Float()), AnimationId::IsFloating);
    AsPosture(body.Play(Dig()), AnimationId::IsDigging);
    EndedByWalking(AddAction(graph, FreakJump(), Walking::Immobile));
  });
}

}  // namespace Content
