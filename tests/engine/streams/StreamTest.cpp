/*
 * Checks streams by writing down what a subscriber hears and comparing the list: the order of
 * values, the single end that closes them, and what a late subscriber is told. Subjects and
 * watched values push from the calling line, while timers and routines move only when the test
 * steps the clock. Owners tie a subscription to an object's life in both directions: it stops with
 * its owner, and lets go of it once the stream has ended.
 */
#include "engine/streams/Subject.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

// Everything that a stream said: values, "done" and "error: ...".
struct Heard {
  // The callbacks hold this object's address, so it must outlive the stream's last word. Dropping
  // the returned subscription does not cancel it.
  Subscription Listen(const Stream<int>& stream, Owner owner = Unowned) {
    return stream.Subscribe(owner, [this](int value) { said.push_back(std::to_string(value)); },
                            {owner, [this](const std::string& error) { said.push_back("error: " + error); }},
                            {owner, [this] { said.push_back("done"); }});
  }
  Strings said;
};

TEST(Stream, ASubjectReplaysItsEndButNotItsValues) {
  Subject<int> subject;
  Heard early, late;
  early.Listen(subject);
  subject.Emit(1);
  subject.Fail("no");
  // The failure has already ended the subject, so neither this value nor the completion below is
  // heard.
  subject.Emit(2);
  subject.Complete();
  late.Listen(subject);
  EXPECT_THAT(early.said, ElementsAre("1", "error: no"));
  EXPECT_THAT(late.said, ElementsAre("error: no"));

  // No error handler is given here, so the replayed failure goes to the log.
  subject.Subscribe(Unowned, [] {});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no")));
}

TEST(Stream, WatchedValuesReplayAndListsDoNot) {
  WatchedValue<int> value(4);
  WatchedList<int> list;
  list.Add(7);
  Heard values, first, counts;
  values.Listen(value);
  first.Listen(value.Take(1));
  counts.Listen(list.CountChanges());
  // Setting an equal value says nothing: 4 is already there and the second 5 changes nothing.
  for (const int next : {4, 5, 5}) value.Set(next);
  // Only real changes count: removing the absent 9 and clearing an empty list are silent, which
  // leaves 2, 1 and 0.
  list.Add(8), list.Remove(9), list.Remove(7), list.Clear(), list.Clear();
  EXPECT_THAT(values.said, ElementsAre("4", "5"));
  EXPECT_THAT(first.said, ElementsAre("4", "done"));
  EXPECT_THAT(counts.said, ElementsAre("2", "1", "0"));

  // A listener hears the change inside the add, with the item already in, and may act on the list at once.
  Strings seen;
  list.CountChanges().Subscribe(Unowned, [&](int count) {
    seen.push_back(std::to_string(count) + ":" + std::to_string(list.Items().back()));
    // Runs nested inside the outer add, so 3:9 is noted before that add returns. The test for 2
    // keeps it from calling itself on.
    if (count == 2) list.Add(9);
  });
  list.Add(1);
  list.Add(2);
  seen.push_back("after");
  EXPECT_THAT(seen, ElementsAre("1:1", "2:2", "3:9", "after"));
}

TEST(Stream, TimersKeepScaledTimeAndCanBeReplacedFromInsideATick) {
  std::vector<int> frames;
  const int start = Time::FrameCount();
  Subscription timer;
  timer = Streams::Interval(0.1f).Subscribe(Unowned, [&](int tick) {
    frames.push_back(Time::FrameCount() - start);
    if (tick == 0) return;
    // Disposes of the subscription whose callback is running, then reuses its variable.
    timer.Dispose();
    timer = Streams::Timer(0).Subscribe(Unowned, [&] { frames.push_back(Time::FrameCount() - start); });
  });
  Time::SetScale(0);
  Step(10);
  Time::SetScale(1);
  Step(60);
  // Ten steps at scale 0 do not count. A tenth of a second is six steps, giving 16 and 22, and the
  // zero timer fires one step later.
  EXPECT_THAT(frames, ElementsAre(16, 22, 23));
  EXPECT_FALSE(timer.IsActive());
}

TEST(Stream, ConcatSpacesOutValuesAndTakeWhileEndsThem) {
  Subject<int> drops;
  Heard heard;
  const auto delayed = [](int drop) { return Streams::Timer(0.25f).Map([drop](int) { return drop; }); };
  heard.Listen(drops.Map(delayed).Concat().TakeWhile([](int drop) { return drop < 3; }));
  for (const int drop : {1, 2, 3, 0}) drops.Emit(drop);
  // Each timer starts when the one before has ended, so values fall due at steps 15, 30 and 45;
  // this stops one short of the second. The 3 ends the stream unsaid.
  Step(29);
  EXPECT_THAT(heard.said, ElementsAre("1"));
  Step(60);
  EXPECT_THAT(heard.said, ElementsAre("1", "2", "done"));
}

TEST(Stream, WhenAllWaitsForEveryEndAndPassesOnAFailure) {
  const std::vector<Subject<int>> good(2), bad(2);
  Heard all, failed, none;
  // Ended before anyone listens; it still counts, because a subject replays its end.
  good[0].Complete();
  all.Listen(Streams::WhenAll(good));
  failed.Listen(Streams::WhenAll(bad));
  none.Listen(Streams::WhenAll(std::vector<Stream<int>>{}));
  EXPECT_THAT(all.said, IsEmpty());
  good[1].Complete();
  // The other subject is still open: a failure is passed on without waiting for it.
  bad[1].Fail("cancelled");
  EXPECT_THAT(all.said, ElementsAre("2", "done"));
  EXPECT_THAT(failed.said, ElementsAre("error: cancelled"));
  EXPECT_THAT(none.said, ElementsAre("0", "done"));
}

TEST(Stream, ARoutineFailsWithWhatItThrowsAndStopsWithItsSubscribersOwner) {
  const auto upload = Streams::FromRoutine<int>([](Observer<int> to) -> Routine {
    to.Emit(1);
    co_await WaitForSeconds(1);
    throw Error("cut off");
  });
  const auto owner = Node::Create("Owner");
  Heard kept, orphaned;
  kept.Listen(upload);
  orphaned.Listen(upload, owner);
  Destroy(owner);
  Step(3);
  // Each subscriber got a routine of its own, and only the one with the destroyed owner has
  // stopped.
  EXPECT_EQ(RunningRoutineCount(), 1);
  StepSeconds(1);
  EXPECT_THAT(kept.said, ElementsAre("1", "error: cut off"));
  EXPECT_THAT(orphaned.said, ElementsAre("1"));
}

TEST(Stream, AnEndedSubscriptionLetsGoOfItsOwner) {
  auto owner = std::make_shared<SharedObject>();
  const std::weak_ptr watch = owner;
  // Kept in a variable to the end, so it is the stream's end after two ticks, and not the loss of
  // the subscription, that frees the owner.
  const Subscription kept = Streams::Interval(0.1f).Take(2).Subscribe(owner, [] {});
  owner.reset();
  EXPECT_FALSE(watch.expired());
  StepSeconds(0.3f);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace Testing
