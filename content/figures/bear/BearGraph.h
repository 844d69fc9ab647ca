#pragma once

#include "content/Content.h"
#include "engine/animation/AnimationGraph.h"

// The one graph that all five bears play, and the ways in which a playpack adds to its copy.
namespace Content::BearGraph {

// The game looks for "Immobile" on layer 1, and weights the dizzy layer by its number.
enum LayerIndex {
  BodyLayer,
  ActionLayer,
  UpperBodyLayer,
  SeatLayer,
  LeftHoldLayer,
  RightHoldLayer,
  LookAcrossLayer,
  LookUpLayer,
  LeftPawLayer,
  RightPawLayer,
  DizzyLayer,
  LifeLayer
};

// BearPuppet sets these two parameters, and starts this state at a place of its own.
inline constexpr const char *Pace = "pace", *WavesRightPaw = "wavesRightPaw", *IdleLife = "IdleLife";

enum class Walking { Allowed, Immobile };

const std::shared_ptr<const AnimationGraph>& Shared();

// Standing, walking and running: its clips each set a foot down at the start and half way.
AnimatorState& Locomotion(AnimationGraph& graph);
// Makes a new state of the "Body" layer replace walking while the flag is on, unless the bear is picked up.
AnimatorState& AsPosture(AnimatorState& state, AnimatorId flag);
// Played once by the trigger of the clip's name. A paw that holds something goes on holding it.
AnimatorState& AddAction(AnimationGraph& graph, const Clip& clip, Walking walking);
// An action of the right paw that uses what it holds, and its mirror image.
void AddPawAction(AnimationGraph& graph, const Clip& rightPawClip, Walking walking);
// For an action on the ground: a bear that is sent off meanwhile jumps up rather than slide.
AnimatorState& EndedByWalking(AnimatorState& action);

}  // namespace Content::BearGraph
