/*
 * Builds the bears' animation graph on first use and hands out that one constant result. AddLayers
 * comes first because it creates the layers in the order of LayerIndex; the steps after it find
 * them again by name and fill them with states. The first layer carries the movement of the whole
 * body, and later ones lay actions, sitting, held things and looking over it. Several of the
 * helpers that fill the graph here are also open to callers that extend a copy.
 */
#include "content/figures/bear/BearGraph.h"

#include "content/figures/bear/BearClips.h"

namespace Content::BearGraph {
namespace {

using namespace BearClips;

constexpr float QuickFade = 0.06f, SlowFade = 0.2f;
constexpr const char* Hanging = "isDragHanging";

AnimatorState& Tagged(AnimatorState& state, Walking walking) {
  return walking == Walking::Immobile ? state.Tag("Immobile") : state;
}

// One state serves both paws: with WavesRightPaw at 1 it plays the clip as written, at 0 its
// mirror image.
AnimatorState& EitherPaw(AnimatorLayer& layer, const Clip& rightPawClip) {
  return layer.Blend(rightPawClip.Name(), WavesRightPaw, {{0, rightPawClip.Mirrored()}, {1, rightPawClip}});
}

void AddLayers(AnimationGraph& graph) {
  // The thresholds are the ground speeds for which the gaits in BearPostures.cpp are made. Change
  // both together, or the feet slide.
  graph.Layer("Body")
      .Blend("Move", "walkSpeed", {{0, Stand()}, {1, Stroll()}, {2.5f, Walk()}, {5, Run()}})
      .Speed(1, Pace);
  // Being picked up cuts an action short, whichever state the layer is in.
  graph.Layer("Actions").Empty().FromAny({.when = {When::IsOn(Hanging)}});
  graph.Layer("UpperBody").Empty();
  graph.Layer("Seat").Empty();
  // Holding comes after acting, so that a full paw stays steady; using what is held comes later still.
  graph.Layer("OverrideHandAngle_Left").Weight(0);
  graph.Layer("OverrideHandAngle_Right").Weight(0);
  graph.Layer("LookAcross").Additive();
  graph.Layer("LookUp").Additive();
  graph.Layer("PawLeft").Empty();
  graph.Layer("PawRight").Empty();
  graph.Layer("Dizzy").Additive().Weight(0).Play(Dizzy());
  graph.Layer("Life").Additive().Play(Life().Named(IdleLife)).Speed(1, Pace);
}

void AddPostures(AnimationGraph& graph) {
  AnimatorLayer& body = graph.Layer("Body");
  body.Play(Hang()).While(Hanging);
  AsPosture(body.Play(Leap()), "isJumping");
  AsPosture(body.Play(Plummet()), "isFalling");
  AsPosture(body.Play(Shuffle()), "isTurning");
  graph.Layer("Seat").Play(Sit()).While("isSitting").Speed(1, Pace);
  EitherPaw(graph.Layer("UpperBody"), KeepWaving()).While("isWaving", SlowFade);
}

void AddActions(AnimationGraph& graph) {
  EitherPaw(graph.Layer("Actions"), Wave()).On("Wave");
  for (const Clip& clip : {Cheer(), Laugh(), FreakOut(), JumpInstantly(), Land()})
    AddAction(graph, clip, Walking::Allowed);
  AddAction(graph, JumpOnSpot(), Walking::Immobile);
  EndedByWalking(AddAction(graph, Tumble(), Walking::Immobile));
  // It starts bent, and only the fade leads into it: triggered over and over, it stays down. At a table it
  // only leans.
  graph.Layer("Actions")
      .Blend("Bend", "isSitting", {{0, Bend(34)}, {1, Bend(10)}})
      .On("BendFWD", SlowFade)
      .Tag("Immobile");
}

void AddPaws(AnimationGraph& graph) {
  const Clip low = Hold(0), level = Hold(0.5f), high = Hold(1);
  graph.Layer("OverrideHandAngle_Right").Blend("Hold", "handAngle_RightHand", {{0, low}, {0.5f, level}, {1, high}});
  graph.Layer("OverrideHandAngle_Left")
      .Blend("Hold", "handAngle_LeftHand", {{0, low.Mirrored()}, {0.5f, level.Mirrored()}, {1, high.Mirrored()}});
  // Both start level in front, the middle of the three poses. A value of 0.25 lies half way
  // between low and level.
  graph.Declare("handAngle_LeftHand", 0.5f).Declare("handAngle_RightHand", 0.5f);

  AddPawAction(graph, Drink(), Walking::Immobile);
  AddPawAction(graph, Eat(), Walking::Immobile);
  AddPawAction(graph, Reach(), Walking::Allowed);
  graph.Layer("PawRight").Play(KeepPouring()).While("isPouring", SlowFade);
}

void AddLooking(AnimationGraph& graph) {
  // Two clips are enough: at 0 they weigh the same and cancel out, and at 0.5 their weights of
  // 0.25 and 0.75 leave half of the full turn.
  graph.Layer("LookAcross").Blend("Look", "headRotation_horizontal", {{-1, LookAcross(-1)}, {1, LookAcross(1)}});
  graph.Layer("LookUp").Blend("Look", "headRotation_vertical", {{-1, LookUp(-1)}, {1, LookUp(1)}});
}

AnimationGraph Build() {
  AnimationGraph graph;
  graph.Declare(Pace, 1);
  AddLayers(graph);
  AddPostures(graph);
  AddActions(graph);
  AddPaws(graph);
  AddLooking(graph);
  return graph;
}

}  // namespace

const std::shared_ptr<const AnimationGraph>& Shared() {
  // A local static is initialised once, even when threads meet here. The graph is const, so
  // additions belong in a copy.
  static const auto graph = std::make_shared<const AnimationGraph>(Build());
  return graph;
}

AnimatorState& Locomotion(AnimationGraph& graph) { return graph.Layer("Body").State("Move"); }

AnimatorState& AsPosture(AnimatorState& state, AnimatorId flag) {
  return state.While(flag).To({}, {.when = {When::IsOn(Hanging)}});
}

// The clip's name doubles as the trigger, so renaming a clip changes what the game has to set.
AnimatorState& AddAction(AnimationGraph& graph, const Clip& clip, Walking walking) {
  return Tagged(graph.Layer("Actions").Play(clip).On(clip.Name(), QuickFade), walking);
}

AnimatorState& EndedByWalking(AnimatorState& action) {
  return action.To({}, {.when = {When::Above("walkSpeed", 1)}, .exitTime = 0.25f});
}

void AddPawAction(AnimationGraph& graph, const Clip& rightPawClip, Walking walking) {
  // Each side has its own layer. For an immobile action the "Actions" layer also gets a clip of
  // the same name and length without tracks, which moves nothing and just carries the tag.
  for (const auto& [layer, clip] : {std::pair{"PawRight", rightPawClip}, {"PawLeft", rightPawClip.Mirrored()}}) {
    graph.Layer(layer).Play(clip).On(clip.Name(), DefaultCrossFade, SlowFade);
    // The tag has to be on the action layer, in a state that lasts as long.
    if (walking == Walking::Immobile) AddAction(graph, Clip(clip.Name(), clip.Length()), walking);
  }
}

}  // namespace Content::BearGraph
