/*
 * Advances the enabled animators in the animation phase of a frame, each through a Player that
 * holds the parameters, layers and rig for one graph. An advance starts the pose from rest, mixes
 * the layers into it in order, clears consumed parameters, writes the pose, and only then runs the
 * queued calls. Changing the graph replaces the whole Player, so ExtendGraph carries over
 * parameter values but not the states being played.
 */
#include "engine/animation/Animator.h"

#include <map>

#include "engine/animation/internal/LayerPlayer.h"
#include "engine/core/ActiveList.h"
#include "engine/core/Frame.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

ActiveList<Animator>& Enabled() {
  // Built on first use, which also registers the frame callback, and never destroyed, so that an
  // animator that goes away during shutdown can still remove itself.
  static ActiveList<Animator>& animators = []() -> ActiveList<Animator>& {
    Frame::On(Phase::Animation).Add([] {
      animators.ForEach([](Animator& animator) {
        animator.Advance(animator.speed * (animator.ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta()));
      });
    });
    return *new ActiveList<Animator>;
  }();
  return animators;
}

Routine WaitForEver() { co_await WaitForRealSeconds(Infinity); }

// Weak on both sides, so that the table keeps no graph alive.
struct Extension {
  std::weak_ptr<const AnimationGraph> from, graph;
};

// By the graph extended and the key; only ever looked up, so that the order of addresses does not matter.
std::map<std::pair<const AnimationGraph*, std::string>, Extension>& Extensions() {
  static auto* extensions = new std::map<std::pair<const AnimationGraph*, std::string>, Extension>;
  return *extensions;
}

}  // namespace

// One graph as one animator plays it.
struct Animator::Player : Internal::AnimatorContext {
  explicit Player(std::shared_ptr<const AnimationGraph> played) : graph(std::move(played)) {
    for (const auto& [id, initial] : graph->Parameters()) parameters.push_back({id, initial, initial});
    // Each layer is given a reference to this object, so a Player must stay where it was made and
    // not be copied or moved.
    for (const AnimatorLayer& layer : graph->Layers()) layers.emplace_back(layer, CountOf(layers), *this);
  }

  Parameter* Require(AnimatorId id) {
    Parameter* parameter = Find(id);
    if (!parameter) ReportMissing("parameter", id.Name());
    return parameter;
  }

  Internal::LayerPlayer* RequireLayer(int index) {
    if (index >= 0 && index < CountOf(layers)) return &layers[index];
    ReportMissing("layer", std::to_string(index));
    return nullptr;
  }

  void Bind(Ref<Node> root) {
    if (rig) return;
    rig.emplace(root);
    for (auto& layer : layers) layer.Bind(*rig);
  }

  void ReturnToRest() {
    if (!rig) return;
    rig->StartFromRest();
    rig->Write();
  }

  void Reset() {
    calls.clear();
    for (auto& layer : layers) layer.Reset();
    for (Parameter& parameter : parameters) {
      // A value set in this very frame survives, so that code which sets a parameter and activates
      // the node in one go does not lose it to the reset.
      if (parameter.setInFrame != Time::FrameCount()) parameter.value = parameter.initial;
    }
  }

  void Advance(float seconds) {
    rig->StartFromRest();
    for (auto& layer : layers) {
      layer.Advance(seconds);
      layer.MixInto(*rig);
    }
    // Waits until all layers have advanced, so that a parameter consumed in one layer still has
    // its value for the others in this frame.
    for (Parameter& parameter : parameters) {
      if (std::exchange(parameter.consumed, false)) parameter.value = 0;
    }
    rig->Write();
  }

  std::shared_ptr<const AnimationGraph> graph;
  std::vector<Internal::LayerPlayer> layers;
  std::optional<Internal::Rig> rig;
  // No hook tells a disabled component that its node is deactivated, but that ends its routines, and so this one.
  std::optional<RoutineHandle> watchWhileDisabled;
};

Animator::Animator() : player(std::make_shared<Player>(std::make_shared<AnimationGraph>())) {}
Animator::~Animator() = default;

void Animator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
  if (!graph) throw Error("An animator cannot play an empty pointer");
  // The outgoing rig writes its rest pose first, so that nodes which the new graph does not move
  // are not left in the old pose.
  player->ReturnToRest();
  player = std::make_shared<Player>(std::move(graph));
  if (created) player->Bind(GetNode());
}

void Animator::SetGraph(AnimationGraph graph) { SetGraph(std::make_shared<const AnimationGraph>(std::move(graph))); }

void Animator::ExtendGraph(const std::function<void(AnimationGraph&)>& extend) {
  const auto before = player;
  AnimationGraph graph = *before->graph;
  extend(graph);
  SetGraph(std::move(graph));
  // Only values that differ from their start are carried over, so that the new graph's own start
  // values hold for the rest. A flag that started at 0 and is now 1 stays on.
  for (const auto& parameter : before->parameters) {
    if (parameter.value != parameter.initial) SetFloat(parameter.id, parameter.value);
  }
}

void Animator::ExtendGraph(const std::string& key, const std::function<void(AnimationGraph&)>& extend) {
  const auto before = player;
  auto& extensions = Extensions();
  std::erase_if(extensions,
                [](const auto& entry) { return entry.second.from.expired() || entry.second.graph.expired(); });
  Extension& known = extensions[{before->graph.get(), key}];
  std::shared_ptr<const AnimationGraph> graph = known.graph.lock();
  // An address can be used again once its graph is gone, so the pointer in the key is not enough:
  // the entry must also refer to this very graph. A hit skips extend and shares the graph made
  // before, so for one key extend has to add the same things each time.
  if (!graph || known.from.lock() != before->graph) {
    AnimationGraph extended = *before->graph;
    extend(extended);
    graph = std::make_shared<const AnimationGraph>(std::move(extended));
    known = {before->graph, graph};
  }
  SetGraph(std::move(graph));
  for (const auto& parameter : before->parameters) {
    if (parameter.value != parameter.initial) SetFloat(parameter.id, parameter.value);
  }
}

bool Animator::HasParameter(AnimatorId parameter) const { return player->Find(parameter); }

float Animator::GetFloat(AnimatorId parameter) const {
  const auto* found = player->Require(parameter);
  return found ? found->value : 0;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
  auto* found = player->Require(parameter);
  if (!found || !std::isfinite(value)) return;
  found->value = value;
  found->setInFrame = Time::FrameCount();
}

int Animator::LayerCount() const { return CountOf(player->layers); }

int Animator::LayerIndex(const std::string& name) const {
  const auto& layers = player->graph->Layers();
  const auto found = std::ranges::find(layers, name, &AnimatorLayer::name);
  if (found != layers.end()) return static_cast<int>(found - layers.begin());
  player->ReportMissing("layer", name);
  // The other layer methods accept -1: RequireLayer reports it, and they return 0 or an empty
  // state, or do nothing.
  return -1;
}

float Animator::LayerWeight(int layer) const {
  const auto* found = player->RequireLayer(layer);
  return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (auto* found = player->RequireLayer(layer)) found->weight = Clamp01(weight);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  const auto* found = player->RequireLayer(layer);
  return found ? found->Current() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(int layer) const {
  const auto* found = player->RequireLayer(layer);
  return found ? found->Next() : AnimatorStateInfo{};
}

void Animator::CrossFade(AnimatorId state, float seconds, int layer, float normalizedTime) {
  if (auto* found = player->RequireLayer(layer)) found->FadeTo(state, seconds, normalizedTime);
}

void Animator::Advance(float seconds) {
  const auto held = player;  // what the pose wakes, or a call, may change the graph
  const Ref<Animator> self = this;
  held->Bind(GetNode());
  held->Advance(seconds);
  // The list is taken out first, so a call queued by one of these does not run in this loop. The
  // animator is tested before each call, as the one before may have destroyed it.
  for (const auto& call : std::exchange(held->calls, {})) {
    if (self) Guarded([&] { call(self); });
  }
}

void Animator::OnCreate() {
  created = true;
  player->Bind(GetNode());
}

void Animator::OnEnable() {
  Enabled().Add(this);
  if (const auto watch = std::exchange(player->watchWhileDisabled, {})) {
    wasDeactivated = !watch->IsRunning();
    watch->Stop();
  }
  if (std::exchange(wasDeactivated, false)) player->Reset();
  if (player->rig) player->rig->ForgetWritten();
}

void Animator::OnDisable() {
  Enabled().Remove(this);
  // An inactive node means a reset at the next enable. Otherwise only the component was switched
  // off, and the routine stands guard: if OnEnable finds it no longer running, the node was
  // deactivated in the meantime, and the reset is due after all.
  wasDeactivated = !GetNode()->IsActive();
  if (!wasDeactivated) player->watchWhileDisabled = StartRoutine(WaitForEver());
}

}  // namespace Engine
