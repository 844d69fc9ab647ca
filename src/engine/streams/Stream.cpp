/*
 * Keeps subscriptions and timers alive and ends them. Open registers every subscription in one
 * shared Running, whose callback in the Streams phase first disposes of those whose owner has
 * gone, then ticks the timers, then drops the finished ones. Dispose runs the clean-ups given to
 * OnEnded, which is how dependents, handlers and routines end along with their subscription.
 */
#include "engine/streams/Stream.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Ticker {
  Observer<int> observer;
  double due;
  float period;
  bool repeats;
  int firstFrame;
  int count = 0;
};

struct Running {
  std::vector<Subscription> subscriptions;
  std::deque<Ticker> tickers;  // a tick may add to it without moving the others
};

void Tick(Ticker& ticker) {
  constexpr double Slack = 1e-5;  // periods are floats, and would otherwise miss the step that they name
  const double now = Time::PreciseNow();
  if (Time::Delta() == 0 || Time::FrameCount() == ticker.firstFrame || now + Slack < ticker.due) return;
  // Counting on from `due` keeps the rhythm: due at 1.0 with period 0.1 but ticked at 1.03, the
  // next is due at 1.1. After a long step `now` wins, so missed ticks are dropped instead of
  // piling up.
  ticker.due = std::max(ticker.due + ticker.period, now);
  ticker.observer.Emit(ticker.count++);
  if (!ticker.repeats) ticker.observer.Complete();
}

void DisposeOrphans(std::vector<Subscription>& subscriptions) {
  // Disposal waits until the erasing is over, since a clean-up may open a subscription and so add
  // to this very vector.
  std::vector<Subscription> ended;
  std::erase_if(subscriptions, [&](const Subscription& subscription) {
    if (subscription.IsActive()) return false;
    ended.push_back(subscription);
    return true;
  });
  for (const Subscription& subscription : ended) subscription.Dispose();
}

Running& AllRunning() {
  static Running& running = []() -> Running& {
    Frame::On(Phase::Streams).Add([] {
      DisposeOrphans(running.subscriptions);
      // The size is read anew each round, as a tick may add tickers. Those return at once, this
      // being their first frame.
      for (std::size_t i = 0; i < running.tickers.size(); ++i) Tick(running.tickers[i]);
      std::erase_if(running.tickers, [](const Ticker& ticker) { return !ticker.observer.IsActive(); });
    });
    // Never deleted, so it can still be used while other statics are destroyed.
    return *new Running;
  }();
  return running;
}

Stream<int> Ticks(float delay, float period, bool repeats) {
  return Stream<int>([=](Observer<int> to) {
    AllRunning().tickers.push_back({to, Time::PreciseNow() + delay, period, repeats, Time::FrameCount()});
  });
}

Routine RunAndReport(std::function<Routine()> routine, std::function<void()> onFinished,
                     std::function<void(const std::string&)> onThrown) {
  // The coroutine holds `routine` by value, which keeps a closure's captures alive while its body
  // is suspended.
  try {
    co_await routine();
    onFinished();
  } catch (const std::exception& exception) {
    onThrown(exception.what());
  }
}

}  // namespace

struct Subscription::State {
  Owner owner;
  bool disposed = false;
  std::vector<std::function<void()>> cleanUps;
};

Subscription Subscription::Open(Owner owner) {
  Subscription subscription;
  subscription.state = std::make_shared<State>(State{std::move(owner)});
  AllRunning().subscriptions.push_back(subscription);
  return subscription;
}

Subscription Subscription::OpenDependent() const {
  const Subscription dependent = Open(state->owner);
  // One way only: a dependent that ends early leaves this subscription running.
  OnEnded([dependent] { dependent.Dispose(); });
  return dependent;
}

bool Subscription::IsActive() const { return state && !state->disposed && state->owner.IsAlive(); }

void Subscription::Dispose() const {
  // Marked as disposed before any clean-up runs, so a nested Dispose returns here and a nested
  // OnEnded runs its function at once.
  if (!state || std::exchange(state->disposed, true)) return;
  const Owner owner = std::exchange(state->owner, {});
  for (const auto& cleanUp : std::exchange(state->cleanUps, {})) Guarded(cleanUp);
}

void Subscription::OnEnded(std::function<void()> cleanUp) const {
  // If the owner is gone but nothing has been disposed yet, the function is queued and runs in the
  // next Streams phase.
  if (!state || state->disposed) return cleanUp();
  state->cleanUps.push_back(std::move(cleanUp));
}

void Subscription::LogUnhandled(const std::string& error) { Log::Error("A stream failed: {}", error); }

Stream<int> Streams::Timer(float delay) { return Ticks(delay, 0, false); }
Stream<int> Streams::Timer(float delay, float period) { return Ticks(delay, period, true); }

void Streams::Detail::Run(Subscription subscription, std::function<Routine()> routine, std::function<void()> onFinished,
                          std::function<void(const std::string&)> onThrown) {
  const RoutineHandle handle =
      StartDetachedRoutine(Unowned, RunAndReport(std::move(routine), std::move(onFinished), std::move(onThrown)));
  subscription.OnEnded([handle] { handle.Stop(); });
}

}  // namespace Engine
