/*
 * Carries results from other threads back to the main thread. Begin files a callback under a
 * ticket, Finish moves that ticket from running to finished, and DeliverBackgroundWork later runs
 * the posted actions and then the callbacks. AsyncOperation holds a single outcome and tells its
 * listeners once.
 */
#include "engine/core/Async.h"

#include <condition_variable>

#include "engine/core/internal/Immortal.h"
#include "engine/core/internal/Lifecycle.h"

namespace Engine {
namespace {

using Background::Ticket;

struct BackgroundState {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::map<Ticket, Callback<>> callbacks;  // main thread only
  std::uint64_t lastTicket = 0;

  // Guards the sets and the posted list below.
  std::mutex mutex;
  std::condition_variable idle;
  // Ordered by ticket, which makes delivery follow the order of Begin, not of finishing.
  std::set<Ticket> running, finished;
  std::vector<std::function<void()>> posted;
};

BackgroundState& State() { return Internal::Immortal<BackgroundState>(); }

// Made before main, so that it learns the right thread.
[[maybe_unused]] const BackgroundState& early = State();

}  // namespace

void AsyncOperation::WhenDone(Callback<> callback) {
  if (IsDone()) return callback();
  onDone.Add(std::move(callback));
}

void AsyncOperation::Succeed() { Finish(Status::Succeeded); }

void AsyncOperation::Fail(std::string reason) {
  if (!IsDone()) failureReason = std::move(reason);
  Finish(Status::Failed);
}

void AsyncOperation::Finish(Status outcome) {
  if (IsDone()) return;
  status = outcome;
  if (Succeeded()) progress = 1;
  // Emptied before the calls; a listener added meanwhile runs at once, since the status is already
  // set.
  std::exchange(onDone, {}).Invoke();
}

Ticket Background::Begin(Callback<> done) {
  const Ticket ticket{++State().lastTicket};
  State().callbacks[ticket] = std::move(done);
  const std::lock_guard lock(State().mutex);
  State().running.insert(ticket);
  return ticket;
}

void Background::Finish(Ticket ticket) {
  const std::lock_guard lock(State().mutex);
  // An unknown or repeated ticket is ignored, so each finished ticket still has its callback to
  // extract.
  if (State().running.erase(ticket)) State().finished.insert(ticket);
  State().idle.notify_all();
}

void Background::Run(std::function<void()> work, Callback<> done) {
  // Begin runs here on the calling thread, before the new one exists, because it touches the
  // callbacks.
  std::thread([work = std::move(work), ticket = Begin(std::move(done))]() mutable {
    Guarded(work);
    // Frees what the work captured before the ticket counts as finished.
    work = nullptr;
    Finish(ticket);
  }).detach();
}

void Background::Post(std::function<void()> action) {
  const std::lock_guard lock(State().mutex);
  State().posted.push_back(std::move(action));
}

bool Background::WaitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(State().mutex);
  return State().idle.wait_for(lock, limit, [] { return State().running.empty(); });
}

bool Background::IsMainThread() { return std::this_thread::get_id() == State().mainThread; }

void Internal::DeliverBackgroundWork() {
  std::unique_lock lock(State().mutex);
  const auto posted = std::exchange(State().posted, {});
  const auto finished = std::exchange(State().finished, {});
  // Unlocked first, because an action may call Post or Begin, which take this mutex; what they add
  // waits for the next delivery.
  lock.unlock();
  for (const auto& action : posted) Guarded(action);
  for (const Ticket ticket : finished) Guarded(State().callbacks.extract(ticket).mapped());
}

}  // namespace Engine
