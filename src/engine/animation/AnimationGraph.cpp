/*
 * Collects layers, states and transitions into a plain value that describes an animation and plays
 * nothing. Builder calls return a reference, so that they chain. Layers and states live in deques,
 * whose elements stay in place when more are added at the end, so a reference taken earlier stays
 * valid. Names are reduced to hashes, and one table for the whole program turns a hash back into
 * text.
 */
#include "engine/animation/AnimationGraph.h"

#include <unordered_map>

#include "engine/core/Error.h"

namespace Engine {
namespace {

std::unordered_map<int, std::string>& NamesByHash() {
  static std::unordered_map<int, std::string> names;
  return names;
}

// FNV-1a.
int HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619u;
  return static_cast<int>(hash);
}

}  // namespace

AnimatorId::AnimatorId(std::string_view name) {
  if (name.empty()) return;
  hash = HashOf(name);
  NamesByHash().try_emplace(hash, name);
}

std::string AnimatorId::Name() const {
  const auto found = NamesByHash().find(hash);
  return found != NamesByHash().end() ? found->second : hash ? std::to_string(hash) : "";
}

AnimatorState& AnimatorState::On(AnimatorId trigger, float fadeIn, float fadeOut) {
  // The first stop decides for the whole state. A looping clip gets no way out here and stays
  // until some other transition takes it away; a state without clips counts as ending.
  const bool ends = stops.empty() || !stops.front().clip.Loops();
  if (ends) To({}, {.fade = fadeOut});
  return FromAny({.when = {When::Triggered(trigger)}, .fade = fadeIn});
}

AnimatorState& AnimatorState::While(AnimatorId flag, float fade) {
  // Kept on this state, though it starts from the layer's first, so While needs no access to the
  // layer.
  entriesFromFirst.push_back({.when = {When::IsOn(flag)}, .fade = fade, .to = name});
  return To({}, {.when = {When::IsOff(flag)}, .fade = fade});
}

AnimatorState& AnimatorState::To(AnimatorId state, AnimatorTransition transition) {
  transition.to = state;
  exits.push_back(std::move(transition));
  return *this;
}

AnimatorState& AnimatorState::FromAny(AnimatorTransition transition) {
  transition.to = name;
  entriesFromAny.push_back(std::move(transition));
  return *this;
}

AnimatorState& AnimatorState::Tag(AnimatorId value) {
  tag = value;
  return *this;
}

AnimatorState& AnimatorState::Speed(float factor, AnimatorId parameter) {
  speed = factor;
  speedParameter = parameter;
  return *this;
}

AnimatorState& AnimatorState::ScrubbedBy(AnimatorId parameter) {
  timeParameter = parameter;
  return *this;
}

AnimatorState& AnimatorLayer::Play(Clip clip) {
  // Read before the clip is moved into its stop, after which its name could not be relied on.
  const AnimatorId state = clip.Name();
  return Blend(state, {}, {{0, std::move(clip)}});
}

AnimatorState& AnimatorLayer::Empty(AnimatorId state) { return Blend(state, {}, {}); }

AnimatorState& AnimatorLayer::Blend(AnimatorId state, AnimatorId parameter, std::vector<AnimatorState::Stop> stops) {
  // An empty id is refused because in a transition it already means the layer's first state, and a
  // repeated one because State finds a state by its name alone.
  if (!state || std::ranges::count(states, state, &AnimatorState::name) > 0) {
    throw Error("Each state of layer '" + name + "' needs a name of its own, and '" + state.Name() + "' is none");
  }
  // Callers may give the stops in any order: 5, 0, 2.5 becomes 0, 2.5, 5.
  std::ranges::stable_sort(stops, {}, &AnimatorState::Stop::at);
  return states.emplace_back(AnimatorState{.name = state, .stops = std::move(stops), .blendParameter = parameter});
}

AnimatorState& AnimatorLayer::State(AnimatorId state) {
  const auto found = std::ranges::find(states, state, &AnimatorState::name);
  if (found == states.end()) throw Error("Layer '" + name + "' has no state '" + state.Name() + "'");
  return *found;
}

AnimatorLayer& AnimatorLayer::Weight(float value) {
  weight = value;
  return *this;
}

AnimatorLayer& AnimatorLayer::Additive() {
  additive = true;
  return *this;
}

AnimatorLayer& AnimatorLayer::Mask(std::vector<std::string> nodes) {
  mask = std::move(nodes);
  return *this;
}

AnimatorLayer& AnimationGraph::Layer(const std::string& name) {
  const auto found = std::ranges::find(layers, name, &AnimatorLayer::name);
  return found != layers.end() ? *found : layers.emplace_back(AnimatorLayer{name});
}

AnimationGraph& AnimationGraph::Declare(AnimatorId parameter, float initial) {
  // Declaring a parameter again replaces its earlier start value instead of adding a second entry.
  std::erase_if(declared, [&](const Parameter& other) { return other.id == parameter; });
  declared.push_back({parameter, initial});
  return *this;
}

std::vector<AnimationGraph::Parameter> AnimationGraph::Parameters() const {
  std::vector<Parameter> parameters = declared;
  const auto use = [&](AnimatorId id) {
    // Skips empty ids, such as the blend parameter of a state made by Play, and ids already
    // listed. The list begins with the declared ones, so these keep their own start value, while
    // one found only through use starts at 0.
    if (id && std::ranges::count(parameters, id, &Parameter::id) == 0) parameters.push_back({id});
  };
  const auto useTested = [&](const std::vector<AnimatorTransition>& transitions) {
    for (const AnimatorTransition& transition : transitions) {
      for (const AnimatorCondition& condition : transition.when) use(condition.parameter);
    }
  };
  for (const AnimatorLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      for (const AnimatorId id : {state.blendParameter, state.speedParameter, state.timeParameter}) use(id);
      for (const auto* list : {&state.exits, &state.entriesFromAny, &state.entriesFromFirst}) useTested(*list);
    }
  }
  return parameters;
}

}  // namespace Engine
