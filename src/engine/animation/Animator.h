#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorId.h"
#include "engine/core/Component.h"

namespace Engine {

class AnimationGraph;

// Plays an AnimationGraph on its node and those below it, between OnTick and OnLateTick. The pose that they have when
// it is created is their rest pose, and it writes only what some clip of the graph has a track for.
//
// Disabling it freezes the pose. Reactivating its node starts it afresh, keeping only the parameters set in that step.
// A parameter, state, layer or node that does not exist is ignored, and recorded once in the journal as missing.
class Animator : public Component {
 public:
  static constexpr int Order = EngineOrder;

  float speed = 1;
  bool ignoresTimeScale = false;

  Animator();
  ~Animator() override;

  // Starts afresh. Many animators can share one graph.
  void SetGraph(std::shared_ptr<const AnimationGraph> graph);
  void SetGraph(AnimationGraph graph);
  // Goes on with a copy of the graph that `extend` has added to. The states start afresh; parameters keep their values.
  void ExtendGraph(const std::function<void(AnimationGraph&)>& extend);
  // The same, but the copy made from one graph under one key is made once, and shared while any animator plays it, so
  // `extend` must depend on nothing but the key.
  void ExtendGraph(const std::string& key, const std::function<void(AnimationGraph&)>& extend);

  bool HasParameter(AnimatorId parameter) const;
  float GetFloat(AnimatorId parameter) const;
  void SetFloat(AnimatorId parameter, float value);
  bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
  void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  // A trigger stays set until a transition uses it. Every layer gets the chance in that step.
  void SetTrigger(AnimatorId parameter) { SetBool(parameter, true); }
  void ResetTrigger(AnimatorId parameter) { SetBool(parameter, false); }

  int LayerCount() const;
  // -1 when there is none.
  int LayerIndex(const std::string& name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // During a cross-fade the current state is the one being left, and the next the one being entered.
  AnimatorStateInfo CurrentState(int layer = 0) const;
  AnimatorStateInfo NextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const { return static_cast<bool>(NextState(layer).name); }

  void Play(AnimatorId state, int layer = 0, float normalizedTime = 0) { CrossFade(state, 0, layer, normalizedTime); }
  void CrossFade(AnimatorId state, float seconds, int layer = 0, float normalizedTime = 0);

  // Plays on by `seconds` at once, as each step does: for posing a model for a picture. Works on a dormant node too.
  void Advance(float seconds);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Player;
  std::shared_ptr<Player> player;
  bool created = false, wasDeactivated = false;
};

}  // namespace Engine
