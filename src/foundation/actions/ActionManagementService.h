#pragma once

#include <deque>
#include <map>

#include "foundation/actions/Action.h"

namespace Wenmoor::ActionManagement {

// Who performs actions. One that is destroyed counts as no longer valid.
class IActionAgent {
 public:
  virtual ~IActionAgent() = default;
  virtual bool IsValid() const = 0;
};

class IActionManagementService : public IUpdatable {
 public:
  using Outcomes = IEventRegister<Ref<IActionAgent>, ActionPtr>;

  virtual void Enqueue(Ref<IActionAgent> agent, ActionPtr action) = 0;
  // In place of all that the agent has queued, except a head that cannot be cancelled.
  virtual void SetAction(Ref<IActionAgent> agent, ActionPtr action) = 0;
  virtual int Count(Ref<IActionAgent> agent) const = 0;
  virtual Outcomes& FinishedAction() = 0;
  virtual Outcomes& FailedAction() = 0;
};

// A queue of actions for each agent. Each Update starts or updates the head of every queue; add the service to the
// ServiceUpdater to have that done.
class ActionManagementService : public SharedObject, public IActionManagementService {
 public:
  void Enqueue(Ref<IActionAgent> agent, ActionPtr action) override;
  void SetAction(Ref<IActionAgent> agent, ActionPtr action) override;
  int Count(Ref<IActionAgent> agent) const override;
  Outcomes& FinishedAction() override { return finishedAction; }
  Outcomes& FailedAction() override { return failureAction; }
  void Update() override;

 private:
  void FinishAction(Ref<IActionAgent> agent, const ActionPtr& action);
  void FailAction(Ref<IActionAgent> agent, const ActionPtr& action);
  // False when it is not the head, as after it was dropped.
  bool RemoveHead(Ref<IActionAgent> agent, const ActionPtr& action);

  std::map<Ref<IActionAgent>, std::deque<ActionPtr>> enqueuedActions;
  EventSlot<Ref<IActionAgent>, ActionPtr> finishedAction, failureAction;
};

}  // namespace Wenmoor::ActionManagement
