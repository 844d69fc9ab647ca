#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/internal/Rig.h"

namespace Engine::Internal {

// What the layers of one animator share.
struct AnimatorContext {
  struct Parameter {
    AnimatorId id;
    float initial = 0, value = 0;
    int setInFrame = -1;
    bool consumed = false;
  };

  Parameter* Find(AnimatorId id);
  void ReportMissing(const char* kind, const std::string& name);

  std::vector<Parameter> parameters;
  // Behaviours and clip events wait here until the pose is written, so that they are free to do anything.
  std::vector<std::function<void(Ref<Animator>)>> calls;
  std::vector<std::string> reported;
};

// Runs one layer's state machine for one animator. The layer and the context must outlive it.
class LayerPlayer {
 public:
  LayerPlayer(const AnimatorLayer& layer, int index, AnimatorContext& context);

  void Bind(Rig& rig);
  void Reset();
  void FadeTo(AnimatorId state, float seconds, float normalizedTime);
  void Advance(float seconds);
  void MixInto(Rig& rig) const;

  AnimatorStateInfo Current() const;
  AnimatorStateInfo Next() const;

  float weight = 1;

 private:
  struct State {
    const AnimatorState* definition;
    std::vector<Rig::BoundClip> clips;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  };
  struct Playing {
    int state;
    double time, previousTime;  // in clip lengths
    float fadeSeconds, age = 0;
    bool entered = false;

    float Presence() const { return age >= fadeSeconds ? 1 : age / fadeSeconds; }
  };
  // `share` of the second stop, and the rest of the first.
  struct Mixture {
    int first = 0, second = 0;
    float share = 0;
  };
  using Hook = void (StateBehaviour::*)(Ref<Animator>, const AnimatorStateInfo&);

  const AnimatorState& DefinitionOf(const Playing& playing) const { return *states[playing.state].definition; }
  float ValueOf(AnimatorId parameter) const { return context.Find(parameter)->value; }
  Mixture MixtureOf(const AnimatorState& state) const;
  AnimatorStateInfo InfoOf(const Playing& playing) const;

  const AnimatorTransition* ChooseTransition() const;
  bool Holds(const AnimatorCondition& condition) const;
  bool IsDue(const AnimatorTransition& transition) const;
  void Take(const AnimatorTransition& transition);
  void AdvanceTime(Playing& playing, float seconds) const;
  void DropCovered();
  void QueueCues(const Playing& playing);
  void Notify(const Playing& playing, Hook hook);

  const AnimatorLayer& layer;
  int index;
  AnimatorContext& context;
  std::vector<State> states;
  std::vector<const AnimatorTransition*> fromAny, fromFirst;
  // Oldest first. Each fades in over all before it, so an interrupted fade never jumps.
  std::vector<Playing> stack;
};

}  // namespace Engine::Internal
