#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/animation/AnimatorId.h"
#include "engine/animation/Clip.h"

namespace Engine {

// A test of one parameter. Testing a parameter declares it.
struct AnimatorCondition {
  enum class Test { Triggered, Above, Below, IsOn, IsOff };
  Test test;
  AnimatorId parameter;
  float threshold = 0;
};

namespace When {
inline AnimatorCondition Triggered(AnimatorId trigger) { return {AnimatorCondition::Test::Triggered, trigger}; }
inline AnimatorCondition IsOn(AnimatorId flag) { return {AnimatorCondition::Test::IsOn, flag}; }
inline AnimatorCondition IsOff(AnimatorId flag) { return {AnimatorCondition::Test::IsOff, flag}; }
inline AnimatorCondition Above(AnimatorId value, float limit) { return {AnimatorCondition::Test::Above, value, limit}; }
inline AnimatorCondition Below(AnimatorId value, float limit) { return {AnimatorCondition::Test::Below, value, limit}; }
}  // namespace When

inline constexpr float DefaultCrossFade = 0.12f;

// Taken when all its conditions hold and its exit time has come; with neither, at the end of the clip.
struct AnimatorTransition {
  std::vector<AnimatorCondition> when;
  std::optional<float> exitTime;  // in clip lengths; in a loop, one up to 1 comes round every cycle
  float fade = DefaultCrossFade;  // seconds
  AnimatorId to;                  // empty: the layer's first state
};

// A state plays one clip, a blend of clips, or nothing.
struct AnimatorState {
  struct Stop {
    float at;
    Clip clip;
  };

  // Entered from any state by the trigger; returns to the layer's first state when its clip ends, unless it loops.
  AnimatorState& On(AnimatorId trigger, float fadeIn = DefaultCrossFade, float fadeOut = DefaultCrossFade);
  // Entered from the layer's first state while the flag is on; returns there when it is off.
  AnimatorState& While(AnimatorId flag, float fade = DefaultCrossFade);
  // Any other way out or in. Ways from any state are tried first, and then a state's own in the order given.
  //   .To("Land", {.when = {When::IsOff("isJumping")}, .fade = 0.05f})
  AnimatorState& To(AnimatorId state, AnimatorTransition transition = {});
  // Only a trigger re-enters the state from itself.
  AnimatorState& FromAny(AnimatorTransition transition);

  AnimatorState& Tag(AnimatorId value);
  // The playing speed; times a float parameter, if one is given.
  AnimatorState& Speed(float factor, AnimatorId parameter = {});
  // The float parameter, 0..1, sets the place in the clip instead of time.
  AnimatorState& ScrubbedBy(AnimatorId parameter);

  template <std::derived_from<StateBehaviour> T>
  AnimatorState& Behaviour(std::function<void(T&)> configure = {}) {
    behaviours.push_back([configure] {
      auto behaviour = std::make_shared<T>();
      if (configure) configure(*behaviour);
      return behaviour;
    });
    return *this;
  }

  AnimatorId name, tag;
  std::vector<Stop> stops;  // rising
  AnimatorId blendParameter, speedParameter, timeParameter;
  float speed = 1;
  std::vector<AnimatorTransition> exits, entriesFromAny, entriesFromFirst;
  std::vector<std::function<std::shared_ptr<StateBehaviour>()>> behaviours;
};

// A state machine, which starts in its first state. It replaces only what its playing clips have tracks for, and lets
// the layers before it show through everywhere else.
struct AnimatorLayer {
  // A state named after its clip.
  AnimatorState& Play(Clip clip);
  // Mixes the two clips on either side of a float parameter, keeping them in step.
  AnimatorState& Blend(AnimatorId state, AnimatorId parameter, std::vector<AnimatorState::Stop> stops);
  AnimatorState& Empty(AnimatorId state = "Empty");
  // One that was added before, to give it more transitions. Throws when there is none.
  AnimatorState& State(AnimatorId state);

  AnimatorLayer& Weight(float value);
  // Adds its pose to the layers before it.
  AnimatorLayer& Additive();
  // Only these nodes and what is below them.
  AnimatorLayer& Mask(std::vector<std::string> nodes);

  std::string name;
  float weight = 1;
  bool additive = false;
  std::vector<std::string> mask;
  std::deque<AnimatorState> states;
};

// The layers and parameters that animators play: a plain value, built in content (docs/animation.md). To extend one,
// copy it and add to the copy.
//
//   AnimationGraph graph;
//   graph.Layer("Body").Blend("Move", "walkSpeed", {{0, idle}, {2.5f, walk}, {5, run}});
//   graph.Layer("Actions").Empty();
//   graph.Layer("Actions").Play(wave).On("Wave").Tag("Immobile");
class AnimationGraph {
 public:
  struct Parameter {
    AnimatorId id;
    float initial = 0;
  };

  // The layer of that name, added last if it is new.
  AnimatorLayer& Layer(const std::string& name = "Base");
  // Only needed for a parameter that no state uses, or that does not start at 0 (a flag that is on is 1).
  AnimationGraph& Declare(AnimatorId parameter, float initial = 0);

  const std::deque<AnimatorLayer>& Layers() const { return layers; }
  // Those declared and those used.
  std::vector<Parameter> Parameters() const;

 private:
  std::deque<AnimatorLayer> layers;
  std::vector<Parameter> declared;
};

}  // namespace Engine
