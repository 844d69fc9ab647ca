/*
 * Drives coroutines started on a Host component through simulated frames, and checks when each
 * wait ends and what ends a routine early. StartRoutine runs the body at once up to its first
 * wait, and later steps resume it. Notes carry the frame number, so a routine resumed one frame
 * early or late fails the comparison.
 */
#include "tests/support/Testing.h"

namespace Testing {
namespace {

struct Host : Component {
  Routine CountFrames() {
    for (;; ++count) co_await NextFrame();
  }
  void Count() { ++count; }
  int count = 0;
};

struct Errand : SharedObject {
  Routine Run() { co_await WaitForSeconds(1); }
};

class Routines : public testing::Test {
 protected:
  void Note(const std::string& what) { notes.push_back(fmt::format("{} {}", what, Time::FrameCount())); }

  Ref<Host> host = Node::Create("host")->Add<Host>();
  Strings notes;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
  const auto nested = [&]() -> Routine {
    Note("nested");
    co_await WaitForSeconds(0.5f);
  };
  host->StartRoutine([&]() -> Routine {
    co_await nested();
    Note("half a second");
    co_await WaitForEndOfFrame();
    Note("end of frame");
    co_await WaitForPhysicsStep();
    co_await NextFrame();
    Note("next frame");
    co_await WaitUntil([] { return true; });
    co_await host->StartRoutine([]() -> Routine { co_await NextFrame(); });
    Note("handle");
    Time::SetScale(0);
    co_await WaitForRealSeconds(1);
    Note("real second");
    co_await WaitForSeconds(0.01f);
    Note("never");
  });
  // Sixty frames make a second, so half a second ends in frame 30 and the real second runs from 33
  // to 93. With the scale at 0 game time stands still, so the last wait outlasts these 180 frames.
  StepSeconds(3);
  EXPECT_THAT(notes, ElementsAre("nested 0", "half a second 30", "end of frame 30", "next frame 32", "handle 33",
                                 "real second 93"));
}

TEST_F(Routines, OneThatEndsItselfStillFinishesItsStep) {
  // Destroying the node has to come last, because each round begins by making the same node active
  // again.
  const std::function<void()> endings[] = {[&] { host->StopAllRoutines(); }, [&] { host->GetNode()->SetActive(false); },
                                           [&] { DestroyNow(host->GetNode()); }};
  for (const auto& end : endings) {
    host->GetNode()->SetActive(true);
    const RoutineHandle handle = host->StartRoutine([&]() -> Routine {
      end();
      notes.push_back("finished");
      co_await NextFrame();
      notes.push_back("resumed");
    });
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("finished"));
  }
  EXPECT_EQ(RunningRoutineCount(), 0);
}

TEST_F(Routines, FollowTheLifeOfTheObjectTheyAreAMethodOf) {
  const auto other = Node::Create("other")->Add<Host>();
  const RoutineHandle borrowed = host->StartRoutine(other->CountFrames());
  auto errand = std::make_shared<Errand>();
  const Ref<Errand> watcher = errand;
  // Moving the pointer out leaves the routine as the errand's only owner. The watcher does not own
  // it, so it shows that the errand lives until its second is over and is then released.
  host->StartRoutine(std::exchange(errand, {})->Run());
  host->SetEnabled(false);
  Step(2);
  EXPECT_EQ(other->count, 2);
  EXPECT_TRUE(watcher);

  DestroyNow(other);
  StepSeconds(1);
  EXPECT_FALSE(borrowed.IsRunning() || watcher);
}

TEST_F(Routines, AnExceptionClimbsToTheAwaitingRoutineAndThenToTheLog) {
  const auto failing = []() -> Routine {
    co_await NextFrame();
    throw Error("spilt");
  };
  // The first failure is caught in frame 1. The second, a frame later, finds no handler and ends
  // the routine.
  host->StartRoutine([&]() -> Routine {
    try {
      co_await failing();
    } catch (const Error&) {
      Note("caught");
    }
    co_await failing();
    Note("never");
  });
  Step(3);
  EXPECT_THAT(notes, ElementsAre("caught 1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("spilt")));
}

TEST_F(Routines, RepeatingCallsOutlastDeactivationButRoutinesDoNotStart) {
  host->CallRepeating(1, 0.5f, &Host::Count);
  host->GetNode()->SetActive(false);
  EXPECT_FALSE(host->StartRoutine(host->CountFrames()).IsRunning());
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("inactive")));
  // Calls fall at 1, 1.5 and 2 seconds, which makes three. The refused routine would have raised
  // the same counter.
  StepSeconds(2);
  EXPECT_EQ(host->count, 3);

  host->CancelCalls(&Host::Count);
  StepSeconds(1);
  EXPECT_EQ(host->count, 3);
}

}  // namespace
}  // namespace Testing
