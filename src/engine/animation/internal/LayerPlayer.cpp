/*
 * Runs one layer of an animation graph as a stack of playing states, the newest on top; a
 * cross-fade is simply more than one entry. Advance takes at most one transition, moves the time
 * of each entry, drops what a fully faded-in entry covers, and then queues hooks and cues. MixInto
 * reads the same stack to weigh the clips into a Rig, and needs Bind to have run first. Hooks and
 * cues go into the context's list of calls instead of being run here, so they cannot change the
 * stack in the middle of a step.
 */
#include "engine/animation/internal/LayerPlayer.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/core/Journal.h"
#include "engine/core/Lists.h"

namespace Engine::Internal {
namespace {

// The first stop decides for the whole state, so blended clips should agree on looping. A state
// without clips does not loop.
bool Loops(const AnimatorState& state) { return !state.stops.empty() && state.stops.front().clip.Loops(); }

// Whether from <= mark < to; in a loop the mark comes round every cycle.
bool Passes(double from, double to, double mark, bool loops) {
  // Moves the mark to its first return at or after `from`: for a step from 2.9 to 3.1 a mark at 0
  // becomes 3 and is passed. As the end is excluded, a mark exactly on a step's boundary counts
  // once, in the later step. A step that stands still or runs backwards passes nothing.
  if (loops) mark += std::ceil(from - mark);
  return from <= mark && mark < to;
}

bool IsTrigger(const AnimatorCondition& condition) { return condition.test == AnimatorCondition::Test::Triggered; }

}  // namespace

AnimatorContext::Parameter* AnimatorContext::Find(AnimatorId id) {
  const auto found = std::ranges::find(parameters, id, &Parameter::id);
  return found != parameters.end() ? &*found : nullptr;
}

void AnimatorContext::ReportMissing(const char* kind, const std::string& name) {
  const std::string entry = std::string("animator ") + kind + " " + name;
  if (Contains(reported, entry)) return;
  reported.push_back(entry);
  Journal::Record(Journal::Kind::Missing, entry);
}

// Keeps pointers into the layer's states and transitions and a reference to the context, so both
// must outlive the player and the states must not be moved. Entries are gathered in state order,
// which is also their priority when several are due.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, int index, AnimatorContext& context)
    : layer(layer), index(index), context(context) {
  for (const AnimatorState& definition : layer.states) {
    State& state = states.emplace_back(State{&definition});
    for (const auto& make : definition.behaviours) state.behaviours.push_back(make());
    for (const AnimatorTransition& entry : definition.entriesFromAny) fromAny.push_back(&entry);
    for (const AnimatorTransition& entry : definition.entriesFromFirst) fromFirst.push_back(&entry);
  }
  Reset();
}

// Clips are kept in the order of the state's stops, since MixInto uses one index for both.
// Clearing first lets it be called again for another rig.
void LayerPlayer::Bind(Rig& rig) {
  for (State& state : states) {
    state.clips.clear();
    for (const auto& stop : state.definition->stops) state.clips.push_back(rig.Bind(stop.clip, layer.mask));
  }
}

// Drops what was playing without any exit hooks. A layer without states keeps an empty stack,
// which Advance, Current, Next and MixInto all accept.
void LayerPlayer::Reset() {
  weight = layer.weight;
  stack.clear();
  if (!states.empty()) stack.push_back({});
}

// An empty id means the first state; an unknown one is reported and leaves the stack as it was.
// Both times start equal, so the next step begins exactly at `normalizedTime` and a cue there is
// still passed.
void LayerPlayer::FadeTo(AnimatorId state, float seconds, float normalizedTime) {
  const auto found = state ? std::ranges::find(layer.states, state, &AnimatorState::name) : layer.states.begin();
  if (found == layer.states.end()) return context.ReportMissing("state", state.Name());
  stack.push_back({static_cast<int>(found - layer.states.begin()), normalizedTime, normalizedTime, seconds});
  DropCovered();
}

void LayerPlayer::Advance(float seconds) {
  if (stack.empty()) return;
  // Chosen before time moves, so exit times are judged on the stretch covered by the previous
  // step. A state entered here already plays on in this same step.
  if (const AnimatorTransition* transition = ChooseTransition()) Take(*transition);
  for (Playing& playing : stack) AdvanceTime(playing, seconds);
  DropCovered();
  for (Playing& playing : stack) {
    // The first pass over an entry sends the enter hook and sets the flag; later ones send
    // updates. DropCovered reads the same flag to decide on the exit hook.
    Notify(playing,
           std::exchange(playing.entered, true) ? &StateBehaviour::OnStateUpdate : &StateBehaviour::OnStateEnter);
  }
  // Only the newest state gives cues, so during a fade the events of the state being left stop at
  // once. A layer with no weight gives none.
  if (weight > 0) QueueCues(stack.back());
}

const AnimatorTransition* LayerPlayer::ChooseTransition() const {
  const AnimatorState& newest = DefinitionOf(stack.back());
  for (const AnimatorTransition* entry : fromAny) {
    // Entries from any state come first, then the newest state's own exits, then those from the
    // first state. An entry into the state already playing needs a trigger; otherwise a condition
    // that stays true would restart it every step.
    if (IsDue(*entry) && (entry->to != newest.name || std::ranges::any_of(entry->when, IsTrigger))) return entry;
  }
  for (const AnimatorTransition& exit : newest.exits) {
    if (IsDue(exit)) return &exit;
  }
  if (stack.back().state != 0) return nullptr;
  const auto due = std::ranges::find_if(fromFirst, [&](const AnimatorTransition* entry) { return IsDue(*entry); });
  return due != fromFirst.end() ? *due : nullptr;
}

bool LayerPlayer::Holds(const AnimatorCondition& condition) const {
  const float value = ValueOf(condition.parameter);
  switch (condition.test) {
    case AnimatorCondition::Test::Above: return value > condition.threshold;
    case AnimatorCondition::Test::Below: return value < condition.threshold;
    case AnimatorCondition::Test::IsOff: return value == 0;
    default: return value != 0;
  }
}

bool LayerPlayer::IsDue(const AnimatorTransition& transition) const {
  if (!std::ranges::all_of(transition.when, [&](const auto& condition) { return Holds(condition); })) return false;
  // Without an exit time, conditions alone are enough; with neither, the transition waits for the
  // end of the clip, at 1.
  if (!transition.exitTime && !transition.when.empty()) return true;
  const Playing& playing = stack.back();
  const float exitTime = transition.exitTime.value_or(1);
  const bool recurs = Loops(DefinitionOf(playing)) && exitTime <= 1;
  // In a loop an exit time of 0.75 gives a chance at 0.75, 1.75 and so on, and conditions that
  // come true in between wait for the next one. The first test is still needed: an exit time of 1
  // wraps to 0 and would be passed right at the start. Above 1, as in 2.5, it stays due from then
  // on.
  return playing.time >= exitTime && (!recurs || Passes(playing.previousTime, playing.time, exitTime, true));
}

void LayerPlayer::Take(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.when) {
    // The trigger is only marked as used and keeps its value, so layers that come later in the
    // step can still react to it.
    if (IsTrigger(condition)) context.Find(condition.parameter)->consumed = true;
  }
  FadeTo(transition.to, transition.fade, 0);
}

void LayerPlayer::AdvanceTime(Playing& playing, float seconds) const {
  const AnimatorState& state = DefinitionOf(playing);
  // Age drives the fade and counts real seconds, whatever the state's speed; with the absolute
  // value a fade also goes forward when time is played backwards.
  playing.age += std::abs(seconds);
  playing.previousTime = playing.time;
  if (state.timeParameter) {
    playing.time = ValueOf(state.timeParameter);
  } else {
    const float speed = state.speed * (state.speedParameter ? ValueOf(state.speedParameter) : 1);
    // Time is in clip lengths: 0.1 seconds at speed 2 in a clip of 0.5 seconds adds 0.4.
    playing.time += seconds * speed / InfoOf(playing).length;
  }
}

// Walks down from the top to the first entry at full presence and removes everything beneath it.
// If none is full, the walk ends at the bottom and nothing goes. The stack must not be empty.
void LayerPlayer::DropCovered() {
  auto cover = stack.end() - 1;
  while (cover != stack.begin() && cover->Presence() < 1) --cover;
  for (const Playing& playing : std::ranges::subrange(stack.begin(), cover)) {
    // An entry replaced before its first step never had its enter hook, so it gets no exit either.
    if (playing.entered) Notify(playing, &StateBehaviour::OnStateExit);
  }
  stack.erase(stack.begin(), cover);
}

void LayerPlayer::QueueCues(const Playing& playing) {
  const AnimatorState& state = DefinitionOf(playing);
  if (state.stops.empty()) return;
  const Mixture mixture = MixtureOf(state);
  // Only the clip with the larger share gives cues, so blending a walk with a run does not sound
  // both sets of footsteps. An even split goes to the first.
  const Clip& clip = state.stops[mixture.share > 0.5f ? mixture.second : mixture.first].clip;
  for (const Clip::Cue& cue : clip.Cues()) {
    if (!Passes(playing.previousTime, playing.time, cue.time / clip.Length(), clip.Loops())) continue;
    context.calls.push_back([call = cue.call](Ref<Animator> animator) { call(animator->GetNode()); });
  }
}

void LayerPlayer::Notify(const Playing& playing, Hook hook) {
  for (const auto& behaviour : states[playing.state].behaviours) {
    // The state's info is taken now and stored with the call, because the entry may be gone from
    // the stack by the time the call runs.
    context.calls.push_back(
        [=, info = InfoOf(playing)](Ref<Animator> animator) { ((*behaviour).*hook)(animator, info); });
  }
}

LayerPlayer::Mixture LayerPlayer::MixtureOf(const AnimatorState& state) const {
  const auto& stops = state.stops;
  if (stops.size() < 2 || !state.blendParameter) return {};
  const float value = ValueOf(state.blendParameter);
  // Finds the pair of stops around the value, which needs them in rising order. With stops at 0, 2
  // and 5, a value of 3 gives the last two and a share of 1/3.
  int second = 1;
  while (second < CountOf(stops) - 1 && stops[second].at < value) ++second;
  return {second - 1, second, InverseLerp(stops[second - 1].at, stops[second].at, value)};
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playing& playing) const {
  const AnimatorState& state = DefinitionOf(playing);
  float length = 1;
  if (!state.stops.empty()) {
    // Paces are mixed, not lengths: a long idle would otherwise make a slow walk crawl.
    const auto [first, second, share] = MixtureOf(state);
    // Clips of 4 seconds and 1 second at an even share give 1 / 0.625, or 1.6 seconds, where a mix
    // of lengths would give 2.5.
    length = 1 / Lerp(1 / state.stops[first].clip.Length(), 1 / state.stops[second].clip.Length(), share);
  }
  return {state.name, state.tag, static_cast<float>(playing.time), length, Loops(state), index};
}

AnimatorStateInfo LayerPlayer::Current() const {
  // The entry just under the newest, or the only one. While several fades overlap, older entries
  // still count in the pose but are not reported.
  return stack.empty() ? AnimatorStateInfo{} : InfoOf(stack[std::max(CountOf(stack) - 2, 0)]);
}

AnimatorStateInfo LayerPlayer::Next() const { return stack.size() < 2 ? AnimatorStateInfo{} : InfoOf(stack.back()); }

void LayerPlayer::MixInto(Rig& rig) const {
  if (weight <= 0) return;
  float uncovered = weight;
  bool mixed = false;
  for (const Playing& playing : stack | std::views::reverse) {
    // Each entry takes its part of what those above it left over: with a weight of 1 and the
    // newest state half faded in, it gets 0.5 and a full one beneath gets the other 0.5.
    const float presence = uncovered * SmoothStep(0, 1, playing.Presence());
    uncovered -= presence;
    const State& state = states[playing.state];
    // The state has already taken its share of the weight, so fading into one without clips fades
    // the layer out.
    if (state.clips.empty()) continue;
    const auto mix = [&](int stop, float share) {
      const Clip& clip = state.definition->stops[stop].clip;
      // Blended clips share one normalized place and so stay in step: at 0.5, clips of 1.2 and 0.8
      // seconds are sampled at 0.6 and 0.4. The floor also wraps negative times, -0.25 to 0.75,
      // while a clip that does not loop holds its ends.
      const double place = clip.Loops() ? playing.time - std::floor(playing.time) : std::clamp(playing.time, 0.0, 1.0);
      rig.Mix(state.clips[stop], static_cast<float>(place) * clip.Length(), presence * share, layer.additive);
    };
    const Mixture mixture = MixtureOf(*state.definition);
    mix(mixture.first, 1 - mixture.share);
    mix(mixture.second, mixture.share);
    mixed = true;
  }
  if (mixed) rig.FinishLayer();
}

}  // namespace Engine::Internal
