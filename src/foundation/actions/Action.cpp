/*
 * Implements actions that keep a state and announce their outcome through events, and the
 * composites that run several of them. A composite is driven by Start and Update, which it passes
 * on to its children. Where it follows a child, the child's outcome comes back through a listener
 * that ends the composite or moves it on. Conclude lets only the first outcome through.
 */
#include "foundation/actions/Action.h"

namespace Wenmoor::ActionManagement {

void BaseAction::Cancel(bool forceCancel) {
  if (canCancel || forceCancel) cancelled.Trigger();
}

void BaseAction::Report(ActionState newState) {
  // The state changes before any event is raised, so a listener that asks for it sees the outcome.
  state = newState;
  if (newState == ActionState::Success) finished.Trigger();
  if (newState == ActionState::Failure) failed.Trigger();
  if (newState == ActionState::Cancelled) cancelled.Trigger();
}

void CustomAction::Start() {
  state = ActionState::InProgress;
  CustomStart();
}

void CompositeAction::Follow(IAction& child, std::function<void()> onFinished, std::function<void()> onFailed) {
  // The composite owns its children, so a strong reference back from their listeners would keep
  // all of them alive.
  const Owner self = Owner::Weak(this);
  child.Finished().AddListener({self, std::move(onFinished)});
  child.Failed().AddListener({self, std::move(onFailed)});
  child.Cancelled().AddListener({self, [this](bool forceCancel) { Cancel(forceCancel); }});
}

void CompositeAction::Conclude(ActionState outcome) {
  if (state == ActionState::InProgress) Report(outcome);
}

void ActionGroup::Start() {
  state = ActionState::InProgress;
  for (const ActionPtr& child : actions) child->Start();
}

void ActionGroup::Update() {
  if (state != ActionState::InProgress) return;
  for (const ActionPtr& child : actions) child->Update();
  // Failed children count as done: one success and one failure still make a success. In a
  // prioritised group the chosen child may have concluded it during the loop, and then this
  // Conclude does nothing.
  const auto running = [](const ActionPtr& child) { return child->State() == ActionState::InProgress; };
  if (std::ranges::none_of(actions, running)) Conclude(ActionState::Success);
}

void ActionGroup::Cancel(bool forceCancel) {
  if (!CanCancel() && !forceCancel) return;
  if (std::exchange(state, ActionState::Cancelled) == ActionState::Cancelled) return;  // a child may answer in kind
  for (const ActionPtr& child : actions) child->Cancel(forceCancel);
  Report(ActionState::Cancelled);
}

PriotisedActionGroup::PriotisedActionGroup(bool canCancel, int priorityIndex, std::vector<ActionPtr> children)
    : ActionGroup(canCancel, std::move(children)) {
  // Reads the member, since the parameter has been moved from by now. When the chosen child ends,
  // the others are not cancelled; they just get no updates from the next frame on.
  Follow(*actions.at(priorityIndex), [this] { Finish(); }, [this] { Fail(); });
}

void SerialAction::Start() {
  index = 0;
  state = ActionState::InProgress;
}

void SerialAction::Update() {
  if (state != ActionState::InProgress) return;
  IAction& child = *actions.at(index);
  // The child may move the index on while it runs, and its successor then waits for the next
  // update.
  child.State() == ActionState::Idle ? child.Start() : child.Update();
}

void SerialAction::AdvanceOrConclude(ActionState outcomeAfterLast) {
  // With three children the index goes from 0 to 2 and stays there, so it never leaves the list.
  if (index + 1 >= actions.size()) return Conclude(outcomeAfterLast);
  ++index;
}

ActionSequence::ActionSequence(bool canCancel, std::vector<ActionPtr> children)
    : SerialAction(canCancel, std::move(children)) {
  for (const ActionPtr& child : actions) Follow(*child, [this] { Next(); }, [this] { Fail(); });
}

void ActionSequence::Start() {
  SerialAction::Start();
  // The base must set the state first, or a child that fails within its own Start could not
  // conclude the sequence. An empty list throws here.
  actions.at(0)->Start();
}

ActionSelector::ActionSelector(bool canCancel, std::vector<ActionPtr> children)
    : SerialAction(canCancel, std::move(children)) {
  for (const ActionPtr& child : actions) Follow(*child, [this] { Sucess(); }, [this] { Fail(); });
}

}  // namespace Wenmoor::ActionManagement
