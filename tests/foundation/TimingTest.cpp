/*
 * Checks delayed calls, timed progress, the idle timer and interval streams by the exact frame in
 * which they call back. A Stopwatch starts the routines and records those frames, at 60 to the
 * second, so an expected time in seconds is multiplied by 60. The steps advance time by hand,
 * which makes the results exact.
 */
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/timing/TimeOutManager.h"
#include "foundation/utils/Utils.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

// Notes the frames, counted from its creation, in which it is called.
struct Stopwatch : Component, ITimeOutHandler {
  static Ref<Stopwatch> Make() { return Node::Create("Stopwatch")->Add<Stopwatch>(); }
  void HandleTimeOut() override { frames.push_back(Time::FrameCount() - start); }
  Callback<> Note() { return {this, &Stopwatch::HandleTimeOut}; }

  // Frames are counted from here, so a test must start its routines before it steps if it expects
  // them at 0.
  const int start = Time::FrameCount();
  std::vector<int> frames;
  TimeOutManager idle;
};

TEST(TimedCalls, RunOnTimeUnlessCancelled) {
  const auto watch = Stopwatch::Make(), hidden = Stopwatch::Make();
  watch->StartRoutine(Utils::DoAfter(0, watch->Note()));
  watch->StartRoutine(Utils::DoNextFrame(watch->Note()));
  watch->StartRoutine(Utils::DoAfter(1, watch->Note()));
  const RoutineHandle stopped = watch->StartRoutine(Utils::DoAfter(0.75f, watch->Note()));
  // Runs on the hidden node but reports to the visible watch, so a call that came through would
  // show up as frame 45.
  hidden->StartRoutine(Utils::DoAfter(0.75f, watch->Note()));
  StepSeconds(0.5f);
  // Both calls of 0.75 seconds are still pending at half a second. One is ended through its
  // handle, the other by its node going inactive.
  MiscExtensions::Stop(stopped);
  hidden->GetNode()->SetActive(false);
  StepSeconds(1);
  EXPECT_THAT(watch->frames, ElementsAre(0, 1, 60));
}

TEST(TimedCalls, ADurationRunsFromExactlyZeroToExactlyOneInScaledTime) {
  const auto watch = Stopwatch::Make();
  std::vector<float> progress;
  const Callback<float> record{Unowned, [&](float value) { progress.push_back(value); }};
  watch->StartRoutine(Utils::DoActionForDuration(0, record, watch->Note()));
  watch->StartRoutine(Utils::DoActionForDuration(0.04f, record, watch->Note()));
  Time::SetScale(0);
  Step();
  Time::SetScale(1);
  Step(10);
  using testing::FloatNear;
  // The zero duration gives the single 1. The other gives 0 at its start and 0 again in the frame
  // with time stopped, then 1/60 / 0.04 = 0.42 and 0.83, and the next 1.25 is cut to 1. That is
  // the fourth frame.
  EXPECT_THAT(progress, ElementsAre(1, 0, 0, FloatNear(0.42f, 0.01f), FloatNear(0.83f, 0.01f), 1));
  EXPECT_THAT(watch->frames, ElementsAre(0, 4));
}

TEST(TimeOutManager, TicksEachPeriodAndRestartsOnReset) {
  const auto watch = Stopwatch::Make();
  watch->idle.Register(watch);
  // Registering twice must still give one call for each period.
  watch->idle.Register(watch);
  watch->idle.ResetTimer(8);
  StepSeconds(23.9f);
  // Comes just before the third tick, due at 24 seconds, and moves it to 23.9 + 8 = 31.9. The stop
  // at 32.9 then prevents the one at 39.9.
  watch->idle.ResetTimer(8);
  StepSeconds(9);
  watch->idle.Stop();
  StepSeconds(20);
  EXPECT_THAT(watch->frames, ElementsAre(8 * 60, 16 * 60, RoundToInt(31.9f * 60)));
}

TEST(TimeOutManager, OutlivesAFailingHandlerButNotItsOwner) {
  struct Grump : SharedObject, ITimeOutHandler {
    void HandleTimeOut() override { throw Error("grumble"); }
  };
  const auto grump = std::make_shared<Grump>();
  const auto watch = Stopwatch::Make();
  watch->idle.Register(grump);
  watch->idle.ResetTimer(1);
  StepSeconds(2.5f);
  // The timer is a member of the watch and goes with it. The handler threw at 1 and 2 seconds and
  // is still alive, so a third error would mean that the timer had survived.
  Destroy(watch);
  StepSeconds(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("grumble"), HasSubstr("grumble")));
}

TEST(SetInterval, HandsOutTheElementsInTurn) {
  const auto watch = Stopwatch::Make();
  std::string seen;
  const auto take = [&](char letter) { seen += letter, watch->HandleTimeOut(); };
  // The first letter comes after 0.5 seconds and the others 1 second apart, through the text
  // twice: frames 30, 90, 150 and 210, with the completion also at 210. The empty text below
  // completes at once, in frame 0.
  IEnumerableExtensions::SetInterval(std::string("ab"), 1, 0.5f, 2).Subscribe(watch, take, {}, watch->Note());
  IEnumerableExtensions::SetInterval(std::string(), 1).Subscribe(watch, take, {}, watch->Note());
  StepSeconds(5);
  EXPECT_EQ(seen, "abab");
  EXPECT_THAT(watch->frames, ElementsAre(0, 30, 90, 150, 210, 210));
}

}  // namespace
}  // namespace Testing
