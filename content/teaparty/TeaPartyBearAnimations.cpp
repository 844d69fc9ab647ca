/*
 * Builds clips from keyframed tracks and hangs them on a graph that the animator already has.
 * AddTeaPartyAnimations hands ExtendGraph a callback, in which AddStates adds the triggered
 * actions and the postures that flags switch, and AddFootsteps then puts sounds on the clips of
 * the locomotion blend. Postures of the whole body go on the layer "Body", stalking and teetering
 * on "UpperBody". One flag, isBalancing, drives a state on both layers, so the legs tread the rope
 * while the arms and torso teeter.
 */
#include "content/teaparty/TeaPartyBearAnimations.h"

#include "activity/sound/SoundPlayer.h"
#include "content/figures/bear/BearClips.h"
#include "content/figures/bear/BearGraph.h"
#include "engine/animation/Animator.h"

namespace Content {
namespace {

using namespace BearClips;
using namespace BearGraph;
using namespace Tracks;

constexpr const char* CourseSpeed = "specialStateFloatParameter";

// The tea runs from 0.1 s to 0.9 s.
Clip PourDrink() {
  // Two keys share this place, so the paw stays up from 0.2 s to 0.9 s, the stretch in which the
  // tea runs. The first and last keys are PawHolding, so the cup leaves the ordinary hold and
  // comes back to it.
  constexpr Vec3 Lifted = PawAt(0.46f, 1.16f, 0.24f);
  return Clip("PourDrink_RightHand", 1.25f)
      .Move("ReachRight", {{0, PawHolding}, {0.2f, Lifted, Ease::OutBack}, {0.9f, Lifted}, {1.25f, PawHolding}})
      .Turn("ReachRight", {{0.2f, {14, 0, 0}}, {0.85f, {24, 0, 0}}, {1.08f, {-8, 0, 0}}})
      .Turn("Torso", {{0.2f, {5, -8, 5}}, {0.9f, {7, -8, 6}}})
      .Turn("Head", {{0.25f, {4, 10, 8}}, {0.9f, {6, 10, 8}}})
      .With(Face({.open = 0.4f, .round = 1}, 0.05f, 1));
}

// The game carries it forward from 0.33 s to 0.74 s. It lands on its tummy, finds its paws empty, and gets up.
Clip Pounce() {
  // Named because several tracks must agree on them: at Flop the stance reaches the ground, the
  // paws clasp and the ears flop. TakeOff and Flop are also the 0.33 s and 0.74 s of the game's
  // carry, so retiming them here alone would part the pose from the movement.
  constexpr float TakeOff = 0.33f, Flop = 0.74f, Rise = 1.4f, Upright = 1.75f;
  // ChinUp turns the head 58 degrees back against the 84 of Flat, or the bear would lie with its
  // face in the lawn.
  constexpr Vec3 Flat{84, 0, 0}, OnTummy{0, 0.28f, -0.75f}, ChinUp{-58, 0, 0};
  constexpr Vec3 Wide = PawAt(0.66f, 0.92f, 0.26f), Clasped = PawAt(0.3f, 1.02f, 0.36f);
  // Tracks placed before BothSides serve both limbs. The two kicks come after it and name their
  // own legs, with opposite signs, so that one leg rises as the other falls.
  return Clip("RabbitCatch", 1.95f)
      .Move("ReachRight", {{0.26f, PawAt(0.52f, 0.3f, -0.3f)},
                           {0.48f, Wide},
                           {0.64f, Wide},
                           {Flop, Clasped},
                           {1, Clasped},
                           {1.15f, Wide},
                           {Rise, Wide}})
      .Turn("LegRight", {{Flop, {0, 0, 10}}, {0.88f, {50, 0, 12}}, {1.1f, {8, 0, 12}}})
      .BothSides()
      .Turn("LegRight", Wiggle({20, 0, 0}, 2, 1, Rise))
      .Turn("LegLeft", Wiggle({-20, 0, 0}, 2, 1, Rise))
      .Turn("Stance", {{TakeOff, {10, 0, 0}},
                       {0.52f, {66, 0, 0}, Ease::OutQuad},
                       {Flop, Flat},
                       {Rise, Flat},
                       {Upright, {-6, 0, 0}}})
      .Move("Stance", {{TakeOff, Zero},
                       {0.53f, {0, 0.7f, -0.5f}, Ease::OutQuad},
                       {Flop, OnTummy, Ease::InQuad},
                       {Rise, OnTummy},
                       {1.58f, {0, 0.32f, -0.3f}},
                       {Upright, Zero, Ease::InQuad}})
      .Turn("Torso", {{0.24f, {20, 0, 0}}, {0.45f, Zero}, {0.9f, {-14, 0, 0}}, {Rise, {-14, 0, 0}}})
      .Turn("Head", {{0.24f, {-20, 0, 0}}, {0.55f, ChinUp}, {Rise, ChinUp}, {Upright, Zero}})
      .Squash("Body",
              {{0.27f, -0.2f}, {0.42f, 0.05f}, {Flop, 0}, {0.8f, -0.2f}, {0.95f, 0.03f}, {Upright, 0}, {1.82f, -0.1f}})
      .With(EarFlop(Flop, 1.2f))
      .With(Face({.open = 1}, 0.25f, 0.85f))
      .With(Face({.alarm = 1, .open = 0.6f, .round = 1}, 0.85f, 1.6f));
}

Clip MakeMudpie() {
  // Five pats between 0.3 s and 1.75 s take 0.29 s each. The body squashes at twice that count,
  // once for each paw's pat, while the torso twists once per pair.
  constexpr float Pats = 5, Start = 0.3f, Done = 1.75f;
  // Pat is added to the right paw and its negative to the left, so the paws strike in turn around
  // the shared OnPie.
  constexpr Vec3 Stooped{42, 0, 0}, OnPie = PawAt(0.22f, 0.36f, 0.56f), Pat{0, 0.16f, -0.02f};
  return Clip("MakeMudpie", 2.4f)
      .Move(
          "ReachRight",
          {{0.12f, PawOutstretched}, {Start, OnPie}, {Done, OnPie}, {2, PawRaised, Ease::OutBack}, {2.15f, PawRaised}})
      .BothSides()
      .Move("ReachRight", Wiggle(Pat, Pats, Start, Done))
      .Move("ReachLeft", Wiggle(-Pat, Pats, Start, Done))
      .Turn("Torso", {{0.1f, {-5, 0, 0}}, {Start, Stooped}, {Done, Stooped}, {2, {-7, 0, 0}}})
      .Turn("Torso", Wiggle({0, 7, 0}, Pats, Start, Done))
      .Move("Torso", {{Start, Down * 0.07f}, {Done, Down * 0.07f}, {2, Zero}})
      .Turn("Head", {{Start, {-18, 0, 0}}, {Done, {-18, 0, 0}}, {2, {0, 0, 7}}})
      .Squash("Body", Wiggle(0.025f, 2 * Pats, Start, Done))
      .With(Face({.open = 0.3f}, 0.2f, Done))
      .With(Face({.joy = 1, .open = 1}, Done, 2.35f));
}

// Crouched and bobbing, with both paws ready.
Clip Stalk() {
  // Still sets the held pose and Swing moves about it. The second side runs half a loop later, so
  // the paws bob by turns, and the body bobs twice per loop to keep up with both.
  return Clip("Stalk", 0.5f, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.46f, 0.56f, 0.42f)))
      .Move("ReachRight", Swing({0, 0.05f, 0.03f}))
      .BothSides(0.5f)
      .Turn("Torso", Still({18, 0, 0}))
      .Turn("Torso", Swing({0, 5, 0}))
      .Turn("Head", Still({-10, 0, 0}))
      .Squash("Body", Still(-0.06f))
      .Squash("Body", Swing(0.025f, 2))
      .With(Face({.open = 0.7f}));
}

// At a speed of 1.
Clip Crawl() {
  // The torso pitches 72 degrees forward and the head 56 back, which leaves the face looking along
  // the tunnel. A change to one needs a matching change to the other.
  return Clip("Crawl", 0.7f, Clip::Loop)
      .Turn("LegRight", Still({66, 0, 4}))
      .Move("LegRight", Swing({0, 0, 0.13f}))
      .Move("ReachRight", Still(PawAt(0.38f, 0.62f, 0.34f)))
      .Move("ReachRight", Swing({0, -0.16f, -0.05f}))
      .BothSides(0.5f)
      .Move("Stance", Still({0, -0.1f, -0.4f}))
      .Turn("Torso", Still({72, 0, 0}))
      .Turn("Torso", Swing({0, 6, 0}))
      .Move("Torso", Hops({0, 0.03f, 0}, 2))
      .Turn("Head", Still({-56, 0, 0}))
      .Turn("Head", Swing({0, 0, 5}))
      .With(Face({.open = 0.5f}));
}

// One foot before the other, at a speed of 1.
Clip TreadRope() {
  // The planted foot must go back as fast as the bear goes forward, or it slides. Here it covers a
  // Stride of 0.4 in half the loop, 0.4 s, which is a speed of 1. Since Stride is derived from
  // Seconds, that holds when the loop is retimed; the linear ease keeps it even.
  constexpr float Seconds = 0.8f, Stride = Seconds / 2;
  // The sideways -0.12 brings each foot in to the middle line, where the rope is. On its way
  // forward the foot swings out to 0.04 and up by 0.1, to get past the other leg.
  constexpr Vec3 Ahead{-0.12f, 0, Stride / 2}, Behind{-0.12f, 0, -Stride / 2};
  return Clip("TreadRope", Seconds, Clip::Loop)
      .Move("LegRight", {{0, Ahead},
                         {Seconds / 2, Behind, Ease::Linear},
                         {Seconds * 0.75f, {0.04f, 0.1f, 0}, Ease::InSine},
                         {Seconds, Ahead, Ease::OutSine}})
      .BothSides(0.5f);
}

// Arms out; the further it leans, the more they whirl.
Clip Teeter(float lean) {
  // Fright ignores the side, so both leans whirl alike: 0.03 upright, 0.095 at a lean of 0.5 and
  // 0.16 at full lean. The signed lean is kept for what differs by side, such as the lowered right
  // paw and lifted left one at a lean of 1.
  const float fright = std::abs(lean), whirl = 0.03f + 0.13f * fright;
  return Clip("Teeter", 0.9f, Clip::Loop)
      .Move("ReachRight", Still(PawAt(0.82f, 0.52f, 0.02f)))
      .Move("ReachRight", Swing({0, whirl, 0}, 2))
      .Move("ReachRight", Swing({0, 0, whirl}, 2, 0.25f))
      .BothSides(0.25f)
      .Move("ReachRight", Still(Down * 0.2f * lean))
      .Move("ReachLeft", Still(Up * 0.2f * lean))
      .Turn("Torso", Still({4, 0, -10 * lean}))
      .Turn("Torso", Swing({0, 0, 3}))
      .Turn("Head", Still({6, 0, 16 * lean}))
      .With(Face({.alarm = fright, .open = 0.3f + 0.6f * fright, .round = 1}));
}

void AddFootsteps(AnimationGraph& graph, const std::string& sound) {
  const auto play = [sound](Ref<Node> bear) { SoundPlayer::Instance()->PlaySoundOnTransform(sound, bear); };
  // Taken by reference, so the sounds land on the clips held in the stops and not on copies.
  for (auto& [speed, clip] : Locomotion(graph).stops) {
    // A loop holds two steps, so a clip of 0.8 s sounds at 0 and 0.4 s. The stop at speed 0 is
    // left silent, as nobody steps there.
    if (speed > 0) clip.At(0, play).At(clip.Length() / 2, play);
  }
}

void AddStates(AnimationGraph& graph) {
  // Pouring is the one action here without EndedByWalking.
  AddPawAction(graph, PourDrink(), Walking::Immobile);
  EndedByWalking(AddAction(graph, Pounce(), Walking::Immobile));
  EndedByWalking(AddAction(graph, MakeMudpie(), Walking::Immobile));

  AnimatorLayer& body = graph.Layer("Body");
  AsPosture(body.Play(Crawl()), "isCrawling").Speed(1, CourseSpeed);
  AsPosture(body.Play(TreadRope()), "isBalancing").Speed(1, CourseSpeed);
  AsPosture(body.Play(Dance()), "isDancing");

  // These go on whatever the feet do.
  AnimatorLayer& upperBody = graph.Layer("UpperBody");
  upperBody.Play(Stalk()).While("isPlayingWithRCToy");
  // The three clips are made once, for the ends and the middle, and the float balance mixes them:
  // 0.5 lies between Teeter(0) and Teeter(1).
  upperBody.Blend("Teeter", "balance", {{-1, Teeter(-1)}, {0, Teeter(0)}, {1, Teeter(1)}}).While("isBalancing");
}

}  // namespace

void AddTeaPartyAnimations(Ref<Animator> animator, Bear bear) {
  const bool isChild = bear == Bear::Zorbin || bear == Bear::Tuvva;
  // The callback captures isChild by reference, so it has to run before this function returns.
  animator->ExtendGraph([&](AnimationGraph& graph) {
    AddStates(graph);
    AddFootsteps(graph, isChild ? "sfx_tp_zorbin_footsteps" : "sfx_tp_ramsa_footsteps");
  });
}

}  // namespace Content
