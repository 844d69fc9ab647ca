/*
 * Checks the order of events in action handling by turning them into a string of letters. Task
 * builds actions that write their start and cancellation to the shared story, the fixture's
 * constructor hooks the service's outcomes to it, and Play queues actions, runs the updates and
 * hands the story back, emptying it. Play leaves the service's queue as it is, so an unfinished
 * action carries on into the next call of the same test. The state machine is driven by frames
 * instead, so its test reads the story directly.
 */
#include "foundation/actions/ActionManagementService.h"
#include "foundation/actions/StateMachine.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace ActionManagement;
using enum ActionState;

// The story has a letter for each start, "!" for a cancellation, and "+" or "-" for each outcome of the service's.
class Actions : public testing::Test {
 protected:
  struct Agent : SharedObject, IActionAgent {
    bool IsValid() const override { return valid; }
    bool valid = true;
  };

  Actions() {
    service.FinishedAction().AddListener(Note('+'));
    service.FailedAction().AddListener(Note('-'));
  }

  Callback<> Note(char letter) {
    return {Unowned, [this, letter] { story += letter; }};
  }

  ActionPtr Task(char name, ActionState outcome, int updates = 1, bool canCancel = true) {
    // The counter is the lambda's own copy, so the outcome comes on the call numbered updates:
    // with 3, two calls leave 2 and 1 and give InProgress, and the third leaves 0.
    const auto update = [=]() mutable { return --updates > 0 ? InProgress : outcome; };
    const auto task = std::make_shared<ActionManagement::Action>(Note(name), update, canCancel);
    task->Cancelled().AddListener(Note('!'));
    return task;
  }

  template <class Composite>
  static ActionPtr Of(std::vector<ActionPtr> children) {
    return std::make_shared<Composite>(true, std::move(children));
  }

  std::string Play(const std::vector<ActionPtr>& actions, int updates = 20) {
    for (const ActionPtr& action : actions) service.Enqueue(agent, action);
    for (int i = 0; i < updates; ++i) service.Update();
    return std::exchange(story, {});
  }

  std::string story;
  Agent someone;
  const Ref<Agent> agent = &someone;
  // Declared last so that it is destroyed first, while the story its listeners write to still
  // exists.
  ActionManagementService service;
};

TEST_F(Actions, AreQueuedReplacedAndDropped) {
  EXPECT_EQ(Play({Task('a', Success, 3), Task('b', Failure)}, 4), "a+");
  // b was queued by the call before, but its start only shows up here.
  EXPECT_EQ(Play({Task('c', Success, 99), Task('d', Success)}, 3), "b-c");
  service.SetAction(agent, Task('e', Success, 2, false));
  EXPECT_EQ(Play({Task('f', Success)}, 1), "!e");
  // e may not be cancelled, so it finishes first and g starts after its plus. The waiting f is
  // dropped and leaves no letter.
  service.SetAction(agent, Task('g', Success, 99, false));
  EXPECT_EQ(Play({}), "+g");
  // An agent that is no longer valid loses even g, which refuses cancelling, and h never starts.
  agent->valid = false;
  EXPECT_EQ(Play({Task('h', Success)}), "!");
  EXPECT_EQ(service.Count(agent), 0);
}

TEST_F(Actions, OneThatWasDroppedCannotPopItsSuccessor) {
  const ActionPtr dropped = Task('a', Success);
  Play({dropped}, 1);
  service.SetAction(agent, Task('b', Success));
  // Finishing a by hand after it was replaced must leave the queue alone, so b still starts and
  // the only plus is its own.
  dropped->Update();
  EXPECT_EQ(Play({}), "!b+");
}

TEST_F(Actions, CompositesReportOneOutcome) {
  const ActionPtr prioritised = Of<PriotisedActionGroup>({Task('a', Failure, 2), Task('b', Success)});
  EXPECT_EQ(Play({prioritised, Task('c', Success)}), "ab-c+");
  EXPECT_EQ(prioritised->State(), Failure);
  EXPECT_EQ(Play({Of<ActionSelector>({Task('a', Failure), Task('b', Success), Task('c', Success)})}), "ab+");
  EXPECT_EQ(Play({Of<ActionSelector>({Task('a', Failure), Task('b', Failure)})}), "ab-");
  EXPECT_EQ(Play({Of<ActionSequence>({Task('a', Failure), Task('b', Success)})}), "a-");
  const ActionPtr sequence = Of<ActionSequence>({Task('a', Success), Task('c', Success)});
  // b needs six updates, so the group withholds its plus until the next call, although the
  // sequence is through.
  EXPECT_EQ(Play({Of<ActionGroup>({sequence, Task('b', Success, 6)})}, 6), "abc");
  EXPECT_EQ(Play({}, 1), "+");
}

TEST_F(Actions, AStateMachineLeavesBeforeItEnters) {
  struct Machine : StateMachine::StateMachine {
    using StateMachine::ChangeState;
  };
  const auto machine = Node::Create("Machine")->Add<Machine>();
  const auto first = std::make_shared<StateMachine::BehaviourState>(Note('('), Note('.'), Note(')'));
  machine->ChangeState(first);
  // Changing to the current state does nothing, hence the single opening bracket.
  machine->ChangeState(first);
  Step(2);
  machine->ChangeState(std::make_shared<StateMachine::BehaviourState>(Note('['), nullptr, nullptr));
  Step();
  EXPECT_EQ(story, "(..)[");
}

}  // namespace
}  // namespace Testing
