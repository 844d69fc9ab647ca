#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::StateMachine {

// What happens on entering, each frame, and on leaving: give callbacks, or override.
class BehaviourState : public SharedObject {
 public:
  BehaviourState() = default;
  BehaviourState(Callback<> enterState, Callback<> loop, Callback<> exitState)
      : enterStateAction(std::move(enterState)), loopAction(std::move(loop)), exitStateAction(std::move(exitState)) {}

  virtual void EnterState() { enterStateAction(); }
  virtual void ExitState() { exitStateAction(); }
  virtual void Update() { loopAction(); }

 protected:
  Callback<> enterStateAction, loopAction, exitStateAction;
};

// A state that acts on something.
template <class T>
class BehaviourStateOf : public BehaviourState {
 public:
  using BehaviourState::BehaviourState;

  T target{};
};

// Runs one state each frame. It has none until a subclass first changes to one.
class StateMachine : public Component {
 public:
  std::shared_ptr<BehaviourState> CurrentState() const { return currentState; }

 protected:
  // Changing to the current state does nothing. A state may call this from its own hooks.
  virtual void ChangeState(std::shared_ptr<BehaviourState> newState) {
    if (!newState) throw Error("A state machine cannot change to no state");
    if (newState == currentState) return;
    if (const auto leaving = currentState) leaving->ExitState();
    currentState = newState;
    newState->EnterState();
  }

  void OnTick() override {
    if (const auto running = currentState) running->Update();
  }

  std::shared_ptr<BehaviourState> currentState;
};

}  // namespace Wenmoor::StateMachine
