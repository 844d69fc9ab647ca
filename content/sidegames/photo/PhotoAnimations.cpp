#include "content/sidegames/photo/PhotoAnimations.h"

#include "content/figures/bear/BearClips.h"
#include "content/figures/bear/BearGraph.h"
#include "engine/animation/Animator.h"
#include "figures/AnimationId.h"

namespace Content::Photo {
namespace {

using namespace BearClips;
using namespace BearGraph;
using namespace Tracks;
using namespace KanvoVesko::Tokkels;

// Down into the mat, which gives, and flung up out of it with the paws flapping and the legs tucked at the top.
Clip Bounce() {
  constexpr float Seconds = BounceSeconds, Landing = 0.06f, Top = Seconds / 2 + Landing, Height = 0.85f;
  const Vec3 OnTheMat = Up * MatHeight, Sag = Up * (MatHeight - 0.1f);
  return Clip("Bounce", Seconds, Clip::Loop)
      .Move("Body", {{0, OnTheMat},
                     {Landing, Sag, Ease::OutQuad},
                     {Landing * 2, OnTheMat, Ease::InQuad},
                     {Top, OnTheMat + Up * Height, Ease::OutQuad},
                     {Seconds, OnTheMat, Ease::InQuad}})
      .Squash("Body", {{0, 0.05f}, {Landing, -0.16f}, {Landing * 2 + 0.04f, 0.12f}, {Top, 0}, {Seconds, 0.05f}})
      .Move(
          "ReachRight",
          {{0, PawOutstretched}, {Landing * 2, PawAt(0.7f, 0.3f, 0.1f)}, {Top, PawRaised}, {Seconds, PawOutstretched}})
      .Turn("LegRight", {{Landing * 2, Zero}, {Top, {-40, 0, 18}}, {Seconds - 0.08f, Zero}})
      .Turn("EarRight", {{Landing, {26, 0, -12}}, {Top, {-22, 0, 14}}, {Seconds, {10, 0, -6}}})
      .BothSides()
      .Turn("Head", {{Landing, {10, 0, 0}}, {Top, {-14, 0, 0}}, {Seconds, {4, 0, 0}}})
      .With(Face({.joy = 1, .open = 0.9f, .round = 0.3f}))
      .At(Landing, &ActCues::Cue);
}

// The wand before the mouth: a deep breath in, then a long, slow blow through the ring, and a little rest to watch
// the bubbles go.
Clip BlowBubbles() {
  constexpr float Seconds = BlowSeconds, Breathe = 0.5f, Blow = 0.7f, Blown = 1.9f;
  constexpr Vec3 Wand = PawAt(0.12f, 0.62f, 0.42f), Resting = PawAt(0.46f, 0.42f, 0.36f);
  return Clip("BlowBubbles", Seconds, Clip::Loop)
      .Move("ReachRight", {{0, Resting}, {Breathe, Wand, Ease::OutBack}, {Blown, Wand}, {Seconds, Resting}})
      .Move("ReachLeft", Still(OnTheLeft(PawAt(0.36f, 0.3f, 0.3f))))
      .Turn("Torso", {{0, Zero}, {Breathe, {-8, 0, 0}}, {Blow, {-8, 0, 0}}, {Blown, {6, 0, 0}}, {Seconds, Zero}})
      .Turn("Head", {{0, {0, 0, 6}}, {Breathe, {-10, 0, 0}}, {Blown, {4, 0, 0}}, {Seconds, {0, 0, 6}}})
      .Squash("Body", {{0, 0}, {Breathe, 0.06f}, {Blow, 0.06f}, {Blown, -0.04f}, {Seconds, 0}})
      .Turn("EarRight", Swing({8, 0, -4}, 2))
      .BothSides()
      .With(Face({.joy = 0.6f, .open = 0.2f}))
      .With(Face({.joy = 0.2f, .open = 0.35f, .round = 1}, Blow - 0.1f, Blown + 0.1f))
      .At(Blow, &ActCues::Cue);
}

// Say cheese: a hop into a grin with both paws thrown up and the head on one side, held for the picture.
Clip PoseForTheCamera() {
  constexpr float Rise = 0.25f, Held = 1.3f, Seconds = 1.6f;
  constexpr Vec3 Thrown = PawAt(0.8f, 0.84f, 0.2f);
  return Clip(Pose.Name(), Seconds)
      .Move("ReachRight", {{0.05f, PawAt(0.5f, 0.3f, 0.2f)}, {Rise, Thrown, Ease::OutBack}, {Held, Thrown}})
      .Turn("LegRight", {{0.1f, Zero}, {Rise, {0, 0, 16}}, {Held, {0, 0, 16}}, {Seconds, Zero}})
      .BothSides()
      .Turn("Head", {{Rise, {-6, 0, 16}, Ease::OutBack}, {Held, {-6, 0, 14}}, {Seconds, Zero}})
      .Turn("Torso", {{Rise, {0, 0, -4}}, {Held, {0, 0, -4}}})
      .With(Hop(0.22f, 0.04f, Rise))
      .With(Face({.joy = 1, .open = 0.6f}, 0.05f, Seconds));
}

}  // namespace

void AddPhotoAnimations(Ref<Animator> animator) {
  animator->ExtendGraph([](AnimationGraph& graph) {
    AnimatorLayer& body = graph.Layer("Body");
    AsPosture(body.Play(Dance()), AnimationId::IsDancing);
    AsPosture(body.Play(Bounce()), IsBouncing);
    AsPosture(body.Play(BlowBubbles()), IsBlowingBubbles);
    AddAction(graph, PoseForTheCamera(), Walking::Allowed);
  });
}

}  // namespace Content::Photo
