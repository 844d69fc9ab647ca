/*
 * Covers how events, callbacks and background work call their listeners: in which order, how
 * often, and whether an owner is still there. Totals and lists of words record the calls, and a
 * Ref that watches an owner shows when it is gone.
 */
#include "tests/support/Testing.h"

namespace Testing {
namespace {

struct Counter : Component {
  void Count(int amount) { total += amount; }
  void Reset() { total = 0; }
  int total = 0;
};

struct Errand : SharedObject {
  void Finish() {}
};

static_assert(!std::is_constructible_v<Callback<>, decltype([n = 0] { return n; })>,
              "a lambda that captures must name its owner");

TEST(Event, CountsDuplicatesAndSparesWiredListeners) {
  const auto counter = Node::Create("counter")->Add<Counter>();
  Event<int> event;
  event.Add(counter, &Counter::Count);
  event.Add(counter, &Counter::Count);
  // A wired listener brings its own argument, so one Invoke(1) adds 1 + 1 + 100 = 102.
  event.Wire(counter, &Counter::Count, 100);
  event.Invoke(1);
  EXPECT_EQ(counter->total, 102);

  // Drops just one of the two subscriptions, so the next round adds 1 + 100; removing Reset, which
  // was never added, does nothing.
  event.Remove(&*counter, &Counter::Count);
  event.Remove(counter, &Counter::Reset);
  event.Invoke(1);
  EXPECT_EQ(counter->total, 203);

  event.RemoveAll();
  event.Invoke(1);
  EXPECT_EQ(counter->total, 303);

  DestroyNow(counter);
  event.Invoke(1);
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, RunsASnapshotWhateverItsListenersDo) {
  auto event = std::make_unique<Event<>>();
  Strings heard;
  // The listener destroys the event that is calling it and then throws; second must still run, and
  // the one added meanwhile must not.
  event->Add(Unowned, [&] {
    event->Add(Unowned, [&] { heard.push_back("added"); });
    event.reset();
    throw Error("tantrum");
  });
  event->Add(Unowned, [&] { heard.push_back("second"); });
  event->Invoke();

  EXPECT_THAT(heard, ElementsAre("second"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tantrum")));

  // In the order of subscribing, and one may leave during its own call.
  Event<> tap;
  ListenerToken once{};
  once = tap.Add(Unowned, [&] { heard.push_back("once"), tap.Remove(once); });
  tap.Add(Unowned, [&] { heard.push_back("always"); });
  tap.Invoke();
  tap.Invoke();
  EXPECT_THAT(heard, ElementsAre("second", "once", "always", "always"));
}

TEST(Callback, KeepsAPlainOwnerAliveUntilItIsDropped) {
  auto errand = std::make_shared<Errand>();
  const Ref<Errand> watcher = errand;
  Callback<> callback{errand.get(), &Errand::Finish};
  errand.reset();
  EXPECT_TRUE(watcher);

  // The callback drops itself while it runs, yet its owner has to last until the call returns.
  callback = {watcher, [&] {
                callback = nullptr;
                EXPECT_TRUE(watcher);
              }};
  callback();
  EXPECT_FALSE(watcher);
}

TEST(Background, ReportsAtTheStartOfAStepInTheOrderBegun) {
  Strings done;
  const auto first = Background::Begin({Unowned, [&] { done.push_back("first"); }});
  Background::Run([] {}, {Unowned, [&] { done.push_back("second"); }});
  // Still busy, as first stays open until Finish. Second may well be done by now but is reported
  // after it.
  EXPECT_FALSE(Background::WaitUntilIdle(std::chrono::milliseconds(5)));
  Background::Finish(first);
  EXPECT_THAT(done, IsEmpty());
  Step();
  EXPECT_THAT(done, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace Testing
