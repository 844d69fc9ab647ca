/*
 * Collects work from any thread in one locked queue, which OnTick empties on the main thread. A
 * plain action is wrapped as a routine, and EnqueueAsync wraps a packaged task as a plain action,
 * so the three share one order.
 */
#include "foundation/services/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

namespace Wenmoor::Core {
namespace {

std::mutex queueLock;
[[clang::no_destroy]] std::deque<std::function<Routine()>> executionQueue;

// Empty when the queue is.
std::function<Routine()> TakeNext() {
  // Held only while taking, so a routine that OnTick starts can enqueue more without locking
  // twice.
  const std::lock_guard lock(queueLock);
  if (executionQueue.empty()) return {};
  auto next = std::move(executionQueue.front());
  executionQueue.pop_front();
  return next;
}

Routine ActionRoutine(std::function<void()> action) {
  action();
  co_await NextFrame();
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  EnqueueRoutine([action = std::move(action)] { return ActionRoutine(action); });
}

void MainThreadDispatcher::EnqueueRoutine(std::function<Routine()> routine) {
  const std::lock_guard lock(queueLock);
  if (routine) executionQueue.push_back(std::move(routine));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  // Shared because std::function needs something copyable, and a packaged_task can only be moved.
  const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
    action();
    return true;
  });
  std::future<bool> outcome = task->get_future();
  Enqueue([task] { (*task)(); });
  return outcome;
}

void MainThreadDispatcher::OnTick() {
  while (auto routine = TakeNext()) StartRoutine(std::move(routine));
}

}  // namespace Wenmoor::Core
