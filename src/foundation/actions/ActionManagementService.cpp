/*
 * Runs queued actions for many agents side by side, one at a time for each. Update makes at most
 * one call on the head of each queue, and the head's own finished or failed event takes it off and
 * announces the outcome. The action behind it starts in a later pass.
 */
#include "foundation/actions/ActionManagementService.h"

namespace Wenmoor::ActionManagement {

void ActionManagementService::Enqueue(Ref<IActionAgent> agent, ActionPtr action) {
  // The action holds these listeners, so they keep neither it nor the service alive.
  const Owner self = Owner::Weak(this);
  const std::weak_ptr<IAction> weak = action;
  action->Finished().AddListener({self, [this, agent, weak] { FinishAction(agent, weak.lock()); }});
  action->Failed().AddListener({self, [this, agent, weak] { FailAction(agent, weak.lock()); }});
  enqueuedActions[agent].push_back(std::move(action));
}

void ActionManagementService::SetAction(Ref<IActionAgent> agent, ActionPtr action) {
  std::deque<ActionPtr>& queue = enqueuedActions[agent];
  if (!queue.empty()) {
    // The queue is emptied before the head is cancelled, so listeners to that find it gone. From
    // A, B, C, setting D leaves A, D if A cannot be cancelled, and otherwise just D. B and C are
    // dropped without being cancelled.
    const ActionPtr head = std::exchange(queue, {}).front();
    head->CanCancel() ? head->Cancel(false) : queue.push_back(head);
  }
  Enqueue(agent, std::move(action));
}

int ActionManagementService::Count(Ref<IActionAgent> agent) const {
  return enqueuedActions.contains(agent) ? CountOf(enqueuedActions.at(agent)) : 0;
}

void ActionManagementService::Update() {
  // An action may enqueue for a new agent during this loop, since inserting into a std::map keeps
  // its iterators valid.
  for (auto& [agent, queue] : enqueuedActions) {
    if (queue.empty()) continue;
    const ActionPtr head = queue.front();  // it may leave the queue while it runs
    if (!agent || !agent->IsValid()) {
      head->Cancel(true);
      queue.clear();
    } else if (head->State() == ActionState::Idle) {
      head->Start();
    } else if (head->State() == ActionState::InProgress) {
      head->Update();
    }
  }
}

void ActionManagementService::FinishAction(Ref<IActionAgent> agent, const ActionPtr& action) {
  // Removed before the event is raised, so a listener that counts or enqueues no longer finds this
  // action in the queue.
  if (RemoveHead(agent, action)) finishedAction.Trigger(agent, action);
}

void ActionManagementService::FailAction(Ref<IActionAgent> agent, const ActionPtr& action) {
  if (RemoveHead(agent, action)) failureAction.Trigger(agent, action);
}

bool ActionManagementService::RemoveHead(Ref<IActionAgent> agent, const ActionPtr& action) {
  std::deque<ActionPtr>& queue = enqueuedActions[agent];
  if (queue.empty() || queue.front() != action) return false;
  queue.pop_front();
  return true;
}

}  // namespace Wenmoor::ActionManagement
