#pragma once

#include "foundation/messaging/EventSlot.h"
#include "foundation/services/IUpdatable.h"

// Work that is started once, and then updated each frame until it reports an outcome.
namespace Wenmoor::ActionManagement {

using Events::EventSlot, Events::IEventRegister;

enum class ActionState { Idle, InProgress, Success, Failure, Cancelled };

class IAction : public IUpdatable {
 public:
  virtual ActionState State() const = 0;
  virtual bool CanCancel() const = 0;
  virtual IEventRegister<>& Finished() = 0;
  virtual IEventRegister<>& Failed() = 0;
  // The actions of this library call only its plain listeners.
  virtual IEventRegister<bool>& Cancelled() = 0;
  virtual void Start() = 0;
  virtual void Cancel(bool forceCancel) = 0;
};

using ActionPtr = std::shared_ptr<IAction>;

// The state and the events that every action has. Cancelling only announces it.
class BaseAction : public SharedObject, public IAction {
 public:
  ActionState State() const final { return state; }
  bool CanCancel() const final { return canCancel; }
  IEventRegister<>& Finished() final { return finished; }
  IEventRegister<>& Failed() final { return failed; }
  IEventRegister<bool>& Cancelled() final { return cancelled; }
  void Cancel(bool forceCancel) override;

 protected:
  explicit BaseAction(bool canCancel) : canCancel(canCancel) {}
  // Takes the state, and raises its event if it is an outcome.
  void Report(ActionState newState);

  ActionState state = ActionState::Idle;

 private:
  bool canCancel;
  EventSlot<> finished, failed;
  EventSlot<bool> cancelled;
};

// The base of an action written as a class.
class CustomAction : public BaseAction {
 public:
  void Start() final;
  void Update() final { Report(CustomUpdate()); }

 protected:
  explicit CustomAction(bool canCancel) : BaseAction(canCancel) {}
  virtual void CustomStart() = 0;
  virtual ActionState CustomUpdate() = 0;
};

// An action made of two functions. `start` may be empty.
class Action : public CustomAction {
 public:
  Action(Callback<> start, std::function<ActionState()> update, bool canCancel)
      : CustomAction(canCancel), start(std::move(start)), update(std::move(update)) {}

 private:
  void CustomStart() override { start(); }
  ActionState CustomUpdate() override { return update(); }

  Callback<> start;
  std::function<ActionState()> update;
};

// An action made of others. It reports one outcome, and rests from then on.
class CompositeAction : public BaseAction {
 protected:
  CompositeAction(bool canCancel, std::vector<ActionPtr> actions)
      : BaseAction(canCancel), actions(std::move(actions)) {}

  // Hears a child's outcomes for as long as this action lives.
  void Follow(IAction& child, std::function<void()> onFinished, std::function<void()> onFailed);
  void Conclude(ActionState outcome);

  const std::vector<ActionPtr> actions;
};

// Runs all of its children at once, and succeeds when none is in progress any more.
class ActionGroup : public CompositeAction {
 public:
  ActionGroup(bool canCancel, std::vector<ActionPtr> actions) : CompositeAction(canCancel, std::move(actions)) {}

  void Start() override;
  void Update() override;
  // The children too.
  void Cancel(bool forceCancel) override;
};

// A group that ends when and as one of its children does.
class PriotisedActionGroup : public ActionGroup {
 public:
  PriotisedActionGroup(bool canCancel, int priorityIndex, std::vector<ActionPtr> children);
  PriotisedActionGroup(bool canCancel, std::vector<ActionPtr> children)
      : PriotisedActionGroup(canCancel, 0, std::move(children)) {}

 private:
  void Finish() { Conclude(ActionState::Success); }
  void Fail() { Conclude(ActionState::Failure); }
};

// Runs one child at a time.
class SerialAction : public CompositeAction {
 public:
  void Start() override;
  void Update() override;

 protected:
  using CompositeAction::CompositeAction;
  // To the next child, which starts in the next update.
  void AdvanceOrConclude(ActionState outcomeAfterLast);

 private:
  std::size_t index = 0;
};

// Runs its children one after another, and fails with the first that fails.
class ActionSequence : public SerialAction {
 public:
  ActionSequence(bool canCancel, std::vector<ActionPtr> children);
  void Start() override;

 private:
  void Next() { AdvanceOrConclude(ActionState::Success); }
  void Fail() { Conclude(ActionState::Failure); }
};

// Tries its children one after another, and succeeds with the first that succeeds.
class ActionSelector : public SerialAction {
 public:
  ActionSelector(bool canCancel, std::vector<ActionPtr> children);

 private:
  void Sucess() { Conclude(ActionState::Success); }
  void Fail() { AdvanceOrConclude(ActionState::Failure); }
};

}  // namespace Wenmoor::ActionManagement
