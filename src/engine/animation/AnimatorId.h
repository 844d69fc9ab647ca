#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {

class Animator;

// The hashed name of a parameter, state or tag. Any text converts to one; keep a constant for what is used each step.
class AnimatorId {
 public:
  AnimatorId() = default;
  AnimatorId(std::string_view name);
  AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
  AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
  // From an earlier Hash().
  explicit AnimatorId(int hash) : hash(hash) {}

  int Hash() const { return hash; }
  std::string Name() const;
  // False for the empty name.
  explicit operator bool() const { return hash != 0; }
  bool operator==(const AnimatorId&) const = default;

 private:
  int hash = 0;
};

// Where a layer is in one of its states; all empty when there is no such state.
struct AnimatorStateInfo {
  AnimatorId name;
  AnimatorId tag;
  float normalizedTime = 0;  // in clip lengths; runs on past 1, looping or not
  float length = 0;          // seconds
  bool loops = false;
  int layer = 0;
};

// Code attached to a state. Each animator makes its own instance, which lasts as long as it keeps its graph.
class StateBehaviour : public SharedObject {
 public:
  // As the fade into the state begins.
  virtual void OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {}
  // Each later step in which the state plays.
  virtual void OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&) {}
  // When it has faded out. Not on deactivation.
  virtual void OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {}
};

}  // namespace Engine
